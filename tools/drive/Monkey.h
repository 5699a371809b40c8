// Works the game at random, to find what breaks it.
#pragma once

#include <deque>
#include <random>

#include "tools/drive/Driver.h"
#include "tools/drive/Strategy.h"

namespace hearthmere {

/// Where a run spent its events. Each table counts by name.
struct MonkeyTally {
  using Counts = std::map<std::string, int>;
  Counts events, places, maps, buttons, milestones;
};

/// Taps, drags, presses keys and plays real moves, often only a frame apart. When the game quits, it is
/// started again on the same data. The same seed and data repeat a run exactly.
class Monkey {
 public:
  /// Replaces `game` at every restart.
  Monkey(std::unique_ptr<Driver>& game, DriverOptions options);

  /// Throws a DriveError, which lists the latest events, at the first fault.
  void Run(int events);
  const MonkeyTally& Tally() const { return tally_; }

  /// Whether a saved game that the game would refuse to load is a fault.
  bool checksSlots = true;

 private:
  /// Decides, for a stretch of events, which are likely.
  enum Mood { kPlaying, kMeddling, kBrowsing, kFrantic, kOnController, kMoodCount };

  struct Event {
    const char* name;
    void (Monkey::*make)();
    std::array<int, kMoodCount> weights;
  };
  static const Event kEvents[];
  /// A slow machine's frame. Waiting in these is cheap, and shows what depends on the frame rate.
  static constexpr float kLongFrame = 0.1f;

  void MakeEvent();
  void Rest();
  void Restart();
  void NoteMilestones();
  /// Heads for the next move or the main menu without giving up a game, and throws if it never arrives.
  void FindWayOn();
  void StepOn();

  // The events.
  void TapButton();
  void TapAnywhere();
  void TapAgain();
  void Grab();
  void Slide();
  void LetGo();
  void DragButton();
  void DragAnywhere();
  void Escape();
  void DebugKey();
  void ControllerButton();
  void Stick();
  void Pause();
  void Resize();
  void CloseWindow();
  void Fortune();
  void SnapMove();
  void WholeMove();

  void TryMove(void (*make)(Driver&, const Move&));
  void Tap(Vec2 point);
  void Drag(Vec2 from);
  void Key(const std::string& name);
  bool TapOneOf(std::span<const std::string_view> names);
  std::optional<Move> SomeMove();
  /// A point on a button within reach; any point if there is none.
  Vec2 SomeButton();
  Vec2 SomePoint();
  /// A point on a free tile; any point if none is in view.
  Vec2 SomeFreeTile();
  int Below(int bound) { return static_cast<int>(random_() % bound); }
  bool OneIn(int chances) { return Below(chances) == 0; }
  auto AnyOf(const auto& choices) { return std::data(choices)[Below(std::size(choices))]; }
  int Weighted(const List<int>& weights);
  void Note(const std::string& detail) { latest_.back() += " " + detail; }

  std::unique_ptr<Driver>& game_;
  DriverOptions options_;
  std::mt19937 random_;
  AimlessStrategy player_;
  Mood mood_ = kBrowsing;
  Vec2 lastTap_{0};
  std::deque<std::string> latest_;
  /// The milestones that held at the last look.
  List<std::string> reached_;
  MonkeyTally tally_;
};

}  // namespace hearthmere
