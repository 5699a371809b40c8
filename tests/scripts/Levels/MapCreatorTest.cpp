// The sandbox's map picker, and the games that start from it.
#include "platform/scene/Engine.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Card_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::Contains;
using testing::ElementsAre;

// Maps go by their index here, from 0 to kLastMap, while the picker's own text counts from 1. The
// helpers press buttons by name and come back once the game has reached a known state, so a test
// can go straight on to its next press.
class MapCreatorTest : public GameTest {
 protected:
  // An index and not a count: the picker announces 24 maps, so loops over them run up to and
  // including 23.
  static constexpr int kLastMap = 23;

  // Needs the main menu on show. The map is set before the tap, so the picker opens on it. Marking
  // the sandbox's warning as shown lets the tap lead straight to the picker, which the wait for
  // its menu relies on.
  void OpenPicker(int map) {
    Hub::MapCreator->CurrentLevel = map;
    Hub::MenuScript->sandboxWarningshown = true;
    game->Tap("CreateMap_Button");
    WaitForMenu(*game, "CreateMapMenu1");
    game->Wait(2);
  }

  /// From launch into the picker's map 3, started and waiting at its start menu.
  void StartPickedMapUpToItsStartMenu() {
    Launch();
    OpenPicker(3);
    game->Tap("StartSandboxGameButton");
    WaitForMenu(*game, "GameStartMenu2");
  }

  // The button must be one that changes the map. The wait is for switchCompleted and not for the
  // slide's routine, so a test that needs the routine to be over has to wait for it separately.
  void Switch(std::string_view button) {
    game->Tap(button);
    game->WaitUntil("the next map", [] { return Hub::MapCreator->switchCompleted; });
  }

  /// Starts the shown map and lists all that the game begins with.
  List<std::string> StartAndTakeStock() {
    // Zero turns of aimless play bring the game to its beginning without a card being laid. The
    // list is flat and its parts come in a fixed order, so comparing two lists compares two starts
    // in full.
    game->Tap("StartSandboxGameButton");
    PlayAimlessly(*game, 0);
    List<std::string> stock;
    for (const auto& building : Hub::GameScript->AllBuildings) stock.push_back(building->BuildingName);
    for (int count : Hub::InventoryAndStatistics->InventoryCount) stock.push_back(std::to_string(count));
    for (int room : Hub::InventoryAndStatistics->StorageCapacity) stock.push_back(std::to_string(room));
    for (int count : Game_script::LoadedInfo().FreeCardsRemaining) stock.push_back(std::to_string(count));
    Hub::TreasuryScript->Fill();
    // A place without a card still adds an entry, so the entries after it keep their positions.
    for (const auto& card : Hub::TreasuryScript->CardList) stock.push_back(card ? card->GroundString : "");
    return stock;
  }
};

TEST_F(MapCreatorTest, TheArrowsPageThroughAllMapsAndTheChoiceIsKept) {
  // The store has to be on disk, as the second launch below reads the choice that this run leaves
  // behind.
  Launch({.landscape = true, .onDisk = true});
  EXPECT_EQ(Hub::MapCreator->CurrentLevel, 7);
  OpenPicker(0);
  EXPECT_FALSE(game->CanTap("PreviousMenu_Button"));
  for (int map = 1; map <= kLastMap; ++map) {
    Switch("NextMenu_Button");
    EXPECT_THAT(game->Texts(), Contains(fmt::format("Map {} / 24", map + 1)));
    // The board's size counts two more in each direction than the map itself. Division comes first
    // and drops the remainder, so the size grows with every third map: maps 1 and 2 are 7 by 5,
    // map 3 is 11 by 7, and map 23 is 7 + 7 * 4 = 35 by 5 + 7 * 2 = 19.
    EXPECT_EQ(Hub::BoardSizeY - 2, 7 + map / 3 * 4);
    EXPECT_EQ(Hub::BoardSizeX - 2, 5 + map / 3 * 2);
    // The slide has come to rest where the map lies clear of the picker's buttons.
    const Vec2 rest = Hub::CameraScript->Self().XY();
    // A camera still on its way would have moved on within these two frames.
    game->Frames(2);
    EXPECT_TRUE(Arrived(Hub::CameraScript->Self().XY(), rest));
    EXPECT_THAT(game->Covered(), testing::IsEmpty());
  }
  EXPECT_FALSE(game->CanTap("NextMenu_Button"));
  // One step back makes the kept choice 22, which differs both from the last map and from the 7 of
  // an empty profile.
  Switch("PreviousMenu_Button");

  Launch({.onDisk = true});
  EXPECT_EQ(Hub::MapCreator->CurrentLevel, kLastMap - 1);
}

TEST_F(MapCreatorTest, ASwitchTakesNoOtherPressAndChanceNeverPicksTheShownMap) {
  Launch();
  OpenPicker(3);
  // Each round starts a switch and presses a second button while it runs. The second press has to
  // be lost, so two rounds lead from map 3 to 5. A second arrow press that counted would go
  // further, and a start that counted would leave the picker.
  for (const char* button : {"NextMenu_Button", "StartSandboxGameButton"}) {
    game->Tap("NextMenu_Button");
    Switch(button);
  }
  EXPECT_EQ(Hub::MapCreator->CurrentLevel, 5);
  EXPECT_EQ(Hub::MenuScript->OpenMenuString, "CreateMapMenu1");

  // Differing from the shown map is not enough, as a step to the neighbour would do that too. At
  // least one of the eight draws has to land more than one map away.
  int longestJump = 0;
  for (int i = 0; i < 8; ++i) {
    const int shown = Hub::MapCreator->CurrentLevel;
    Switch("RandomizeMapButton");
    EXPECT_NE(Hub::MapCreator->CurrentLevel, shown);
    longestJump = std::max(longestJump, std::abs(Hub::MapCreator->CurrentLevel - shown));
  }
  EXPECT_GT(longestJump, 1);
}

TEST_F(MapCreatorTest, OnlyAMapWithScoresOffersItsList) {
  Launch();
  // The score goes in before the picker opens, and into map 1 alone, so map 0 serves as the case
  // without a list.
  Hub::MapCreator->AllLevels[1]->HighscoreList[0] = 1234;
  OpenPicker(0);
  EXPECT_FALSE(game->CanTap("SandboxHighscores_Button"));
  Switch("NextMenu_Button");
  game->Tap("SandboxHighscores_Button");
  game->Wait(1);
  EXPECT_THAT(game->Texts(), Contains(testing::HasSubstr("1234")));
}

TEST_F(MapCreatorTest, ASpecialConditionTakesItsCardsOutHoweverOftenTheRulesRun) {
  Launch();
  // The same record is used again for each condition, and the rules run on it anew. Cards taken
  // out for one condition must therefore be back for the next. The additions before
  // kShownAdditions are left out of the answer.
  const auto deckFor = [](const char* condition) {
    LevelInfo_script& record = *Hub::MapCreator->LevelInfo;
    record.SpecialCondition = condition;
    Hub::MapCreator->SetLevelInfoScript();
    return List<std::string>(record.DeckAdditions.begin() + kShownAdditions, record.DeckAdditions.end());
  };
  // Of the six cards in the last expectation, this condition takes out Bridge and Boat and adds
  // its own entry at the end. The next one takes out Shepherd alone.
  EXPECT_THAT(deckFor("NoWater"), ElementsAre("Shepherd", "Well", "Apple Orchard", "Mine", "RemoveWater"));
  EXPECT_THAT(deckFor("NoMeadow"),
              ElementsAre("Bridge", "Boat", "Well", "Apple Orchard", "Mine", "RemoveMeadow"));
  EXPECT_THAT(deckFor(""), ElementsAre("Bridge", "Shepherd", "Boat", "Well", "Apple Orchard", "Mine"));
}

TEST_F(MapCreatorTest, GoingBackToThePickerLeavesNoTraceInTheGameThatFollows) {
  constexpr int kMapWithBuildings = 4;
  // The achievements are written to the store by the launch's prepare step, so that they are in
  // place when the game starts.
  const auto launchWithRewards = [&] {
    Launch({.prepare = [](Store& store) {
      for (int i = 0; i < 16; ++i) store.SetInt("Achievement" + std::to_string(i), 1);
    }});
  };
  launchWithRewards();
  OpenPicker(kMapWithBuildings);
  const List<std::string> startedAtOnce = StartAndTakeStock();
  // Makes sure that this map brings a building with it. Otherwise the comparisons below could not
  // show one that was added twice or lost.
  ASSERT_THAT(startedAtOnce, Contains(building::kWell));

  // The first round goes back and starts the same map again. The second starts the map before it,
  // goes back and moves on by one, so both end on the map of the first stock.
  for (int firstChoice : {kMapWithBuildings, kMapWithBuildings - 1}) {
    launchWithRewards();
    // Free cards for the map before, which the reference start never had. If they stayed behind
    // after the way back, the stock of the next map would differ.
    Hub::MapCreator->AllLevels[kMapWithBuildings - 1]->LevelInfo->FreeCardsInit = {ground::kWater,
                                                                                   ground::kBridge};
    OpenPicker(firstChoice);
    TapAll(*game, {"StartSandboxGameButton", "BackToMapCreator"});
    if (firstChoice != kMapWithBuildings) Switch("NextMenu_Button");
    EXPECT_EQ(StartAndTakeStock(), startedAtOnce) << firstChoice;
  }
}

TEST_F(MapCreatorTest, ASavedGameKeepsItsMapWhenARestartLeadsBackToThePicker) {
  // Restarts the running game, returns from its start menu to the picker and moves on by one map,
  // without starting it.
  const auto leafOnAfterARestart = [&] {
    TapAll(*game, {"InGameMenu_Button", "Restart_Button", "ConfirmRestartButton"});
    WaitForMenu(*game, "GameStartMenu2");
    game->Tap("BackToMapCreator");
    Switch("NextMenu_Button");
  };
  // Reads the answer from a new run that continues the saved game, and leaves that game running
  // for the next steps.
  const auto savedMap = [&] {
    Launch({.onDisk = true});
    ContinueSavedGame(*game, false);
    return Hub::MapCreator->AllLevels.IndexOf(Hub::MenuScript->LoadedLevel);
  };
  Launch({.onDisk = true});
  EnterSandbox(1);
  TapAll(*game, {"InGameMenu_Button", "Save_Button"});
  leafOnAfterARestart();
  // The picker had moved on to map 2, but no game was started there, so the slot still belongs to
  // map 1.
  EXPECT_EQ(savedMap(), 1);

  // The continued game on map 1 is running, so this leads to map 2 again. This time the map is
  // started, and the slot follows it without a press of the save button.
  leafOnAfterARestart();
  StartAndTakeStock();
  EXPECT_EQ(savedMap(), 2);
}

TEST_F(MapCreatorTest, LeavingDuringASwitchBuildsNoMapBehindTheMainMenu) {
  // The slide lasts frames and the fade lasts time, so a long frame lets the clean-up fall anywhere in it.
  for (int frames = 0; frames <= 6; ++frames) {
    Launch();
    OpenPicker(3);
    // Called directly and not through Switch, which would wait for the very switch that has to be
    // interrupted.
    Hub::MapCreator->NextLevel();
    game->Frames(frames);
    Hub::MenuScript->GoToMainMenu();
    game->engine().Frame(1);
    WaitForMenu(*game, "Main Menu");
    game->Wait(1);
    EXPECT_THAT(game->Errors(), testing::IsEmpty()) << frames;
    EXPECT_FALSE(Hub::MenuScript->LoadedLevel) << frames;

    // The broken-off switch must not block the picker: opened again on map 3, it still takes the
    // next step to 4.
    OpenPicker(3);
    Switch("NextMenu_Button");
    EXPECT_EQ(Hub::MapCreator->CurrentLevel, 4) << frames;
  }
}

TEST_F(MapCreatorTest, ARestartPressedAsThePauseMenuClosesLeavesThePickerWithoutTheGamesButtons) {
  Launch();
  EnterSandbox(1);
  game->Tap("InGameMenu_Button");
  // Escape closes the menu and brings the board's buttons back in the frame that takes the press, and
  // the press goes with the menu.
  game->engine().input.PressKey("Escape");
  // Lands in the frame that also handles Escape, so the menu closes and no question about the
  // restart may open.
  game->Tap("Restart_Button");
  EXPECT_EQ(Hub::MenuScript->OpenMenuString, "");
  TapAll(*game, {"InGameMenu_Button", "Restart_Button", "ConfirmRestartButton"});
  WaitForMenu(*game, "GameStartMenu2");
  game->Tap("BackToMapCreator");
  EXPECT_FALSE(game->CanTap("InGameMenu_Button"));
  EXPECT_FALSE(game->CanTap("TreasuryButton"));
}

TEST_F(MapCreatorTest, ARestartDuringTheDealEndsThatStart) {
  StartPickedMapUpToItsStartMenu();
  game->Wait(2);
  game->Tap("TapToStart_Button");
  // The restart has to fall into a start that is under way, so the test stops here if none has
  // begun.
  ASSERT_TRUE(Hub::gameStart);
  Hub::GameScript->RestartLevel();
  WaitForMenu(*game, "GameStartMenu2");
  // Long enough for the abandoned start to show itself if it were still running: it would set the
  // game in progress behind the start menu.
  game->Wait(5);
  EXPECT_FALSE(Hub::GameScript->gameInProgress);
  game->Tap("BackToMapCreator");
  EXPECT_FALSE(game->CanTap("InGameMenu_Button"));
}

TEST_F(MapCreatorTest, LeavingAStartDuringItsZoomStopsTheZoomAndTheNextStartBegins) {
  StartPickedMapUpToItsStartMenu();
  game->Wait(2);
  game->Tap("TapToStart_Button");
  ASSERT_TRUE(Hub::CameraScript->focusing);
  // A tap on the way back that came just after the start's is handled once the zoom has begun.
  Hub::UIButtonPress = "BackToMapCreator";
  // One frame handles the press that was written into the hub, and clearing it afterwards keeps a
  // later frame from taking it again.
  game->Frames(1);
  Hub::UIButtonPress.clear();
  ASSERT_EQ(Hub::MenuScript->OpenMenuString, "CreateMapMenu1");
  EXPECT_FALSE(Hub::CameraScript->focusing);
  // A slide to the next map has the camera to itself, and comes to rest.
  Switch("NextMenu_Button");
  game->WaitUntil(
      "the slide's end", [] { return !Hub::MapCreator->IsRunning(routine::kSlideInCoroutine); }, 2);
  game->Tap("StartSandboxGameButton");
  WaitForMenu(*game, "GameStartMenu2");
  game->Wait(2);
  game->Tap("TapToStart_Button");
  game->WaitUntil(
      "the game", [] { return Hub::GameScript->gameInProgress; }, 10);
}

TEST_F(MapCreatorTest, APressForThePickerThatArrivesAfterTheStartChangesNothing) {
  StartPickedMapUpToItsStartMenu();
  // A tap that came just after the start's is handled once the picker has gone.
  for (const char* press : {"RandomizeMapButton", "StartSandboxGameButton"}) {
    // The picker's buttons are gone by now, so the press is written straight into the hub for a
    // single frame.
    Hub::UIButtonPress = press;
    game->Frames(1);
    Hub::UIButtonPress.clear();
  }
  game->Wait(2);
  EXPECT_EQ(Hub::MapCreator->CurrentLevel, 3);
  EXPECT_EQ(Hub::MenuScript->LoadedLevel->LevelInfo, Hub::MapCreator->AllLevels[3]->LevelInfo);
}

TEST_F(MapCreatorTest, EveryMapCanBePlayed) {
  for (int map = 0; map <= kLastMap; ++map) {
    // A new launch for each map keeps the turns and goods of one from reaching the next.
    Launch();
    EnterSandbox(map);
    PlayAimlessly(*game, 2);
    EXPECT_EQ(Hub::GameScript->TurnsCounter, 2) << map;
  }
}

TEST_F(MapCreatorTest, TheLargestMapIsPlayedToItsEnd) {
  Launch();
  EnterSandbox(kLastMap);
  // The last map has 35 by 19 tiles, and a turn lays one card on one tile, so this many turns are
  // enough to fill it.
  PlayAimlessly(*game, 35 * 19);
  EXPECT_EQ(Hub::MenuScript->OpenMenuString, "GameFinishedMenu");
  const Level_script& map = *Hub::MenuScript->LoadedLevel;
  EXPECT_GT(map.Score, 0);
  EXPECT_EQ(Storage().GetInt(map.LevelInfo->LevelName + "Highscore0"), map.Score);
}

}  // namespace
}  // namespace hearthmere
