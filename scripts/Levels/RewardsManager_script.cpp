/*
 * Grants rows of a fixed reward table and hands what was collected to a loaded level. UnlockReward
 * appends one entry to the three parallel waiting lists, and UnlockCurrentReward reads that newest
 * entry back and sorts it into the collected cards or goods. After that the waiting entry either
 * stays for its scroll or is dropped, but the collected gift remains. AddRewardsToLoadedLevel
 * later passes the collected lists to the treasury and the inventory.
 */
#include "scripts/Levels/RewardsManager_script.h"

#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/AchievementManager_script.h"

namespace hearthmere {
namespace {

// Each kind is also the prefix of the keys in RewardStringList, which UnlockCurrentReward splits
// again. Neither word may begin with the other, or a key would be cut in the wrong place.
constexpr std::string_view kCards = "Cards", kResources = "Resources";
constexpr int kGoodsPerReward = 10;
/// The reward scroll spells the berries properly; the stock does not.
constexpr char kWildberries[] = "Wildberries";

struct Reward {
  std::string_view kind;
  const char* item;
  int count = kGoodsPerReward;
};

// The row number is the reward number, so moving a row changes what an achievement count earns.
// The last row is the bonus, and UnlockCurrentReward knows it by its item, so no earlier row may
// give that item.
constexpr Reward kRewards[] = {
    {kCards, ground::kForest, 2},        {kCards, ground::kMountain, 2},
    {kCards, ground::kMeadow, 2},        {kResources, good::kPotato},
    {kCards, ground::kWater, 2},         {kResources, good::kFish},
    {kResources, kWildberries},          {kCards, ground::kBridge, 1},
    {kResources, good::kWheat},          {kResources, good::kWool},
    {kCards, ground::kRoadJunction, 1},  {kResources, good::kJam},
    {kResources, good::kCloth},          {kResources, good::kBread},
    {kResources, good::kLobster},        {kResources, good::kApplePie},
    {kResources, good::kGold},           {kCards, ground::kBuildingLot, 2},
    {kCards, ground::kRoadTJunction, 2},
};
static_assert(std::size(kRewards) == RewardsManager_script::kBonusReward + 1);

}  // namespace

REGISTER_COMPONENT(RewardsManager_script);

List<std::string> RewardsManager_script::CardKinds() {
  List<std::string> kinds;
  for (const Reward& reward : kRewards) {
    if (reward.kind == kCards) kinds.push_back(reward.item);
  }
  return kinds;
}

void RewardsManager_script::Update() {
  if (!Input::KeyDown("R")) return;
  Log("R - Unlock rewards");
  UnlockReward(CheatIndex);
  // The index stops at the bonus row, 18, so further presses grant the bonus again.
  CheatIndex = std::min(CheatIndex + 1, kBonusReward);
}

void RewardsManager_script::UnlockReward(int RewardInt) {
  if (RewardInt < 0 || RewardInt > kBonusReward) return;
  Log("unlocking reward {}", RewardInt);
  const Reward& reward = kRewards[RewardInt];
  RewardStringList.push_back(std::string(reward.kind) + reward.item);
  ValueList.push_back(reward.count);
  // Row 0 is labelled with 4 achievements and row 17 with 72; the bonus has no such number.
  NumberOfAchievementsList.push_back(RewardInt == kBonusReward ? -1
                                                               : kAchievementsPerReward * (RewardInt + 1));
  // This reads the last entries of the lists, so it must follow the three pushes and precede the
  // pops below.
  UnlockCurrentReward();

  // The main menu offers its gift a second before the intro has ended.
  if (GameScript->appStarting && !MenuScript->OpenMenu) {
    // The three lists share their indices and must shrink together. Only the scroll is given up
    // here, as the gift has already been collected.
    RewardStringList.pop_back();
    ValueList.pop_back();
    NumberOfAchievementsList.pop_back();
  } else {
    if (ScrollsManager->InfoScroll->shown) ScrollsManager->InfoScroll->Hide();
    ScrollsManager->QueueTutorialMessage(scroll::kReward, kPlainScroll);
    MenuScript->UpdateGiftButton();
  }
  AchievementManager->SaveAchievements();
}

// Splits the newest key at its kind: "ResourcesWildberries" leaves "Wildberries", which is stored
// under the stock's own spelling.
void RewardsManager_script::UnlockCurrentReward() {
  const std::string& key = RewardStringList.back();
  const bool cards = key.starts_with(kCards);
  const std::string item = key.substr(cards ? kCards.size() : kResources.size());
  if (cards) {
    CollectCards(item, ValueList.back());
  } else {
    ResourcesAdditions.push_back(item == kWildberries ? good::kWildberrys : item);
  }
  // The bonus must not advance the count of regular rewards.
  if (item != kRewards[kBonusReward].item)
    NumberOfRewardsDone = std::min(NumberOfRewardsDone + 1, kBonusReward);
}

// Kinds go to the end of the list, except that the T-junction goes to the front and the bridge to
// the front or just behind a collected bonus. A forest followed by a bridge gives bridge, forest.
// Both lists take the same place, so that each count stays with its kind.
void RewardsManager_script::CollectCards(const std::string& kind, int count) {
  int place = FreeCardAdditions.Count();
  if (kind == ground::kRoadTJunction) place = 0;
  if (kind == ground::kBridge) {
    place = BonusRewardCollected ? 1 : 0;
    Log("a = {}", place);
  }
  FreeCardAdditions.InsertAt(place, kind);
  FreeCardsValues.InsertAt(place, count);
}

int RewardsManager_script::TotalNumberOfRewardsUnlocked() const {
  // The division rounds down: 7 achievements make 1 reward.
  return AchievementManager->UnlockedAchievements / kAchievementsPerReward;
}

int RewardsManager_script::NextRewardIn() const {
  // With 7 achievements 1 is left to go; with 8 the remainder is 0 and the answer is a full 4.
  return kAchievementsPerReward - AchievementManager->UnlockedAchievements % kAchievementsPerReward;
}

void RewardsManager_script::AddRewardsToLoadedLevel() {
  for (int i = 0; i < FreeCardAdditions.Count(); ++i) {
    TreasuryScript->AddFreeCards(FreeCardAdditions[i], FreeCardsValues[i]);
  }
  for (const std::string& good : ResourcesAdditions) {
    // ResourcesAdditions keeps no counts, so each entry is worth kGoodsPerReward, and a goods row
    // in the table must keep its default count to match.
    InventoryAndStatistics->AddToInventory(good, kGoodsPerReward, false);
  }
}

}  // namespace hearthmere
