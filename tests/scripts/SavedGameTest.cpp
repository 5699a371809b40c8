// Games saved at any moment come back whole; lost, finished and damaged ones do not come back.
#include <sqlite3.h>

#include <cstdio>
#include <set>

#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/RegencyMenuEntry_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/ShopPriceTag_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Landscape/Boat_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/Achievement_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "scripts/SlotCheck.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"
#include "tools/drive/State.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using nlohmann::json;
using testing::Contains;

/// What a slot keeps besides the driver's state: boats, prices, free cards, pairings and the turns' history.
json Books() {
  // Filled first, so that the price tags and free cards read below are those of a complete
  // treasury.
  Hub::TreasuryScript->Fill();
  std::vector<int> prices;
  // A missing tag counts as 0 and keeps its place, so the prices after it still line up between
  // two readings.
  for (const auto& tag : Hub::TreasuryScript->PriceTagList) prices.push_back(tag ? tag->CostA : 0);
  // Boats are kept by their tiles in a sorted set. The order in which the game lists them may
  // therefore change through a load without counting as a difference.
  std::set<int> boats;
  for (const auto& boat : Hub::GameScript->BoatList) boats.insert(boat->MyTileScript->MyInt);
  const LevelInfo_script& info = Game_script::LoadedInfo();
  return json::array({boats, prices, info.FreeCards, info.FreeCardsRemaining,
                      Hub::RegencyMenu->PairingListBuilding, Hub::RegencyMenu->PairingListGood,
                      Hub::InventoryAndStatistics->TurnsListGain});
}

// Turns the tile at the castle's south side, as seen in the castle's own rotation, into a bridge
// with a boat. The castle must already stand on the board.
void MoorABoatUnderABridgeAtTheGate() {
  Tile_script& castle = *Hub::Tiles[Hub::MapCreator->CastleTileInt];
  Tile_script& bridge = *castle.RotatedNeighbour(kSouthSide);
  bridge.SetGround(ground::kBridge);
  bridge.SetRotation(castle.RotationInt);
  bridge.DeterminEdgeInfo();
  bridge.ActivateSurroundings();
  // The ground's name is overwritten directly and only now. The edges and surroundings have been
  // worked out for a bridge by then, and the boatBridge mark goes with the new name.
  bridge.GroundString = ground::kBoat;
  bridge.boatBridge = 1;
  Hub::GameScript->SpawnBoat(bridge.MyInt);
}

class SavedGameTest : public GameTest {
 protected:
  /// Continues the saved game in a process of its own, which saves it again when it ends.
  json StateInNewProcess(bool campaign) {
    // The driver reads its commands from the pipe: it opens the mode's menu, loads the slot, plays
    // no turn and prints its state. Its fixed seed of 99 is unlike those of the moments below, so
    // a state that depended on the seed instead of the slot would differ.
    const std::string command = fmt::format(
        "printf 'wait 12\\ntap {}\\ntap {}\\nplay 0\\nstate\\n' | '{}' --data '{}' --seed 99",
        campaign ? "Campaign_Button" : "CreateMap_Button",
        campaign ? "LoadQuicksaveButton" : "LoadSandboxButton", HEARTHMERE_DRIVE, Folder().string());
    std::string answers;
    FILE* process = popen(command.c_str(), "r");
    // The letter is held as an int so that the end of the output can be told from any byte.
    for (int letter; (letter = fgetc(process)) != EOF;) answers += static_cast<char>(letter);
    EXPECT_EQ(pclose(process), 0) << answers;
    // Takes the last line of the output. The search starts before the closing line break: for
    // "ok\n{}\n", six characters long, it starts at 4 and finds the break at 2. The break that
    // stays in front does not disturb the parser.
    return json::parse(answers.substr(answers.rfind('\n', answers.size() - 2)));
  }
};

struct Moment {
  // Chooses between a campaign level, whose number counts from 1, and a sandbox map, whose index
  // counts from 0.
  bool campaign;
  int level, turns;
  /// How long after the next card's placement the game is saved.
  int frames;

  // GoogleTest finds this by its name and uses it to show the moment in its messages.
  friend void PrintTo(const Moment& moment, std::ostream* out) {
    *out << fmt::format("{} {} turn {} frame {}", moment.campaign ? "level" : "map", moment.level,
                        moment.turns, moment.frames);
  }
};

class SavedMomentTest : public SavedGameTest, public testing::WithParamInterface<Moment> {};

TEST_P(SavedMomentTest, ComesBackWholeInANewProcessAndIsPlayedToItsEnd) {
  const auto [campaign, level, turns, frames] = GetParam();
  // Seed and layout follow from the moment, so a failure can be repeated: level 2 at turn 9, frame
  // 5 runs with seed 14 in landscape, level 3 at turn 14, frame 17 with seed 31 in portrait.
  const Profile profile{
      .seed = static_cast<unsigned>(turns + frames), .landscape = turns % 2 == 1, .onDisk = true};
  Launch(profile);
  // Whatever the level's size and deck, the game must last until the moment.
  LevelInfo_script& record = *Hub::CampaignScript->GetLevelByIdentifiyer(campaign ? level : 1)->LevelInfo;
  // Has to happen before the level is entered, as the board is built from this record.
  record.SizeX = record.SizeY = 9;
  campaign ? EnterLevel(level) : EnterSandbox(level);
  for (const char* kind : {ground::kMeadow, ground::kRoadJunction})
    Hub::TreasuryScript->AddFreeCards(kind, turns + 1);
  // Gives the sandbox games a boat, a changed price and a pairing, so the books have something to
  // lose on the way through the slot.
  if (!campaign) {
    MoorABoatUnderABridgeAtTheGate();
    Hub::TreasuryScript->AddFreeCards(ground::kBoat, 2);
    Hub::TreasuryScript->PriceTagList[1]->CostMultiplier = 4;
    Hub::RegencyMenu->PairingListBuilding = {building::kWoodcutter};
    Hub::RegencyMenu->PairingListGood = {good::kPotato};
  }
  PlayAimlessly(*game, turns);
  // Read before the last card is laid, as the check after the save counts from here.
  const int tilesLeft = Hub::BoardScript->TurnsLeft();
  const Move move = AimlessStrategy().NextMove().value();
  SnapCard(*game, move);
  // Lays the card at once, so the frames that follow are counted from the placement itself.
  move.card->StampToTileNow();
  game->Frames(frames);
  Hub::GameScript->OnQuit();

  EXPECT_EQ(Hub::BoardScript->TurnsLeft(), tilesLeft - 1);
  // Even a game that ends one frame after the placement has its last turn booked in full: after 9
  // turns and one more card the history holds 10 entries.
  EXPECT_EQ(Hub::InventoryAndStatistics->TurnsListGain.Count(), turns + 1);
  const json state = Lasting(DescribeState(*game));
  const json books = Books();
  // The books and the state are taken first, because the game that they describe ends here. The
  // other process then opens the same folder.
  Quit();
  // The difference is a list of the changes between the two states. Equal states give an empty
  // list, and a failure names just the places that differ.
  EXPECT_EQ(json::diff(state, Lasting(StateInNewProcess(campaign))), json::array());

  // The other process has saved the game again by now, so the books compared here have gone
  // through the slot twice.
  Launch(profile);
  ContinueSavedGame(*game, campaign);
  EXPECT_EQ(Books(), books);
  PlayAimlessly(*game, 1000);
  // Play stops either because the game is finished or because no move is left. The 1000 turns are
  // a bound that a 9 by 9 board cannot reach.
  EXPECT_TRUE(Hub::GameScript->gameFinished || !AimlessStrategy().NextMove());
}

// The frames fall before production, before the turn's close, into the draw, and after all of it.
INSTANTIATE_TEST_SUITE_P(Moments, SavedMomentTest,
                         testing::Values(Moment{true, 1, 0, 1}, Moment{true, 2, 9, 5},
                                         Moment{true, 3, 14, 17}, Moment{true, 12, 21, 22},
                                         Moment{true, 20, 30, 90}, Moment{false, 0, 7, 1},
                                         Moment{false, 4, 18, 12}, Moment{false, 7, 35, 19}));

TEST_F(SavedGameTest, ATurnCutShortByAPauseYieldsItsGoodsAndPointsOnce) {
  Launch();
  EnterSandbox(0);
  Tile_script& castle = *Hub::Tiles[Hub::MapCreator->CastleTileInt];
  castle.TileWest()->SetGround(ground::kBuildingLot);
  castle.TileWest()->SetBuilding(building::kSawmill);
  InventoryAndStatistics_script& goods = *Hub::InventoryAndStatistics;
  goods.AddToInventory(good::kWood, 20, false);

  // The first pause comes before any frame of the turn has run, the second a few frames into it.
  for (int frames : {0, 5}) {
    // Worked out anew in each round from the coins at hand: one plank's worth of points is due for
    // each turn.
    const int points = goods.GetInventoryCount(good::kCoin) + goods.ConvertToScore(good::kPlanks, 1);
    Hub::GameScript->NextTurn();
    game->Frames(frames);
    game->Pause(true);
    // The pause itself writes the slot, and the slot must already hold the points that the turn
    // had yet to bring.
    EXPECT_EQ(Storage().GetInt("Coin_MünzeCountNowSandbox"), points);
    game->Pause(false);
    // Gives the rest of the turn time to run after the pause. The count must not rise a second
    // time.
    game->Wait(2);
    EXPECT_EQ(goods.GetInventoryCount(good::kCoin), points);
  }
}

TEST_F(SavedGameTest, ALostGameStaysCleared) {
  Launch({.onDisk = true});
  EnterLevel(1);
  // A pause is used here to write the slot. The assertion below makes sure that there is a saved
  // game for the loss to clear.
  game->Pause(true);
  game->Pause(false);
  ASSERT_EQ(Storage().GetInt("QuicksavegameExists"), 1);
  LoseTheGame(*game);
  Launch({.onDisk = true});
  EXPECT_EQ(Storage().GetInt("QuicksavegameExists"), 0);
}

TEST_F(SavedGameTest, LeavingBetweenTheLastCardAndTheEndOfTheCountLosesNothing) {
  // Counted up one by one, this takes longer than the stars and the fade to the menu.
  constexpr int kScore = 199;
  // Three moments to leave: straight after the last card, once the stars have begun to move, and
  // from the campaign menu while the count may still be running.
  const std::function<void()> untilLeaving[] = {
      [] {},
      [&] { game->WaitUntil("the stars", [] { return !Hub::FinalStarDisplay->animationDone; }); },
      [&] {
        WaitForMenu(*game, "GameFinishedMenu");
        game->Tap("MainMenu_Button");
        WaitForMenu(*game, "Campaign Menu");
      },
  };
  for (const auto& wait : untilLeaving) {
    Launch({.onDisk = true});
    Level_script& level = UsePlainRules(1);
    const std::string name = level.LevelInfo->LevelName;
    // The third star needs exactly kScore, so a single lost point would cost it and the
    // achievement with it.
    level.LevelInfo->StarTarget = {1, 2, kScore, 1000};
    EnterLevel(1);
    game->Pause(true);
    game->Pause(false);
    // The room is raised before the goods arrive, so that all 199 find a place.
    Hub::InventoryAndStatistics->IncreaseStorage("All", kScore);
    Hub::InventoryAndStatistics->AddToInventory(good::kPotato, kScore, true);
    // With one tile left, the next card ends the game.
    FillAllButOneTile();
    game->Frames(1);
    BeginTurn(*game);
    wait();

    Launch({.onDisk = true});
    EXPECT_EQ(Storage().GetInt("QuicksavegameExists"), 0);
    EXPECT_EQ(Storage().GetInt(name + "HighScore"), kScore);
    EXPECT_EQ(Storage().GetInt(name + "Highscore0"), kScore);
    // A score entered both on leaving and at the end of the count would fill this second place
    // too.
    EXPECT_EQ(Storage().GetInt(name + "Highscore1"), 0);
    game->WaitUntil("the achievement for three stars", [] {
      return std::ranges::any_of(Hub::AchievementManager->AllAchievements, [](const auto& tile) {
        return tile->isUnlocked && tile->Self().Name() == "ThreeStars";
      });
    });
    // The game is ended before its database is removed, so the next round begins with an empty
    // profile.
    Quit();
    std::filesystem::remove(Folder() / "hearthmere.db");
  }
}

TEST_F(SavedGameTest, ALoadedGameTakesItsRoadsAndItsCastleFromItsOwnBoard) {
  Launch();
  EnterSandbox(7);
  const int castle = Hub::MapCreator->CastleTileInt;
  const auto saveAndQuit = [&] {
    TapAll(*game, {"InGameMenu_Button", "SaveAndQuit_Button"});
    WaitForMenu(*game, "Main Menu");
  };
  // Both slots are filled in one run: the sandbox game with open roads, then the campaign game
  // with closed ones.
  saveAndQuit();
  UsePlainRules(1);
  EnterLevel(1);
  CloseTheRoads(*game);
  saveAndQuit();

  ContinueSavedGame(*game, false);
  // The campaign game was the last on the board. Its closed roads and its castle must not carry
  // over into the sandbox game, so the list holds this board's castle alone.
  EXPECT_FALSE(Hub::GameScript->roadNetworkClosed);
  EXPECT_THAT(Hub::GlobalNavigationController->CastleTileIntList, testing::ElementsAre(castle));
  saveAndQuit();

  ContinueSavedGame(*game, true);
  // The other way round, the closed roads come back from the slot, and with them what follows from
  // them: no bends in the deck, and the button for completing the board.
  EXPECT_TRUE(Hub::GameScript->roadNetworkClosed);
  EXPECT_THAT(Hub::CardHolderScript->Deck, testing::Not(Contains(ground::kRoadBend)));
  game->Tap("InGameMenu_Button");
  EXPECT_TRUE(game->CanTap("AutoComplete_Button"));
}

TEST_F(SavedGameTest, ALevelLoadedInANewRunKnowsItsNumber) {
  // Two launches are needed, so that the second run can learn the number from the slot alone.
  Launch({.onDisk = true});
  EnterLevel(11);
  Launch({.onDisk = true});
  TapAll(*game, {"Campaign_Button", "LoadQuicksaveButton"});
  WaitForMenu(*game, "GameStartMenu");
  EXPECT_THAT(game->Texts(), Contains("Level 11"));
}

TEST_F(SavedGameTest, AFailedSaveIsReportedAndTheGameStays) {
  Launch({.onDisk = true});
  EnterLevel(1);
  sqlite3* rival = nullptr;
  sqlite3_open((Folder() / "hearthmere.db").c_str(), &rival);
  // A second connection holds the whole database, so the game's own writes fail for as long as it
  // stays open.
  ASSERT_EQ(sqlite3_exec(rival, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  for (const char* button : {"Save_Button", "SaveAndQuit_Button"}) {
    TapAll(*game, {"InGameMenu_Button", button});
    game->Wait(2);
    EXPECT_THAT(game->Texts(), Contains("The game could not be saved."));
    // This holds for the second button as well: without a successful save it must not leave the
    // game.
    EXPECT_TRUE(Hub::GameScript->gameInProgress);
  }

  // Closing the connection ends its open transaction and gives the database free, so the same
  // button works again.
  sqlite3_close(rival);
  TapAll(*game, {"InGameMenu_Button", "Save_Button"});
  EXPECT_THAT(game->Texts(), Contains("Game saved."));
}

TEST_F(SavedGameTest, ADamagedSlotIsRefusedAndLeftAlone) {
  Launch({.onDisk = true});
  EnterLevel(1);
  // Read while the level is on the board, since the keys below are built from this tile's number
  // after the relaunch.
  const int castle = Hub::MapCreator->CastleTileInt;
  Launch({.onDisk = true});

  // Tries to load the slot from the main menu and expects to end up there again, with the message
  // shown and the slot still marked as present. The next attempt can therefore start from the same
  // menu.
  const auto expectRefusal = [&](const std::string& key) {
    SCOPED_TRACE(key);
    TapAll(*game, {"Campaign_Button", "LoadQuicksaveButton"});
    game->Wait(1.5f);
    EXPECT_EQ(Hub::MenuScript->OpenMenuString, "Main Menu");
    EXPECT_THAT(game->Texts(), Contains("The saved game is damaged."));
    EXPECT_EQ(Storage().GetInt("QuicksavegameExists"), 1);
  };
  // Each number is wrong for its key, by its range or against the rest of the slot. The board's
  // height less one is a believable size in itself but no longer fits the tiles saved with it.
  const std::pair<std::string, int> numbers[] = {
      {"QuicksaveLevelIndex", 400},
      {"QuicksaveLevelIndex", -1},
      {"QuicksaveBoardSizeX", 0},
      {"QuicksaveBoardSizeY", 2'000'000'000},
      {"QuicksaveBoardSizeY", Storage().GetInt("QuicksaveBoardSizeY") - 1},
      {"QuicksaveMinutesListCount", 2'000'000'000},
      {"QuicksaveTreasuryFreeCardsRemainingListCount", 99},
      {"QuicksaveRegencyPairingListCount", 1},
      {fmt::format("Tile.RotationInt{}Quicksave", castle), 4},
      {Hub::IconsResources[0]->name + "CountNowQuicksave", -50},
      {Hub::IconsResources[1]->name + "CountNowQuicksave", -99'999'999},
      {Hub::IconsResources[2]->name + "GainThisMinuteQuicksave", 2'147'483'647},
  };
  // The former value is put back after each attempt, so a refusal can come from no key but the one
  // just changed.
  for (const auto& [key, value] : numbers) {
    const int sound = Storage().GetInt(key);
    Storage().SetInt(key, value);
    expectRefusal(key);
    Storage().SetInt(key, sound);
  }
  // The store keeps a number too large for an int as its digits; the game would read it as 0.
  for (const std::string& key :
       {Hub::IconsResources[3]->name + "CountNowQuicksave", std::string("QuicksaveTurnsCounter")}) {
    const int sound = Storage().GetInt(key);
    Storage().SetString(key, "99999999999");
    expectRefusal(key);
    Storage().SetInt(key, sound);
  }
  // Here the values are texts. Some are names that the game does not know, others are known names
  // in a place where they do not belong.
  const std::pair<std::string, std::string> texts[] = {
      {"Card1QuicksaveContent", "Volcano"},
      {"Tile.Content0Quicksave", state::kFree},
      {fmt::format("Tile.GroundString{}Quicksave", castle), "Volcano"},
      {fmt::format("Tile.GroundString{}Quicksave", castle), "FieldWheat01"},
      {fmt::format("Tile.BuildingString{}Quicksave", castle), ""},
      {fmt::format("Tile.BuildingString{}Quicksave", castle + 1), building::kWoodcutter},
      {fmt::format("Tile.BuildingString{}Quicksave", 0), building::kWell},
  };
  for (const auto& [key, value] : texts) {
    const std::string sound = Storage().GetString(key);
    Storage().SetString(key, value);
    expectRefusal(key);
    Storage().SetString(key, sound);
  }

  // With the former values back in place the slot loads again, which shows that the refusals
  // changed nothing in it.
  ContinueSavedGame(*game, true);
  EXPECT_TRUE(Hub::GameScript->gameInProgress);
}

TEST_F(SavedGameTest, AGameGoesIntoTheSlotOfItsOwnModeAfterAStrayPressInTheMenus) {
  Launch({.onDisk = true});
  const auto saveAndQuit = [&] {
    TapAll(*game, {"InGameMenu_Button", "SaveAndQuit_Button"});
    WaitForMenu(*game, "Main Menu");
  };
  // A saved game is put into each slot first, so that a save into the wrong one would have
  // something to overwrite.
  EnterLevel(1);
  saveAndQuit();
  EnterSandbox(0);
  saveAndQuit();

  // The campaign's button, pressed under the sandbox's question as a controller can, and taken back.
  game->Tap("CreateMap_Button");
  // Written straight into the hub, because the open question covers the button and a tap could not
  // reach it.
  Hub::UIButtonPress = "Campaign_Button";
  game->Frames(1);
  TapAll(*game, {"Back_Button", "DiscardSandboxButton"});
  WaitForMenu(*game, "CreateMapMenu1");
  game->Tap("StartSandboxGameButton");
  PlayAimlessly(*game, 0);
  game->Tap("CrownButton");
  for (const char* slot : {"Potato", "Woodcutter", "Jam", "Sawmill", "Fish", "Wheat Farm"})
    game->Tap(Hub::RegencyMenu->FindEntryByString(slot)->Self());
  TapAll(*game, {"CrownButton", "InGameMenu_Button", "Save_Button"});

  // The six taps alternate between a good and a building, which makes three pairs in the sandbox's
  // slot.
  EXPECT_EQ(Storage().GetInt("SandboxRegencyPairingListCount"), 3);
  EXPECT_EQ(FindSlotDamage("Sandbox", false), "");
  // The campaign's slot must still be in order too, since a sandbox game written over it would not
  // fit its level.
  EXPECT_EQ(FindSlotDamage("Quicksave", true), "");
}

TEST_F(SavedGameTest, ASandboxSlotWithoutItsMapIsCheckedOnTheMapThatItLoadsOn) {
  Launch({.onDisk = true});
  EnterSandbox(MapCreator_script::kFirstChoice);
  Launch({.onDisk = true});
  // Leaves the slot in place but takes away the note of its map. Both the check and the load then
  // have to fall back on the same map, kFirstChoice, on which the game was in fact saved.
  Storage().DeleteKey("CurrentSandboxLevel");
  EXPECT_EQ(FindSlotDamage("Sandbox", false), "");
  ContinueSavedGame(*game, false);
  EXPECT_EQ(Hub::MenuScript->LoadedLevel, Hub::MapCreator->AllLevels[MapCreator_script::kFirstChoice]);

  TapAll(*game, {"InGameMenu_Button", "SaveAndQuit_Button"});
  WaitForMenu(*game, "Main Menu");
  Storage().SetString("CurrentSandboxLevel", "99999999999");
  // The check answers with the key at fault. A number too large for an int is damage, unlike a
  // missing one, so here there is no falling back on the first choice.
  EXPECT_EQ(FindSlotDamage("Sandbox", false), "CurrentSandboxLevel");
}

}  // namespace
}  // namespace hearthmere
