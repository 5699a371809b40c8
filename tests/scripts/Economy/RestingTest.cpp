// A building rested from the marker: it works no more until it is woken, and it stays so in a saved game.
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/NPC_GroundLevel_script.h"
#include "scripts/_NPC/Tasks.h"
#include "tests/support/BoardTest.h"
#include "tests/support/Situations.h"

namespace hearthmere {
namespace {

constexpr int kWoodcutter[]{2, 4}, kSawmill[]{4, 4};

class RestingTest : public BoardTest {
 protected:
  /// A woodcutter among forests and a sawmill on either side of the road from the castle's gate.
  void StartWithWorkers(Profile profile = {}) {
    StartOnBareBoard(std::move(profile));
    Lay(3, 4, ground::kRoadJunction);
    for (const auto& [column, row] : {std::pair{1, 4}, {2, 3}, {2, 5}}) Lay(column, row, ground::kForest);
    Lay(kWoodcutter[0], kWoodcutter[1], ground::kBuildingLot, 3).SetBuilding(building::kWoodcutter);
    Lay(kSawmill[0], kSawmill[1], ground::kBuildingLot, 1).SetBuilding(building::kSawmill);
    turns_ = 0;
    SetStock(good::kWood, 20);
    SetStock(good::kPlanks, 0);
    game->WaitUntil("both villagers", [] { return Woodcutter().MyWorker && Sawmill().MyWorker; });
  }
  static Tile_script& Woodcutter() { return At(kWoodcutter[0], kWoodcutter[1]); }
  static Tile_script& Sawmill() { return At(kSawmill[0], kSawmill[1]); }

  /// Marks the tile and presses its rest button.
  void PressRest(int column, int row) {
    game->TapTile(column, row);
    game->Wait(1);
    game->Tap("Disable");
    game->Frames(2);
  }

  /// Lays a meadow on the next of the free tiles around the forests, which runs a turn, and answers what
  /// the stock of wood and of planks gained in it.
  std::pair<int, int> PlayATurn() {
    constexpr int kFree[][2]{{1, 3}, {1, 5}, {4, 5}, {2, 2}, {5, 4}, {4, 3}};
    const int wood = Stock(good::kWood), planks = Stock(good::kPlanks);
    // The hand makes way for the marker.
    if (Hub::MarkedTile) game->Tap("Deselector");
    const auto [column, row] = kFree[turns_++];
    Place(Hold(0, ground::kMeadow), column, row);
    Settle();
    return {Stock(good::kWood) - wood, Stock(good::kPlanks) - planks};
  }
  static int Stock(const std::string& good) { return Hub::InventoryAndStatistics->GetInventoryCount(good); }

  static bool Rested(const Tile_script& tile) {
    const Ref<Object> sign = tile.BuildingScript->Self().FindChild("RestSign");
    return tile.BuildingScript->resting && sign && sign->Active() &&
           tile.BuildingScript->Self().Child(0).Sprite().color != kWhite;
  }
  static bool Working(const Tile_script& tile) {
    const Ref<Object> sign = tile.BuildingScript->Self().FindChild("RestSign");
    return !tile.BuildingScript->resting && !sign->Active() &&
           tile.BuildingScript->Self().Child(0).Sprite().color == kWhite;
  }

  void SaveAndContinue() {
    TapAll(*game, {"InGameMenu_Button", "SaveAndQuit_Button"});
    WaitForMenu(*game, "Main Menu");
    ContinueSavedGame(*game, false);
  }

 private:
  int turns_ = 0;
};

TEST_F(RestingTest, ARestedBuildingWorksNoMoreUntilItsButtonWakesIt) {
  for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    StartWithWorkers({.landscape = landscape});
    const std::pair<int, int> working = PlayATurn();
    EXPECT_GT(working.first, -1) << "the woodcutter cuts what the sawmill takes and more";
    EXPECT_EQ(working.second, 1);

    PressRest(kWoodcutter[0], kWoodcutter[1]);
    PressRest(kSawmill[0], kSawmill[1]);
    EXPECT_TRUE(Rested(Woodcutter()));
    EXPECT_TRUE(Rested(Sawmill()));
    EXPECT_TRUE(game->CanTap("Disable")) << "the same button wakes it";
    EXPECT_TRUE(Sawmill().marked);
    EXPECT_EQ(PlayATurn(), std::pair(0, 0)) << "nothing made and nothing taken";

    // The sign stands upright and beside the house in either orientation.
    const Object& sign = Woodcutter().BuildingScript->Self().Child("RestSign");
    EXPECT_TRUE(sign.Sprite().upright);
    EXPECT_GT(sign.Z(), -80) << "behind the interface";
    EXPECT_LT(sign.Z(), Woodcutter().BuildingScript->Self().Child(0).Z());

    PressRest(kSawmill[0], kSawmill[1]);
    EXPECT_TRUE(Working(Sawmill()));
    EXPECT_TRUE(Rested(Woodcutter()));
    EXPECT_EQ(PlayATurn(), std::pair(-1, 1)) << "the sawmill alone";
  }
}

TEST_F(RestingTest, TheVillagerOfARestedBuildingStaysAtHome) {
  StartWithWorkers();
  NPC_GroundLevel_script& lumberjack = *Woodcutter().MyWorker->Get<NPC_GroundLevel_script>();
  const auto atHome = [&] {
    return lumberjack.CurrentTile == Woodcutter().MyInt &&
           lumberjack.StringPositionOnTile == place::kInBuilding;
  };
  game->WaitUntil(
      "the lumberjack to go out to the trees", [&] { return !atHome(); }, 120);
  PressRest(kWoodcutter[0], kWoodcutter[1]);
  game->WaitUntil("the lumberjack to come home", atHome, 120);
  for (int second = 0; second < 60; ++second) {
    game->Wait(1);
    ASSERT_TRUE(atHome()) << "out after " << second << " seconds";
  }
}

TEST_F(RestingTest, RestingIsSavedAndAnOlderSaveLoadsWithEveryBuildingAtWork) {
  StartWithWorkers({.onDisk = true});
  const std::pair<int, int> working = PlayATurn();
  PressRest(kWoodcutter[0], kWoodcutter[1]);
  const std::string prefix = Hub::GameScript->SlotPrefix();
  SaveAndContinue();
  EXPECT_TRUE(Rested(Woodcutter()));
  EXPECT_TRUE(Working(Sawmill()));
  EXPECT_EQ(PlayATurn().first, -1) << "the sawmill alone";

  // A game saved before buildings could rest has none of their keys.
  SaveAndContinue();
  EXPECT_TRUE(Rested(Woodcutter()));
  TapAll(*game, {"InGameMenu_Button", "SaveAndQuit_Button"});
  WaitForMenu(*game, "Main Menu");
  for (const auto& tile : Hub::Tiles)
    Storage().DeleteKey("Tile.resting" + std::to_string(tile->MyInt) + prefix);
  ContinueSavedGame(*game, false);
  EXPECT_TRUE(Working(Woodcutter()));
  EXPECT_TRUE(Working(Sawmill()));
  EXPECT_EQ(PlayATurn(), working);
}

}  // namespace
}  // namespace hearthmere
