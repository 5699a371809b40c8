// The campaign's shape: its ten stages, the levels in each and the stars that open the next. The
// levels themselves are assets/levels/campaign/stage-01.yaml to stage-10.yaml, in this order.
#pragma once

#include <array>
#include <cstddef>

namespace hearthmere::campaign {

struct Stage {
  /// Of the menu's three slots; the others stay empty.
  int levels;
  /// The star total that opens the next stage: two for every level up to there.
  int target;
  /// The sides on which the scepters lie.
  const char* layout;
};

inline constexpr Stage kStages[] = {
    {3, 6, "B"},  {3, 12, "A"}, {3, 18, "B"}, {1, 20, "B"}, {3, 26, "B"},
    {3, 32, "A"}, {1, 34, "A"}, {3, 40, "A"}, {3, 46, "B"}, {1, 48, "B"},
};

inline constexpr int kStageCount = static_cast<int>(std::size(kStages));
inline constexpr int kFinalStage = kStageCount - 1;

/// The number of the stage's last level, counted from 1.
constexpr int LastLevelOf(int stage) {
  int level = 0;
  for (int i = 0; i <= stage; ++i) level += kStages[i].levels;
  return level;
}

inline constexpr int kLevelCount = LastLevelOf(kFinalStage);

/// Whether finishing the level opens a stage after its own.
constexpr bool EndsStage(int level) {
  for (int stage = 0; stage < kFinalStage; ++stage) {
    if (LastLevelOf(stage) == level) return true;
  }
  return false;
}

template <class T>
constexpr std::array<T, kStageCount> PerStage(T Stage::*field) {
  std::array<T, kStageCount> values{};
  for (int stage = 0; stage < kStageCount; ++stage) values[stage] = kStages[stage].*field;
  return values;
}

}  // namespace hearthmere::campaign
