/*
 * Keeps the numbers of every good in parallel lists that share the index from FindIconInt.
 * Additions and removals pass through Change, which books them and refreshes the plate; logged
 * additions then go on to Reward for points, faith and achievements. CallNextTurn moves the
 * running gains into the history and pays the points out as score and coins. Saving and loading
 * share one walk over the keys, so both cover the same numbers.
 */
#include "scripts/Inventory/InventoryAndStatistics_script.h"

#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/FaithPointsPanel_script.h"
#include "scripts/Economy/HighscoreManager_script.h"
#include "scripts/Economy/ScorePanel_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/StoreKeys.h"

namespace hearthmere {

REGISTER_COMPONENT(InventoryAndStatistics_script);

namespace {

// Below the int limit of about 2.1 billion, so that IncreaseStorage can still add to it.
constexpr int kFaithCapacity = 1'000'000'000;
constexpr int kUnlimitedCapacity = 10'000'000;
constexpr int kDiamondsForAchievement = 20;
// Change books each of these a second time as kWildberrys, which must stay out of this list or
// Change would call itself without end.
constexpr std::array<std::string_view, 3> kBerryKinds{"Blackberry", "Raspberry", "Blueberry"};

/// What making the good for the first time unlocks, if anything.
std::string_view AchievementFor(std::string_view good) {
  // The good's own achievement comes first; the maker's name is used only when there is none.
  const good::Record* record = good::Find(good);
  if (record && !record->achievement.empty()) return record->achievement;
  const building::Record* maker = building::MakerOf(good);
  return maker && maker->firstProduct ? maker->name : std::string_view{};
}

List<int> ZeroForEachGood() { return List<int>(Global_script::IconsResources.size()); }

/// Visits every number that a saved game holds of the store, with its key; of the finished turns, those
/// from `firstTurn` on.
void ForEachKey(auto& store, const std::string& prefix, auto visit, int firstTurn = 0) {
  // Loading writes through the references that visit receives, so the lists must have their full
  // size before the walk. Only the history obeys firstTurn; the current numbers are visited each
  // time.
  for (int i = 0; i < Global_script::IconsResources.Count(); ++i) {
    const std::string& name = Global_script::IconsResources[i]->name;
    visit(key::GoodCount(name, prefix), store.InventoryCount[i]);
    visit(key::GoodGainThisTurn(name, prefix), store.InventoryGainThisTurn[i]);
    visit(key::GoodCapacity(name, prefix), store.StorageCapacity[i]);
    for (int turn = firstTurn; turn < store.TurnsListGain.Count(); ++turn) {
      visit(key::TurnGain(turn, name, prefix), store.TurnsListGain[turn][i]);
      visit(key::TurnTotal(turn, name, prefix), store.TurnsTotal[turn][i]);
    }
  }
  visit("woodProducedInt" + prefix, store.woodProduced);
  visit("planksProducedInt" + prefix, store.planksProduced);
}

}  // namespace

void InventoryAndStatistics_script::Start() {
  // Gives the lists their size, which LoadMyself needs, as it fills them in place.
  ClearEverything();
  // ClearEverything leaves this list alone, and Reward indexes it.
  GainOnlyThisTurn = ZeroForEachGood();
  if (!LoadPrefix.empty()) LoadMyself();
}

int InventoryAndStatistics_script::GetInventoryCount(const std::string& Item) const {
  if (Item.ends_with('+')) return GetPlusHighscore(Item.substr(0, Item.size() - 1));
  return InventoryCount[FindIconInt(Item)];
}

int InventoryAndStatistics_script::GetStorageMax(const std::string& Item) const {
  return GameScript->unlimitedStorageCheat ? kUnlimitedCapacity : StorageCapacity[FindIconInt(Item)];
}

int InventoryAndStatistics_script::FreeStorage(const std::string& Item) const {
  return GetStorageMax(Item) - GetInventoryCount(Item);
}

int InventoryAndStatistics_script::GetPlusHighscore(const std::string& Item) const {
  if (TurnsListGain.empty()) return 0;
  const int index = FindIconInt(Item);
  // The running turn takes part too, and a loss never gives a best below 0: finished gains of 4
  // and -2 with 6 so far give 6.
  int best = std::max(0, InventoryGainThisTurn[index]);
  for (const List<int>& gains : TurnsListGain) best = std::max(best, gains[index]);
  return best;
}

int InventoryAndStatistics_script::GetInventoryGain(const std::string& Item) const {
  return TurnsListGain.empty() ? 0 : TurnsListGain.back()[FindIconInt(Item)];
}

std::optional<int> InventoryAndStatistics_script::GetTrend(const std::string& Item) const {
  const int turns = TurnsListGain.Count();
  // No value is not the same as 0, which says that two turns had equal gains.
  if (turns < 2) return std::nullopt;
  return GetInventoryGain(Item) - TurnsListGain[turns - 2][FindIconInt(Item)];
}

int InventoryAndStatistics_script::ConvertToScore(const std::string& Item, int Count) {
  // A raw good has points of its own; a made one is worth twice its inputs.
  const good::Record* record = good::Find(Item);
  if (!record) return 0;
  int points = record->points;
  if (const building::Record* maker = building::MakerOf(Item)) {
    // Goes down the whole chain of makers, so the chain must not loop. If a raw good has 1 point
    // and the makers' products none of their own, a product of one raw good is worth 2, and a
    // product made from that one 4.
    for (const std::string_view input : maker->inputs) {
      if (!input.empty()) points += 2 * ConvertToScore(std::string(input), 1);
    }
  }
  return points * Count;
}

void InventoryAndStatistics_script::AddToInventory(const std::string& Type, int Quantitiy, bool logEntry) {
  Change(Type, Quantitiy, logEntry);
  if (!gameStart) RequestTutorials(Type, logEntry);
  if (logEntry) Reward(Type, Quantitiy);
}

void InventoryAndStatistics_script::RemoveFromInventory(const std::string& Type, int Quantitiy) {
  // Lowers the turn's net gain but takes back no points or progress: 5 logged in and 3 out leave a
  // gain of 2 and the points for 5.
  Change(Type, -Quantitiy, true);
}

void InventoryAndStatistics_script::Change(const std::string& good, int amount, bool logged) {
  const int index = FindIconInt(good);
  InventoryCount[index] += amount;
  if (logged) InventoryGainThisTurn[index] += amount;
  // Two raspberries also move the wildberries by two, in either direction. Reward is not called
  // for this second booking, so the points count once.
  if (Contains(kBerryKinds, good)) Change(good::kWildberrys, amount, logged);

  // An open building choice must follow what the stock can pay for.
  if (GameMarkerScript->buildingSelectionShown) GameMarkerScript->GoToBuildingSelect();
  InventoryMenuScript->RefreshOnePlate(good);
}

void InventoryAndStatistics_script::RequestTutorials(const std::string& good, bool logged) {
  // Wood counts even as a gift, while planks must be logged. Both flags are saved, so a loaded
  // game does not ask again.
  if (woodProduced == 0 && good == good::kWood) {
    GameScript->MessageToShow = scroll::kProduction;
    woodProduced = 1;
  }
  if (planksProduced == 0 && good == good::kPlanks && logged) {
    GameScript->MessageToShow = scroll::kProcessing;
    planksProduced = 1;
  }
}

void InventoryAndStatistics_script::Reward(const std::string& good, int amount) {
  PointsThisTurn += ConvertToScore(good, amount);
  GainOnlyThisTurn[FindIconInt(good)] += amount;
  if (good == good::kFaith) FaithThisTurn += amount;

  AchievementManager->AddToProgress(good + "Total", amount);
  // Asked at each logged addition; nothing here remembers whether it was the first.
  if (const std::string_view achievement = AchievementFor(good); !achievement.empty()) {
    AchievementManager->UnlockAchievement(std::string(achievement));
  }
}

void InventoryAndStatistics_script::IncreaseStorage(const std::string& Item, int ByCount) {
  if (Item != "All") return;
  for (int& capacity : StorageCapacity) capacity += ByCount;
}

void InventoryAndStatistics_script::RaiseStorage(const std::string& good, int amount) {
  StorageCapacity[FindIconInt(good)] += amount;
  InventoryMenuScript->RefreshOnePlate(good);
  // LoadedInfo is asked for only when a level is loaded.
  if (!MenuScript->LoadedLevel) return;
  const LevelInfo_script& level = Game_script::LoadedInfo();
  if (level.TargetType == target::kInventoryCount && level.TargetItem == good) {
    InGameLevelTarget->PositionTinyMarker(GetStorageMax(good));
  }
}

void InventoryAndStatistics_script::ClearEverything() {
  InventoryCount = StorageCapacity = InventoryGainThisTurn = ZeroForEachGood();
  TurnsListGain.clear();
  TurnsTotal.clear();
  // Without this, a new game could pass for the saved one: after 10 saved turns and a clearing, a
  // save at turn 12 into the same slot would skip the first 10.
  savedHistory_ = {};
  // Has to follow the zeroing above, which would wipe it.
  StorageCapacity[FindIconInt(good::kFaith)] = kFaithCapacity;
}

void InventoryAndStatistics_script::ClearInventory() { InventoryCount = ZeroForEachGood(); }

void InventoryAndStatistics_script::CallNextTurn() {
  // Reads the running gains, so it must come before they are moved into the history.
  CheckWoodConsumption();
  // One step files the gains and starts the next turn at zero. The menu is refreshed after it,
  // since GetInventoryGain and GetTrend read the history.
  TurnsListGain.push_back(std::exchange(InventoryGainThisTurn, ZeroForEachGood()));
  TurnsTotal.push_back(InventoryCount);

  InventoryMenuScript->RefreshAll();
  InventoryMenuScript->RefreshGain();
  InventoryMenuScript->ShowUpDownIndicators();
  ScorePanel->AddToScore(PointsThisTurn);
  FaithPointsPanel->AddToScore(FaithThisTurn);
  // Added straight to the stock, so these coins are no gain and earn no points. The turn's total
  // is already taken: with 5 coins and 30 points it records 5, and the stock goes on with 35.
  InventoryCount[FindIconInt(good::kCoin)] += PointsThisTurn;
  HighscoreManager->UpdateCurrentList();
  // Counts additions alone, so diamonds spent in the same turn do not lower it.
  if (GainOnlyThisTurn[FindIconInt(good::kDiamond)] >= kDiamondsForAchievement) {
    AchievementManager->UnlockAchievement("DiamondGain");
  }
}

/// Warns when sawing planks uses up more wood than comes in, unless the loss has another reason.
void InventoryAndStatistics_script::CheckWoodConsumption() {
  const std::string& bought = MenuScript->JustPlacedBuilding;
  if (bought == building::kWoodcutter || bought == building::kPotatoFarm) return;
  // The exchange uses the override up, but only when it is reached; after a return before it, the
  // override stays set for a later turn.
  if (GameScript->woodSpendOnCard || std::exchange(overrideConsumptionWarning, false)) return;
  const bool sawing =
      InventoryGainThisTurn[FindIconInt(good::kPlanks)] > 0 || building::ProductOf(bought) == good::kPlanks;
  // The net change decides: 2 wood in and 5 out is -3 and warns, while breaking even does not.
  if (!sawing || InventoryGainThisTurn[FindIconInt(good::kWood)] >= 0) return;

  MessageToPlayerSystem->ShowMessageForSecondsAfterSeconds(
      "Warning! You consume more wood than you earn!_Achtung! Du verbrauchst mehr Holz, als du einnimmst!", 5,
      1);
  InfoScroll_script& scroll = *ScrollsManager->InfoScroll;
  // The short message above appears regardless; only the scroll can be held back.
  if (scroll.shown || ScrollsManager->DoNotShowAgainList.Contains(scroll::kConsumptionWarning)) return;
  scroll.SetByString(scroll::kConsumptionWarning, 1);
  scroll.ShowInTwoSeconds();
}

void InventoryAndStatistics_script::SaveMyself(const std::string& Prefix) {
  // Written at each save, as LoadMyself sizes the history by it.
  Storage().SetInt(key::InSlot(Prefix, key::kMinutesListCount), TurnsListGain.Count());
  // A long game holds tens of thousands of these numbers, which made every save slow.
  ForEachKey(
      *this, Prefix, [](const std::string& key, int value) { Storage().SetInt(key, value); },
      FirstUnsavedTurn(Prefix));
  // Remembers one slot only, so a save elsewhere makes the next save into this one write the whole
  // history again.
  savedHistory_ = {Prefix, TurnsListGain.Count()};
}

void InventoryAndStatistics_script::LoadMyself() {
  const int turns = std::max(0, Storage().GetInt(key::InSlot(LoadPrefix, key::kMinutesListCount)));
  // Both lists get a full row for each turn first, because the walk assigns to entries that must
  // exist.
  TurnsListGain = TurnsTotal = List<List<int>>(turns, ZeroForEachGood());
  ForEachKey(*this, LoadPrefix, [](const std::string& key, int& value) { value = Storage().GetInt(key); });
  // The history now equals the slot's, so the next save there writes only newer turns.
  savedHistory_ = {LoadPrefix, turns};
}

/// A finished turn never changes, so what the slot holds of it is still right, unless the store has been
/// emptied since.
int InventoryAndStatistics_script::FirstUnsavedTurn(const std::string& prefix) const {
  const auto& [savedPrefix, turns] = savedHistory_;
  // 0 means that the whole history is written. With 10 turns saved and 12 finished, the result is
  // 10 and only turns 10 and 11 go out.
  if (savedPrefix != prefix || turns == 0 || turns > TurnsTotal.Count() || IconsResources.empty()) return 0;
  // This is the last history key that the walk writes, so finding it shows that the slot still
  // holds the end of that history.
  return Storage().HasKey(key::TurnTotal(turns - 1, IconsResources.back()->name, prefix)) ? turns : 0;
}

}  // namespace hearthmere
