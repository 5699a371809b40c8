// The achievements for one great turn can be earned under the rules of production.
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "tests/support/EconomyTest.h"

namespace hearthmere {
namespace {

class RecordYieldsTest : public EconomyTest {
 protected:
  /// Puts so many of the building around tile (3, 3), which is joined to a wide stretch of its ground.
  void Surround(const std::string& ground, const std::string& building, int count) {
    // Row 1 and columns 6 to 11 become the ground, 11 + 4 * 6 = 35 tiles, and the other 20 become
    // junctions. Tile (3, 3) then joins the ground in row 1 through (3, 2).
    for (int row = 1; row <= 5; ++row) {
      for (int column = 1; column <= 11; ++column) {
        Lay(column, row, row == 1 || column >= 6 ? ground : ground::kRoadJunction);
      }
    }
    Lay(3, 2, ground);
    Lay(3, 3, ground);
    // Column, row, and a turn that keeps the door away from the middle.
    constexpr int kPlaces[][3]{{2, 3, 0}, {4, 3, 0}, {3, 4, 0}, {3, 2, 2}};
    // The places are taken in order, so count must lie between 0 and 4. The fourth building stands
    // on (3, 2), the link between the middle and row 1.
    for (const auto& [column, row, rotation] : std::span(kPlaces).first(count)) {
      Build(column, row, building).SetRotation(rotation);
    }
  }

  void Turns(int count) {
    for (int turn = 0; turn < count; ++turn) {
      Hub::GameScript->NextTurn();
      game->WaitUntil("the turn's end", [] { return Hub::GameScript->turnDone; });
    }
  }
};

TEST_F(RecordYieldsTest, FedBuildingsAroundOneTileSetItsRecord) {
  const struct {
    const char *achievement, *ground, *building;
    int count;
    const char* meal;
  } records[]{
      {"WoodSingle", "Forest", "Woodcutter", 4, "Bread"},
      {"StoneSingle", "Mountain", "Stonemason", 4, "Bread"},
      {"WaterSingle", "Meadow", "Well", 1, "Bread"},
      {"PlanksSingle", "Meadow", "Sawmill", 1, "Bread"},
      {"WildberriesSingle", "Forest", "Gatherer", 3, "Apple Pie"},
      {"FishSingle", "Water", "Fisherman", 3, "Apple Pie"},
  };
  Begin();
  for (const auto& [achievement, ground, building, count, meal] : records) {
    Surround(ground, building, count);
    // The stock is set anew for each record, so what an earlier one used up does not matter.
    SetStock({{"Wood", 50}, {meal, 10}});
    // The first turn runs before the meal is paired and must not reach the record. The second
    // differs by the meal, which shows that the record needs it.
    Pair(building, "");
    Turns(1);
    EXPECT_FALSE(Earned(achievement)) << achievement;
    Pair(building, meal);
    Turns(1);
    EXPECT_TRUE(Earned(achievement)) << achievement;
  }
}

TEST_F(RecordYieldsTest, AFieldManuredWithLobsterAndHarvestedWithPieSetsItsRecord) {
  Begin();
  for (const std::string crop : {"Potato", "Wheat"}) {
    Surround("Meadow", crop + " Farm", 1);
    // One of each is all there is: the lobster goes to the first two turns and the pie to the four
    // after them.
    SetStock({{"Lobster", 1}, {"Apple Pie", 1}});
    Pair(crop + " Farm", "Lobster");
    Turns(2);
    Pair(crop + " Farm", "Apple Pie");
    Turns(4);
    EXPECT_TRUE(Earned(crop + "Single")) << crop;
  }
}

TEST_F(RecordYieldsTest, TenMinesWithPieFindTwentyDiamonds) {
  Begin();
  // Row 1 holds the ten mines side by side, and the stock below has a pie for each.
  for (int column = 1; column <= 10; ++column) Build(column, 1, "Mine").TilePlusScript->DiamondCount = 1;
  SetStock({{"Apple Pie", 10}});
  Pair("Mine", "Apple Pie");
  Turns(1);
  EXPECT_TRUE(Earned("DiamondGain"));
}

}  // namespace
}  // namespace hearthmere
