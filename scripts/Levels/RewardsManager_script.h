// The free cards and goods that achievements earn, and that every new game then starts with.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class RewardsManager_script : public Global_script {
 public:
  static constexpr int kAchievementsPerReward = 4;
  /// The reward for finishing the campaign; the regular ones come before it.
  static constexpr int kBonusReward = 18;

  /// The card kinds that rewards give. The treasury has a place for each of these, and no more.
  static List<std::string> CardKinds();

  /// The R key grants the next reward, for testing.
  void Update() override;

  /// Grants that row of the table and, once the game has started, shows its scroll.
  void UnlockReward(int RewardInt);
  /// Adds the reward that was just granted to the collected ones.
  void UnlockCurrentReward();
  /// How many regular rewards the achievements have earned.
  int TotalNumberOfRewardsUnlocked() const;
  /// How many more achievements the next reward takes, from 1 to 4.
  int NextRewardIn() const;
  void AddRewardsToLoadedLevel();

  /// The regular rewards granted so far, which is the row of the next one.
  int NumberOfRewardsDone = 0;
  /// Earned, but still waiting behind the gift button.
  int RewardsNotCollected = 0;
  /// 1 once the bonus was collected.
  int BonusRewardCollected = 0;
  int CheatIndex = 0;

  /// The rewards that wait for their scroll: key, count, and the achievements it took (bonus: -1).
  List<std::string> RewardStringList;
  List<int> ValueList, NumberOfAchievementsList;

  /// What was collected: card kinds with their counts, and goods.
  List<std::string> FreeCardAdditions;
  List<int> FreeCardsValues;
  List<std::string> ResourcesAdditions;

 private:
  void CollectCards(const std::string& kind, int count);
};

}  // namespace hearthmere
