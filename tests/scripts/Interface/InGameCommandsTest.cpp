// The in-game menu with its questions, and the marker's buttons.
#include "platform/scene/Engine.h"
#include "scripts/Board/CardHolderTile_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

// Every test here begins in level 1 of a game launched with onDisk, so a second launch with onDisk
// inside a test can find what the first one saved.
class InGameCommandsTest : public GameTest {
 protected:
  void SetUp() override {
    Launch({.onDisk = true});
    UsePlainRules(1);
    EnterLevel(1);
  }

  /// Snaps a building lot to the castle's gate.
  Move SnapLot() {
    // The dealt card in the first holder is replaced by a building lot, so the test does not
    // depend on the deal. The first placement is then taken unchecked, so the level must offer the
    // lot at least one.
    CardHolderTile_script& slot = *Hub::CardHolderScript->CardHolder[0];
    slot.MyCard->Self().Destroy();
    slot.SetCardInstant(ground::kBuildingLot);
    game->Frames(1);
    const Move move = Placements(*slot.MyCard).front();
    SnapCard(*game, move);
    return move;
  }
};

TEST_F(InGameCommandsTest, AGameWhoseRestartWasDeclinedIsStillSaved) {
  // The restart question is opened and backed out of before two turns are played. The relaunched
  // game must resume at turn 2, which shows that declining did not stop the saving.
  TapAll(*game, {"InGameMenu_Button", "Restart_Button", "Back_Button", "Continue_Button"});
  PlayAimlessly(*game, 2);
  Launch({.onDisk = true});
  ContinueSavedGame(*game, true);
  EXPECT_EQ(Hub::GameScript->TurnsCounter, 2);

  TapAll(*game, {"InGameMenu_Button", "Restart_Button", "ConfirmRestartButton"});
  EXPECT_FALSE(Hub::GameScript->gameInProgress);
  PlayAimlessly(*game, 0);
  EXPECT_EQ(Hub::GameScript->TurnsCounter, 0);
}

TEST_F(InGameCommandsTest, AGameRestartedWhileTheMapViewIsOnItsWayLeavesItNothingToTell) {
  // The map view tells the turns left as it arrives, and a restart on the way takes its board down.
  Launch();
  // The sandbox game replaces the level that SetUp entered, in a fresh launch without onDisk.
  EnterSandbox(23);
  game->Tap("MapView_Button");
  game->TapTile(17, 9);
  TapAll(*game, {"InGameMenu_Button", "Restart_Button", "ConfirmRestartButton"});
  // The message is checked after each single frame, because a text that shows up only briefly
  // would be missed by one check at the end.
  for (int frame = 0; frame < 150; ++frame) {
    game->Frames(1);
    ASSERT_THAT(Hub::MessageToPlayerSystem->MessageText->text, testing::Not(testing::HasSubstr("remaining")));
  }
}

TEST_F(InGameCommandsTest, AnAbandonedGameIsNotOfferedAgain) {
  // The game is saved first, so that abandoning it has a save to get rid of. If one survived, the
  // campaign button would not lead straight to the campaign menu after the relaunch.
  TapAll(*game, {"InGameMenu_Button", "Save_Button", "InGameMenu_Button", "AbandonGameButton",
                 "ConfirmAbandonGame"});
  Launch({.onDisk = true});
  game->Tap("Campaign_Button");
  EXPECT_EQ(Hub::MenuScript->OpenMenuString, "Campaign Menu");
}

TEST_F(InGameCommandsTest, TurningASnappedCardJudgesItAnewAndTheMenuTakesItBack) {
  const Move move = SnapLot();
  // The rotation counts quarter turns modulo 4: a card placed at 3 goes to 0, 1, 2 and back to 3.
  // Only the fourth turn restores the valid placement, so only then may the card be marked green.
  for (int turns = 1; turns <= 4; ++turns) {
    game->Tap("RotateRight");
    EXPECT_EQ(move.card->RotationInt, (move.rotation + turns) % 4);
    EXPECT_EQ(move.card->markedGreen, turns == 4);
  }
  game->Tap("InGameMenu_Button");
  EXPECT_FALSE(Hub::SnappedCard);
  EXPECT_EQ(move.card->Self().Parent()->Name(), "CardHolderA");
}

TEST_F(InGameCommandsTest, TheBuildMenuPressedAsEscapePutsTheCardBackOpensNothing) {
  SnapLot();
  // Several objects can bear this name, and Reach yields no point for those that cannot be
  // pressed, so they are passed over.
  for (Object* button : game->engine().scene.FindAllWithName("BuildMenu")) {
    if (const std::optional<Vec2> point = game->Reach(*button)) game->PressAt(*point);
  }
  game->Release();
  // The press is handled in the next frame, after Escape has let go of the card.
  game->engine().input.PressKey("Escape");
  game->Frames(3);
  EXPECT_FALSE(Hub::SnappedCard);
  EXPECT_FALSE(Hub::GameMarkerScript->buildingSelectionShown);
  EXPECT_THAT(game->Errors(), testing::IsEmpty());
}

TEST_F(InGameCommandsTest, NothingIsBuiltWhileATurnRuns) {
  const Move move = SnapLot();
  game->Tap("BuildMenu");
  game->Wait(1);
  // The turn starts while the build menu is already open, so the tap on the woodcutter falls into
  // the running turn and must leave the tile free. The same tap a second later builds, which shows
  // that the turn was what held it back.
  Hub::GameScript->NextTurn();
  game->Tap("BuildWoodcutter");
  EXPECT_EQ(Hub::Tiles[move.tile]->Content, state::kFree);
  game->Wait(1);
  game->Tap("BuildWoodcutter");
  EXPECT_EQ(Hub::Tiles[move.tile]->BuildingString, building::kWoodcutter);
}

}  // namespace
}  // namespace hearthmere
