// Whole games from the first card to their end, and the ways from one game into the next.
#include "platform/scene/Engine.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Depths.h"
#include "scripts/Economy/FaithPointsPanel_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::Contains;

// Plays games through taps and through direct calls on the hub's scripts, then checks the score,
// the turn count, the store and the open menu. Each case launches anew, also inside the loops, so
// game state is read through the hub again after each launch. The number of tiles left has to be
// read before the first move, because it is later compared with the turns counted. The fixture's
// helpers carry a map to its end or collect the scrolls on the way. The level under test is the
// one that the menu script has loaded.
constexpr int kToTheEnd = 1000;

class GameFlowTest : public GameTest {
 protected:
  static Level_script& Level() { return *Hub::MenuScript->LoadedLevel; }

  // The roads are closed before the move is made, and the sandbox test relies on no open road end
  // being left. The final call asks for 0 turns, so the turns that are counted come from the
  // automatic filling.
  void AutoComplete() {
    CloseTheRoads(*game);
    MakeMove(*game, {.action = Move::kAutoComplete});
    PlayAimlessly(*game, 0);
  }

  /// The keys of the scrolls that come up within that time.
  List<std::string> ReadScrolls(float seconds) {
    game->Wait(seconds);
    List<std::string> keys;
    // One scroll object serves all messages, so its title has to be read before the tap that
    // closes it, after which it may already show the next one. The wait happens only once, at the
    // start: a scroll that comes up after the loop has found none shown is not read.
    for (const auto scroll = Hub::ScrollsManager->InfoScroll; scroll->shown; game->Tap("09 Close_Button")) {
      keys.push_back(scroll->ENTitle);
    }
    return keys;
  }
};

// The parameters are the level's number and whether the screen is landscape.
class WholeLevelTest : public GameFlowTest, public testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(WholeLevelTest, IsPlayedToItsEndByTapsAlone) {
  const auto [number, landscape] = GetParam();
  for (unsigned seed = 1; seed <= 4; ++seed) {
    SCOPED_TRACE(seed);
    Launch({.seed = seed, .landscape = landscape});
    EnterLevel(number);
    // Taken before any tile is laid, since the number falls to 0 as the map fills.
    const int tiles = Hub::BoardScript->TurnsLeft();
    PlayAimlessly(*game, kToTheEnd);

    EXPECT_EQ(Storage().GetInt("QuicksavegameExists"), 0);
    // A lost game is a valid end for aimless play. Only the quick save's absence is checked for
    // it, as the checks below hold for a finished map alone.
    if (Hub::GameScript->gameOver) continue;
    EXPECT_EQ(Hub::MenuScript->OpenMenuString, "GameFinishedMenu");
    EXPECT_EQ(Hub::GameScript->TurnsCounter, tiles);
    EXPECT_EQ(Level().GetHighScore(), Level().Score);
    // Each seed's own score has to head the list, so a better score left over from an earlier seed
    // would fail here.
    EXPECT_EQ(Level().HighscoreList[0], Level().Score);
  }
}

// Three levels in two orientations make 6 cases, and with four seeds each 24 games.
INSTANTIATE_TEST_SUITE_P(FirstStage, WholeLevelTest,
                         testing::Combine(testing::Values(1, 2, 3), testing::Bool()));

TEST_F(GameFlowTest, AutoCompleteFillsTheMapWithLandscapeAndCountsTheGameOnce) {
  Launch();
  EnterSandbox(0);
  const int tiles = Hub::BoardScript->TurnsLeft();
  // The coins give the score a known floor, whatever landscape the filling happens to lay.
  Hub::InventoryAndStatistics->AddToInventory(good::kCoin, 77, false);
  AutoComplete();
  game->Pause(true);

  EXPECT_EQ(Hub::BoardScript->TurnsLeft(), 0);
  EXPECT_EQ(Hub::GameScript->TurnsCounter, tiles);
  EXPECT_EQ(Hub::BoardScript->OpenRoadEnds(), 0);
  // A game counted twice would put its score in the second place too, where a 0 is expected.
  EXPECT_THAT(Level().HighscoreList, testing::ElementsAre(Level().Score, 0, 0, 0, 0));
  EXPECT_GE(Level().Score, 77);
  EXPECT_EQ(Storage().GetInt("SandboxgameExists"), 0);
  EXPECT_NE(Storage().GetString("MainMenuMapString"), "");
}

TEST_F(GameFlowTest, TheNextLevelOfANewStageTakesEnoughStars) {
  for (bool starsEnough : {false, true}) {
    Launch();
    for (int number : {1, 2, 3}) {
      const LevelInfo_script& info = *UsePlainRules(number).LevelInfo;
      // The scores must be in the store before the level is entered. Each of the three levels gets
      // exactly its second star target, and in the other run nothing is written.
      if (starsEnough) Storage().SetInt(info.LevelName + "HighScore", info.StarTarget[1]);
    }
    EnterLevel(3);
    AutoComplete();
    game->Tap("Next Level");
    if (starsEnough) {
      WaitForMenu(*game, "GameStartMenu");
      // A turn is played so that level 4 is known to run, and not merely to have been chosen.
      PlayAimlessly(*game, 1);
    } else {
      EXPECT_THAT(game->Texts(), Contains("Not enough stars."));
    }
    EXPECT_EQ(Level().Identifyer, starsEnough ? 4 : 3);
    EXPECT_EQ(Storage().GetInt("CurrentCampaignStage"), starsEnough ? 1 : 0);
  }
}

TEST_F(GameFlowTest, ATurnRaisesOneTutorialAndTheFullStoreOnlyOnce) {
  Launch();
  UsePlainRules(1);
  EnterLevel(1);
  InventoryAndStatistics_script& goods = *Hub::InventoryAndStatistics;
  goods.woodProduced = 1;
  // Adding exactly the free space fills the wood store to its limit.
  goods.AddToInventory(good::kWood, goods.FreeStorage(good::kWood), false);
  Hub::GameScript->TurnsCounter = 4;
  Hub::GameScript->NextTurn();
  EXPECT_THAT(ReadScrolls(2), testing::ElementsAre("Storage Capacity", "Inventory Menu Introduction"));

  // The counter goes back to the same turn, so only what has been told already differs. Neither
  // earlier scroll may return, and the next introduction comes in their place.
  Hub::GameScript->TurnsCounter = 4;
  Hub::GameScript->NextTurn();
  EXPECT_THAT(ReadScrolls(2), testing::ElementsAre("Treasury Introduction"));
}

TEST_F(GameFlowTest, ALostGameRestartsWithoutAQuestion) {
  for (bool campaign : {true, false}) {
    Launch();
    UsePlainRules(1);
    campaign ? EnterLevel(1) : EnterSandbox(0);
    const int tiles = Hub::BoardScript->TurnsLeft();
    PlayAimlessly(*game, 2);
    LoseTheGame(*game);
    // Reading the scrolls also closes them, which leads on to the menu that holds the restart
    // button. Other scrolls may come up as well, so only the presence of this one is checked.
    EXPECT_THAT(ReadScrolls(1.5f), Contains("Game Over"));
    // No confirming tap follows, unlike the restart of a finished level.
    game->Tap("Restart_Button");
    PlayAimlessly(*game, 0);

    EXPECT_FALSE(Hub::GameScript->gameOver);
    EXPECT_EQ(Hub::GameScript->TurnsCounter, 0);
    EXPECT_EQ(Hub::BoardScript->TurnsLeft(), tiles);
    EXPECT_EQ(Hub::InventoryAndStatistics->GetStorageMax(good::kWood), 50);
  }
}

TEST_F(GameFlowTest, TheLostGamesScrollLeadsOnToItsMenuWhileTheBoardStaysInSight) {
  const Profile screens[]{{.language = "EN"},
                          {.landscape = true, .language = "DE"},
                          {.language = "KO", .width = 1080, .height = 2400},
                          {.landscape = true, .language = "KO", .width = 1536, .height = 2048}};
  for (const Profile& screen : screens) {
    // The scroll can be closed by its button or by a tap on the scroll itself, so four screens
    // give eight games.
    for (const char* closing : {"09 Close_Button", "InfoScroll"}) {
      SCOPED_TRACE(
          fmt::format("{} {} landscape {} by {}", screen.language, screen.height, screen.landscape, closing));
      Launch(screen);
      // Large enough to be looked over piece by piece.
      EnterSandbox(23);
      LoseTheGame(*game);
      game->WaitUntil("the scroll", [] { return Hub::ScrollsManager->InfoScroll->shown; });
      game->Tap(closing);

      EXPECT_EQ(Hub::MenuScript->OpenMenuString, "InGameMenuGameOver");
      EXPECT_THAT(game->Cramped(), testing::IsEmpty());
      for (const char* button : {"Restart_Button", "Continue_Button", "MainMenu_Button"}) {
        std::optional<Vec2> point;
        for (Object* object : game->engine().scene.FindAllWithName(button)) {
          // Several objects may bear the button's name. The first one that a tap reaches gives the
          // point.
          if (!point) point = game->Reach(*object);
        }
        ASSERT_TRUE(point) << button;
        // A thumb holding the phone reaches the lower part of the screen.
        if (!screen.landscape) {
          // Heights count from the bottom edge: on a screen 2400 pixels high the button has to lie
          // below 1440.
          EXPECT_LT(point->y, 0.6f * Screen::Height()) << button;
        }
      }

      game->Tap("Continue_Button");
      // The expected title is looked up in the game's current language, as the screens run in
      // three of them.
      EXPECT_THAT(game->Texts(), Contains(Game_script::LanguageCutout("Game Over_Game Over")));
      const Vec2 view = Hub::CameraScript->Self().XY();
      const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
      game->PressAt(middle);
      // Ten moves of 10 pixels drag the board 100 pixels in all, which has to move the camera
      // although the game is lost.
      for (int step = 1; step <= 10; ++step) game->MoveTo(middle + Vec2(0, 10.0f * step));
      game->Release();
      EXPECT_NE(Hub::CameraScript->Self().XY(), view);

      game->Tap("InGameMenu_Button");
      EXPECT_EQ(Hub::MenuScript->OpenMenuString, "InGameMenuGameOver");
    }
  }
}

TEST_F(GameFlowTest, AFinishedLevelRestartsOnItsBackdrop) {
  Launch();
  UsePlainRules(1);
  EnterLevel(1);
  AutoComplete();
  // A finished level asks before it restarts, hence the second button.
  TapAll(*game, {"Restart_Button", "ConfirmRestartButton"});
  PlayAimlessly(*game, 1);
  EXPECT_EQ(Hub::GameScript->TurnsCounter, 1);
  EXPECT_FALSE(Require("Background Fade Out").Sprite().enabled);
}

TEST_F(GameFlowTest, ThePauseMenuDoesNotStayOpenOverAFinishedMap) {
  Launch();
  EnterSandbox(0);
  // With one tile left, the turn begun below is the last, and the map finishes while the pause
  // menu is open.
  FillAllButOneTile();
  game->Frames(1);
  BeginTurn(*game);
  game->Key("Escape");
  // Without the menu open at this point, finding it closed a second later would prove nothing.
  ASSERT_EQ(Hub::MenuScript->OpenMenuString, "In Game Menu");
  game->Wait(1);
  EXPECT_EQ(Hub::MenuScript->OpenMenuString, "");
  WaitForMenu(*game, "GameFinishedMenu");
}

TEST_F(GameFlowTest, NothingOfAGameRunsOnAfterItsCleanUp) {
  // Three kinds of work that go on over several frames. Each is begun only after its own launch,
  // so it acts on the new game.
  const std::function<void()> underWay[] = {
      [&] { BeginTurn(*game); },
      [&] { Hub::GameScript->GameFinished(); },
      [&] { Hub::GameScript->AutoComplete(); },
  };
  for (const auto& begin : underWay) {
    Launch();
    EnterLevel(1);
    begin();
    Hub::CleanUp();
    // Long enough for a routine that outlived the clean-up to open a menu, lay a tile or deal a
    // card.
    game->Wait(12);

    EXPECT_TRUE(Hub::GameScript->turnDone);
    EXPECT_FALSE(Hub::GameScript->autocompleting);
    EXPECT_EQ(Hub::MenuScript->OpenMenuString, "");
    EXPECT_EQ(Hub::BoardGO->ChildCount(), 0);
    for (const auto& card : Hub::CardHolderScript->AllCards) EXPECT_FALSE(card);
  }
}

TEST_F(GameFlowTest, AStartThatIsCalledOffLeavesNothingBehind) {
  Launch();
  // Marked as shown already, so that the warning does not come between the tap and the menu.
  Hub::MenuScript->sandboxWarningshown = true;
  game->Tap("CreateMap_Button");
  WaitForMenu(*game, "CreateMapMenu1");
  TapAll(*game, {"StartSandboxGameButton", "BackToMapCreator"});
  // Gives whatever the first start set going time to do its work before the second one begins.
  game->Wait(2);
  game->Tap("StartSandboxGameButton");
  PlayAimlessly(*game, 0);

  const List<std::string>& supplies = Game_script::LoadedInfo().StartingResources;
  // The list holds a good's name followed by its amount as text. If the called-off start had
  // handed out its supplies too, an amount of 10 would stand at 20.
  EXPECT_EQ(Hub::InventoryAndStatistics->GetInventoryCount(supplies[0]), std::stoi(supplies[1]));
  EXPECT_EQ(Hub::InventoryAndStatistics->GetStorageMax(good::kWood), 50);
}

TEST_F(GameFlowTest, AStartThatEndsUnderThePauseMenuLeavesTheButtonsOfPlayToItsClose) {
  // A game loaded with a church has the faith counter among them.
  for (const bool church : {false, true}) {
    SCOPED_TRACE(church ? "with a church" : "without a church");
    Launch();
    Hub::MenuScript->sandboxWarningshown = true;
    game->Tap("CreateMap_Button");
    WaitForMenu(*game, "CreateMapMenu1");
    game->Tap("StartSandboxGameButton");
    WaitForMenu(*game, "GameStartMenu2");
    game->Wait(2);
    game->Tap("TapToStart_Button");
    // The realm's buttons come with the hand, and lead to the pause menu while the cards are dealt.
    game->WaitUntil(
        "the hand", [&] { return game->CanTap("CastleButtonInv"); }, 5);
    TapAll(*game, {"CastleButtonInv", "InGameMenu_Button"});
    // The pause menu has to be open while the start is still under way, or this would be an
    // ordinary pause.
    ASSERT_TRUE(Hub::gameStart);
    Hub::GameScript->churchActive = church;
    game->WaitUntil(
        "the game", [] { return Hub::GameScript->gameInProgress; }, 10);
    EXPECT_EQ(Hub::MenuScript->OpenMenuString, "In Game Menu");
    // The game has begun by now, yet its buttons stay hidden until the menu closes.
    EXPECT_EQ(Hub::CameraScript->FreeMenuIcons->Z(), depth::kHidden);
    EXPECT_FALSE(Hub::FaithPointsPanel->InView());

    game->Tap("Continue_Button");
    for (const char* button : {"InGameMenu_Button", "MapView_Button", "CastleButtonInv"})
      EXPECT_TRUE(game->CanTap(button)) << button;
    // The faith counter comes back with the other buttons only if there is a church.
    EXPECT_EQ(Hub::FaithPointsPanel->InView(), church);
  }
}

}  // namespace
}  // namespace hearthmere
