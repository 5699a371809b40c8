// Writes the running game into its slot of the store and brings it back.
#include "scripts/Game_script.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "scripts/Routines.h"
#include "scripts/SlotCheck.h"
#include "scripts/StoreKeys.h"

namespace hearthmere {
namespace {

constexpr float kDamageNoticeTime = 4;

// Finds the level by the sibling index that WriteSlot stored, and numbers it by counting the slots
// that are not blank, itself included. With the slots level, blank, level and index 2, Identifyer
// becomes 2.
Ref<Level_script> SavedCampaignLevel(const std::string& prefix) {
  const List<Ref<Level_script>>& slots = Global_script::GameScript->LevelList;
  const int index = Storage().GetInt(key::InSlot(prefix, key::kLevelIndex));
  // Otherwise only the campaign menu numbers a level, and a loaded game does not pass through there.
  slots[index]->Identifyer = static_cast<int>(std::count_if(
      slots.begin(), slots.begin() + index + 1, [](const auto& slot) { return !slot->IsBlank(); }));
  return slots[index];
}

// LoadMyself has to come first, because CurrentLevel and AllLevels are read right after it. The
// map's LevelInfo is handed to the creator before SetLevelInfoScript runs.
Ref<Level_script> SavedSandboxMap(MapCreator_script& maps) {
  maps.LoadMyself();
  const Ref<Level_script> map = maps.AllLevels[maps.CurrentLevel];
  maps.LevelInfo = map->LevelInfo;
  maps.SetLevelInfoScript();
  return map;
}

}  // namespace

std::string Game_script::SlotPrefix() const { return InCampaign() ? key::kCampaignSlot : key::kSandboxSlot; }

void Game_script::OnPause(bool /*paused*/) { SaveUnlessIdle(); }

void Game_script::OnQuit() {
  SaveUnlessIdle();
  FinalStarDisplay->ReportToAchievements();
}

// Saves while a game is in progress, and also when the map is finished but its score is still to
// be stored. CleanUp clears both flags, so nothing is saved from here once the loaded level is
// gone.
void Game_script::SaveUnlessIdle() {
  if (gameInProgress || (resultDue_ && !autocompleting)) SaveGame(SlotPrefix());
}

bool Game_script::SaveGame(const std::string& prefix) {
  // Completes a running turn, so that no half-made turn is written. CloseTurn may call
  // GameFinished in here, which is why the flags below are read only afterwards.
  SettleTurn();
  if (doNotSaveAnything) {
    Log("abort save game method");
    return true;
  }
  // A finished map stores its result instead of a slot; a game that is over writes neither.
  if (gameFinished) {
    StoreResult();
  } else if (!gameOver) {
    WriteSlot(prefix);
  }
  // This flushes the store, so the slot reaches the disk whole or not at all.
  AchievementManager->SaveAchievements();
  return Storage().LastError().empty();
}

// Needs a loaded level. ReadSlot and its helpers read these keys back, so a key added or renamed
// here needs its counterpart there.
void Game_script::WriteSlot(const std::string& prefix) {
  Store& store = Storage();
  Level_script& level = *MenuScript->LoadedLevel;
  // SavedCampaignLevel looks the level up by this index, while a sandbox load takes its map from
  // MapCreator.
  store.SetInt(key::InSlot(prefix, key::kLevelIndex), level.Self().SiblingIndex());
  BoardScript->Save(prefix);
  InventoryAndStatistics->SaveMyself(prefix);
  CardHolderScript->SaveMyself(prefix);
  TreasuryScript->SaveMyself(prefix);
  RegencyMenu->SaveMyself(prefix);
  // A full map does not set the mark that the slot holds a game.
  if (BoardScript->FreeTiles() > 0) store.SetInt(key::GameExists(prefix), 1);
  store.SetInt(prefix + "StorageCapacityTutorialShown", storageCapacityTutorialShown);
  store.SetInt(key::InSlot(prefix, key::kTurnsCounter), TurnsCounter);
  store.SetInt(prefix + "CampaignStarsPrev", level.HowMayStarsPrev);
  store.SetInt(prefix + "churchThisGame", churchThisGame);
  if (!InCampaign()) MapCreator->SaveMyself();
}

void Game_script::LoadGame(const std::string& prefix) {
  // A slot holds a game of its own mode, whichever the menus were asked for last.
  GameMode = prefix == key::kCampaignSlot ? kCampaign : kSandbox;
  // GameMode must be set by now, since InCampaign tells the check which kind of slot to expect. A
  // damaged slot ends the load here, before CleanUp takes the current game down.
  if (const std::string damage = FindSlotDamage(prefix, InCampaign()); !damage.empty()) {
    Log("the saved game \"{}\" is damaged: {}", prefix, damage);
    MenuScript->MenuGoBack();
    MessageToPlayerSystem->ShowMessageForSeconds("The saved game is damaged._Der Spielstand ist beschädigt.",
                                                 kDamageNoticeTime);
    return;
  }
  LoadPrefix = prefix;
  StartRoutine(routine::kLoadGameCoroutine, LoadGameCoroutine(prefix));
}

// Takes the prefix by value because the routine outlives the call that started it, and a reference
// could dangle after the first wait. The old game is cleared and the slot read behind a black
// screen. A campaign start takes over while it is still black; a sandbox map fades in first.
Routine Game_script::LoadGameCoroutine(std::string prefix) {
  gameStart = true;
  MenuBackgroundAndAnimation->FadeOutFullScreen();
  co_await Until([] { return MenuBackgroundAndAnimation->fullScreenBlack; });
  CleanUp();
  // CleanUp has just emptied LoadPrefix, and the loaders that ReadSlot calls are not passed a
  // prefix.
  LoadPrefix = prefix;
  Log("loading game {}", prefix);
  ReadSlot(prefix);
  if (InCampaign()) {
    StartRoutine(routine::kGameStartCoroutine, GameStartCoroutine());
    co_return;
  }

  MenuBackgroundAndAnimation->FadeInFullScreen();
  co_await Until([] { return !MenuBackgroundAndAnimation->fullScreenBlack; });
  // The board has cleared the prefix by now.
  LoadPrefix = prefix;
  StartRoutine(routine::kGameStartCoroutine2, GameStartCoroutine2());
}

void Game_script::ReadSlot(const std::string& prefix) {
  const Store& store = Storage();
  const Ref<Level_script> level = InCampaign() ? SavedCampaignLevel(prefix) : SavedSandboxMap(*MapCreator);
  // Has to be set before LoadedInfo is used further down, which reaches the level's record through
  // it.
  MenuScript->LoadedLevel = level;
  CampaignScript->PrevLevel = level;
  BoardScript->Load();
  InventoryAndStatistics->LoadMyself();
  CardHolderScript->LoadMyself();
  RegencyMenu->Fill();
  TreasuryScript->LoadMyself();
  storageCapacityTutorialShown = store.GetInt(prefix + "StorageCapacityTutorialShown");
  TurnsCounter = store.GetInt(key::InSlot(prefix, key::kTurnsCounter));
  churchThisGame = store.GetInt(prefix + "churchThisGame");
  level->HowMayStarsPrev = store.GetInt(prefix + "CampaignStarsPrev");
  // The score is refreshed only when the board, the goods and the earlier stars are back.
  level->RefreshScore();

  InventoryMenuScript->Clear();
  InventoryMenuScript->DeselectAll();
  InventoryMenuScript->Status.clear();
  CameraScript->CenterDefault();
  CameraScript->MapViewInstant();
  MenuScript->HideMenu();
  MenuScript->TouchBlocker->SetActive(true);
  MenuBackgroundAndAnimation->SetBackground(LoadedInfo().LevelBackground);
  RegencyMenu->LoadMyself();
}

// Looks at the player's totals and not at a slot, so the answer does not tell whether a game can
// be loaded.
bool Game_script::SaveGameExists() const {
  return AchievementManager->UnlockedAchievements > 0 || CampaignScript->TotalNumberOfStars() > 0;
}

}  // namespace hearthmere
