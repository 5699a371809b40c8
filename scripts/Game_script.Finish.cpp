// The end of a map, and auto-complete, which hurries there.
#include "scripts/Game_script.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

/// Time to watch the last turn's goods rise.
constexpr float kLastTurnPause = 3;
constexpr float kAutoTurnLength = 0.1f;

/// Columns and rows from a tile to its neighbours, in the order in which auto-complete prefers them.
constexpr std::pair<int, int> kAutoSteps[] = {{0, -1}, {1, 0},   {0, 1}, {-1, 0},
                                              {1, -1}, {-1, -1}, {1, 1}, {-1, 1}};

}  // namespace

void Game_script::GameFinished() {
  gameFinished = true;
  gameInProgress = false;
  resultDue_ = true;
  StartRoutine(routine::kGameFinishedCoroutine, GameFinishedCoroutine());
}

Routine Game_script::GameFinishedCoroutine() {
  MenuScript->ScreenshotTaken = false;
  MenuScript->newHighscoresTextShown = false;
  // The back key can still open the pause menu during the last turn.
  MenuScript->ShowMenu("");
  CameraScript->HideFreeMenuIcons();
  CardHolderScript->HideCardHolder0();
  CardHolderScript->HideInstant();
  MenuScript->TouchBlocker->SetActive(true);
  if (!autocompleting) co_await Seconds(kLastTurnPause);

  CameraScript->HideUIElements();
  CameraScript->FadeOutBackground();
  co_await Until([] { return CameraScript->backgroundFadeComplete; });
  CameraScript->slowFadeOut = true;
  CameraScript->MapViewOrig();
  const Ref<SoundSource> chime =
      SoundMaker->PlaySoundByStringReturnSource(sound::kChimes, sound::kMapFinished);
  co_await Until(
      [&] { return CameraScript->zoomComplete && !(chime && chime->IsPlaying()) && !autocompleting; });

  if (growFullWheatOnFinish) BoardScript->MakeBeautiful();
  StoreResult();
  if (InCampaign()) {
    SoundMaker->PlaySoundByString(sound::kChimes, sound::kMapFinishedAgain);
    FinalStarDisplay->DoTheUnlockAnimation();
    co_await Until([] { return FinalStarDisplay->animationDone; });
  }
  if (!doNotSaveAnything) AchievementManager->SaveAchievements();

  co_await Until([] { return !ScrollsManager->InfoScroll->shown; });
  MenuScript->ShowMenu(menu::kGameFinished);
  // The map view leaves no room for the buttons, which would hide its bottom rows.
  CameraScript->FrameFinishedMap();
  if (InCampaign()) MenuScript->onToCampaignMenu = true;
}

/// Counts once, also when a save has got ahead of the closing ceremony.
void Game_script::StoreResult() {
  if (!std::exchange(resultDue_, false)) return;
  BoardScript->SaveMainMenuMapString();
  if (doNotSaveAnything) return;

  Storage().SetInt(key::GameExists(SlotPrefix()), 0);
  Level_script& level = *MenuScript->LoadedLevel;
  if (InCampaign()) {
    level.SaveScore();
    FinalStarDisplay->HoldForReport(level.HowManyStarsUnlockedNow());
  } else {
    AchievementManager->AddToProgress("SandboxGames", 1);
  }
  level.LoadHighscoreList();
  if (const int place = level.AddToHighscoreList(level.Score); place != -1) {
    Log("new score position = {}", place);
    level.SaveHighscoreList();
  }
}

void Game_script::AutoComplete() {
  // Nothing is saved from here to the end of the map, so a player who quits meanwhile comes back to this.
  SaveGame(SlotPrefix());
  if (!gameFinished) StartRoutine(routine::kAutoCompleteCoroutine, AutoCompleteCoroutine());
}

Routine Game_script::AutoCompleteCoroutine() {
  autocompleting = true;
  GameFinished();
  const float begin = Time::Elapsed();
  AutoTile = -1;

  for (int turns = BoardScript->TurnsLeft(); turns > 0; --turns) {
    AutoTile = NextAutoTile();
    if (AutoTile != -1) {
      Tiles[AutoTile]->SetGround(CardHolderScript->RandomLandscapeFromDeck());
      Tiles[AutoTile]->ActivateSurroundings();
    }
    NextTurn();
    co_await Until([this] { return turnDone; });
    if (const float rest = kAutoTurnLength - Time::Delta(); rest > 0) co_await Seconds(rest);
  }

  Log("autocompleting took {} seconds", Time::Elapsed() - begin);
  autocompleting = false;
  RefreshScoreDisplays();
}

int Game_script::NextAutoTile() {
  if (AutoTile == -1) return BoardScript->RandomFreeTileInt();
  List<int> free;
  for (const auto& [columns, rows] : kAutoSteps) {
    const int neighbour = AutoTile + GetTileInt(columns, rows);
    if (Tiles[neighbour]->Content == state::kFree) free.push_back(neighbour);
  }
  if (free.empty()) return BoardScript->RandomFreeTileInt();
  return std::ranges::min(free, {}, [](int tile) { return BoardScript->DistanceFromTileToCastle(tile); });
}

}  // namespace hearthmere
