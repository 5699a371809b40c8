// Brings a running game into the situations that several tests start from.
#include "tests/support/Situations.h"

#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolderTile_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

}  // namespace

// Writes over the level's own info in the running game, so it needs a launched game and has no
// effect on a later one.
Level_script& UsePlainRules(int number) {
  Level_script& level = *Hub::CampaignScript->GetLevelByIdentifiyer(number);
  LevelInfo_script& info = *level.LevelInfo;
  info.SizeX = 5;
  info.SizeY = 7;
  info.TargetType = target::kInventoryCount;
  info.TargetItem = good::kPotato;
  info.StarTarget = {7, 21, 30, 60};
  info.DeckAdditions = {ground::kForest, ground::kForest, ground::kMeadow, ground::kMeadow};
  info.BonusCards.clear();
  // Goods and amounts alternate in this list: wood, then 30 of it.
  info.StartingResources = {good::kWood, "30"};
  info.UnlockedBuildings = {building::kWoodcutter};
  return level;
}

// Replaces the hand slot by slot. The old card is destroyed first, and callers that go on to use
// the new ones step a frame.
void Hold(const char* kind) {
  for (const auto& slot : Hub::CardHolderScript->CardHolder) {
    slot->MyCard->Self().Destroy();
    slot->SetCardInstant(kind);
  }
}

// An aimless player without a move has no value to give, so this throws instead of going on
// without a turn.
void BeginTurn(Driver& game) { MakeMove(game, AimlessStrategy().NextMove().value()); }

void CloseTheRoads(Driver& game) {
  Hold(ground::kBuildingLot);
  game.Frames(1);
  // Takes the first place that the lot fits, so it relies on the board being as the level starts
  // it.
  MakeMove(game, Placements(*Hub::CardHolderScript->AllCards[0]).front());
  PlayAimlessly(game, 0);
}

void FillAllButOneTile() {
  // Opening the neighbours of each new meadow keeps free tiles coming for the next pick. One turn
  // is left over, so that a single move by the player finishes the map.
  while (Hub::BoardScript->TurnsLeft() > 1) {
    Tile_script& tile = *Hub::Tiles[Hub::BoardScript->RandomFreeTileInt()];
    tile.SetGround(ground::kMeadow);
    tile.ActivateSurroundings();
  }
  Hold(ground::kMeadow);
}

void LoseTheGame(Driver& game) {
  // Every way out is closed before the hand is dealt: a church is the one building left, the shop
  // and the free cards are emptied, and so is the treasury.
  LevelInfo_script& info = Game_script::LoadedInfo();
  info.UnlockedBuildings = {building::kChurch};
  info.UnlockedShopCards.clear();
  info.FreeCards.clear();
  info.FreeCardsRemaining.clear();
  Hub::TreasuryScript->Clear();
  Hold(ground::kBuildingLot);
  game.Frames(1);
  // Called directly, since no turn is played here that would lead to it.
  Hub::CardHolderScript->GameOverDetection();
  game.WaitUntil("game over", [] { return Hub::GameScript->gameOver; });
}

void TapAll(Driver& game, std::initializer_list<std::string_view> buttons) {
  for (std::string_view button : buttons) game.Tap(button);
}

// Playing no moves waits until the loaded game is ready for one.
void ContinueSavedGame(Driver& game, bool campaign) {
  game.Tap(campaign ? "Campaign_Button" : "CreateMap_Button");
  game.Tap(campaign ? "LoadQuicksaveButton" : "LoadSandboxButton");
  PlayAimlessly(game, 0);
}

void WaitForMenu(Driver& game, const std::string& menu) {
  game.WaitUntil(menu, [&] {
    const MenuBackgroundAndAnimation_script& fade = *Hub::MenuBackgroundAndAnimation;
    // The menu's name may be set while the screen is still fading, so the fade has to be over as
    // well.
    return Hub::MenuScript->OpenMenuString == menu && !fade.fading && !fade.fullScreenBlack;
  });
}

}  // namespace hearthmere
