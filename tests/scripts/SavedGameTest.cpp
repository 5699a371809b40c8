// Games saved at any moment come back whole; lost, finished and damaged ones do not come back.
#include <sqlite3.h>

#include <cstdio>

#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/ShopPriceTag_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/MapCreator_script.h"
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

/// What a slot keeps besides the driver's state: prices, free cards, pairings and the turns' history.
json Books() {
  Hub::TreasuryScript->Fill();
  std::vector<int> prices;
  for (const auto& tag : Hub::TreasuryScript->PriceTagList) prices.push_back(tag ? tag->CostA : 0);
  const LevelInfo_script& info = Game_script::LoadedInfo();
  return json::array({prices, info.FreeCards, info.FreeCardsRemaining, Hub::RegencyMenu->PairingListBuilding,
                      Hub::RegencyMenu->PairingListGood, Hub::InventoryAndStatistics->TurnsListGain});
}

class SavedGameTest : public GameTest {
 protected:
  /// Continues the saved game in a process of its own, which saves it again when it ends.
  json StateInNewProcess(bool campaign) {
    const std::string command = fmt::format(
        "printf 'wait 12\\ntap {}\\ntap {}\\nplay 0\\nstate\\n' | '{}' --data '{}' --seed 99",
        campaign ? "Campaign_Button" : "CreateMap_Button",
        campaign ? "LoadQuicksaveButton" : "LoadSandboxButton", HEARTHMERE_DRIVE, Folder().string());
    std::string answers;
    FILE* process = popen(command.c_str(), "r");
    for (int letter; (letter = fgetc(process)) != EOF;) answers += static_cast<char>(letter);
    EXPECT_EQ(pclose(process), 0) << answers;
    return json::parse(answers.substr(answers.rfind('\n', answers.size() - 2)));
  }
};

struct Moment {
  bool campaign;
  int level, turns;
  /// How long after the next card's placement the game is saved.
  int frames;

  friend void PrintTo(const Moment& moment, std::ostream* out) {
    *out << fmt::format("{} {} turn {} frame {}", moment.campaign ? "level" : "map", moment.level,
                        moment.turns, moment.frames);
  }
};

class SavedMomentTest : public SavedGameTest, public testing::WithParamInterface<Moment> {};

TEST_P(SavedMomentTest, ComesBackWholeInANewProcessAndIsPlayedToItsEnd) {
  const auto [campaign, level, turns, frames] = GetParam();
  const Profile profile{
      .seed = static_cast<unsigned>(turns + frames), .landscape = turns % 2 == 1, .onDisk = true};
  Launch(profile);
  campaign ? EnterLevel(level) : EnterSandbox(level);
  if (!campaign) {
    Hub::TreasuryScript->AddFreeCards(ground::kBoat, 2);
    Hub::TreasuryScript->PriceTagList[1]->CostMultiplier = 4;
    Hub::RegencyMenu->PairingListBuilding = {building::kWoodcutter};
    Hub::RegencyMenu->PairingListGood = {good::kPotato};
  }
  PlayAimlessly(*game, turns);
  const int tilesLeft = Hub::BoardScript->TurnsLeft();
  const Move move = AimlessStrategy().NextMove().value();
  SnapCard(*game, move);
  move.card->StampToTileNow();
  game->Frames(frames);
  Hub::GameScript->OnQuit();

  EXPECT_EQ(Hub::BoardScript->TurnsLeft(), tilesLeft - 1);
  EXPECT_EQ(Hub::InventoryAndStatistics->TurnsListGain.Count(), turns + 1);
  const json state = Lasting(DescribeState(*game));
  const json books = Books();
  Quit();
  EXPECT_EQ(json::diff(state, Lasting(StateInNewProcess(campaign))), json::array());

  Launch(profile);
  ContinueSavedGame(*game, campaign);
  EXPECT_EQ(Books(), books);
  PlayAimlessly(*game, 1000);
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

  for (int frames : {0, 5}) {
    const int points = goods.GetInventoryCount(good::kCoin) + goods.ConvertToScore(good::kPlanks, 1);
    Hub::GameScript->NextTurn();
    game->Frames(frames);
    game->Pause(true);
    EXPECT_EQ(Storage().GetInt("Coin_MünzeCountNowSandbox"), points);
    game->Pause(false);
    game->Wait(2);
    EXPECT_EQ(goods.GetInventoryCount(good::kCoin), points);
  }
}

TEST_F(SavedGameTest, ALostGameStaysCleared) {
  Launch({.onDisk = true});
  EnterLevel(1);
  game->Pause(true);
  game->Pause(false);
  ASSERT_EQ(Storage().GetInt("QuicksavegameExists"), 1);
  LoseTheGame(*game);
  Launch({.onDisk = true});
  EXPECT_EQ(Storage().GetInt("QuicksavegameExists"), 0);
}

TEST_F(SavedGameTest, QuittingRightAfterTheLastCardKeepsTheScore) {
  Launch({.onDisk = true});
  EnterLevel(1);
  const std::string bestScore = Game_script::LoadedInfo().LevelName + "HighScore";
  CloseTheRoads(*game);
  game->Pause(true);
  game->Pause(false);
  Hub::InventoryAndStatistics->AddToInventory(Game_script::LoadedInfo().TargetItem, 30, true);
  FillAllButOneTile();
  game->Frames(1);
  BeginTurn(*game);

  Launch({.onDisk = true});
  EXPECT_EQ(Storage().GetInt("QuicksavegameExists"), 0);
  EXPECT_GE(Storage().GetInt(bestScore), 30);
}

TEST_F(SavedGameTest, ALoadedGameTakesItsRoadsAndItsCastleFromItsOwnBoard) {
  Launch();
  EnterSandbox(7);
  const int castle = Hub::MapCreator->CastleTileInt;
  const auto saveAndQuit = [&] {
    TapAll(*game, {"InGameMenu_Button", "SaveAndQuit_Button"});
    WaitForMenu(*game, "Main Menu");
  };
  saveAndQuit();
  EnterLevel(1);
  CloseTheRoads(*game);
  saveAndQuit();

  ContinueSavedGame(*game, false);
  EXPECT_FALSE(Hub::GameScript->roadNetworkClosed);
  EXPECT_THAT(Hub::GlobalNavigationController->CastleTileIntList, testing::ElementsAre(castle));
  saveAndQuit();

  ContinueSavedGame(*game, true);
  EXPECT_TRUE(Hub::GameScript->roadNetworkClosed);
  EXPECT_THAT(Hub::CardHolderScript->Deck, testing::Not(Contains(ground::kRoadBend)));
  game->Tap("InGameMenu_Button");
  EXPECT_TRUE(game->CanTap("AutoComplete_Button"));
}

TEST_F(SavedGameTest, ALevelLoadedInANewRunKnowsItsNumber) {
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
  ASSERT_EQ(sqlite3_exec(rival, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  for (const char* button : {"Save_Button", "SaveAndQuit_Button"}) {
    TapAll(*game, {"InGameMenu_Button", button});
    game->Wait(2);
    EXPECT_THAT(game->Texts(), Contains("The game could not be saved."));
    EXPECT_TRUE(Hub::GameScript->gameInProgress);
  }

  sqlite3_close(rival);
  TapAll(*game, {"InGameMenu_Button", "Save_Button"});
  EXPECT_THAT(game->Texts(), Contains("Game saved."));
}

TEST_F(SavedGameTest, ADamagedSlotIsRefusedAndLeftAlone) {
  Launch({.onDisk = true});
  EnterLevel(1);
  const int castle = Hub::MapCreator->CastleTileInt;
  Launch({.onDisk = true});

  const auto expectRefusal = [&](const std::string& key) {
    SCOPED_TRACE(key);
    TapAll(*game, {"Campaign_Button", "LoadQuicksaveButton"});
    game->Wait(1.5f);
    EXPECT_EQ(Hub::MenuScript->OpenMenuString, "Main Menu");
    EXPECT_THAT(game->Texts(), Contains("The saved game is damaged."));
    EXPECT_EQ(Storage().GetInt("QuicksavegameExists"), 1);
  };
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
  };
  for (const auto& [key, value] : numbers) {
    const int sound = Storage().GetInt(key);
    Storage().SetInt(key, value);
    expectRefusal(key);
    Storage().SetInt(key, sound);
  }
  const std::pair<std::string, std::string> texts[] = {
      {"Card1QuicksaveContent", "Volcano"},
      {"Tile.Content0Quicksave", state::kFree},
      {fmt::format("Tile.GroundString{}Quicksave", castle), "Volcano"},
      {fmt::format("Tile.GroundString{}Quicksave", castle), "FieldWheat01"},
      {fmt::format("Tile.BuildingString{}Quicksave", castle), ""},
  };
  for (const auto& [key, value] : texts) {
    const std::string sound = Storage().GetString(key);
    Storage().SetString(key, value);
    expectRefusal(key);
    Storage().SetString(key, sound);
  }

  ContinueSavedGame(*game, true);
  EXPECT_TRUE(Hub::GameScript->gameInProgress);
}

}  // namespace
}  // namespace hearthmere
