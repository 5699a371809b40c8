// Each producer with each pairing.
#include "scripts/Economy/Building_script.h"
#include "scripts/Economy/IconReleaser_script.h"
#include "scripts/Levels/Achievement_script.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "tests/support/EconomyTest.h"

namespace hearthmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Runs producers on a small site and compares the change in stock with what is expected. A test
// lays the site, sets stock, room and pairing, and then plays turns.
class ProductionTest : public EconomyTest {
 protected:
  /// West, north, east and south; a side not named gets a road.
  using Sides = List<std::string>;

  void SetUp() override { Begin(); }

  /// The building on tile (2, 2), cut off from all else by roads.
  Tile_script& Site(const std::string& building, Sides sides = {}) {
    // Covers the whole working area with roads first, which wipes out the site of an earlier call
    // and lets a test build one site after another.
    for (int row = 1; row <= 4; ++row) {
      for (int column = 1; column <= 7; ++column) Lay(column, row, ground::kRoadJunction);
    }
    constexpr int kPlaces[][2]{{1, 2}, {2, 1}, {3, 2}, {2, 3}};
    for (int i = 0; i < sides.Count(); ++i) Lay(kPlaces[i][0], kPlaces[i][1], sides[i]);
    return Build(2, 2, building);
  }

  /// Joins so many more tiles to the one on the site's east side.
  static void Extend(const std::string& ground, int tiles) {
    // Fills columns of four from (4, 1) on; the tile at (4, 2) touches the site's east side. Nine
    // tiles fill columns 4 and 5 and one place of column 6. Up to 16 stay within the area that
    // Site clears.
    for (int i = 0; i < tiles; ++i) Lay(4 + i / 4, 1 + i % 4, ground);
  }

  static Goods Turns(int count = 1) {
    return Changes([count] {
      for (int turn = 0; turn < count; ++turn) {
        // Clears the icons at the start of a turn and not at its end, so the last turn's icons can
        // still be examined afterwards.
        Hub::IconReleaser->NextTurnInit();
        for (const auto& tile : Hub::Tiles) {
          if (tile->TilePlusScript) tile->TilePlusScript->NextTurn();
        }
        const auto& buildings = Hub::GameScript->AllBuildings;
        // Each step runs through all buildings before the next begins. Gathered goods are
        // therefore in stock before processing, and what the first indoor pass makes can be used
        // in the second.
        for (const auto& building : buildings) building->ProduceFarm();
        for (const auto& building : buildings) building->ProduceCardinal();
        for (const auto& building : buildings) building->ProduceInBuilding(0);
        for (const auto& building : buildings) building->ProduceInBuilding(1);
        Hub::GameScript->FieldsGrownList.clear();
        Hub::GameScript->FieldsDungedList.clear();
      }
    });
  }
};

// The woodcutter has four forests but counts three, since its door takes up the south side. With a
// potato it gets 2 * 3 = 6 wood and with bread 4 * 3 = 12, for one meal a turn either way.
TEST_F(ProductionTest, MealsMultiplyTheYieldOfEachTile) {
  const struct {
    const char *building, *good;
    Sides sides;
    int tiles;
  } producers[]{
      {"Woodcutter", "Wood", {"Forest", "Forest", "Forest", "Forest"}, 3},
      {"Stonemason", "Stone", {"Mountain", "Forest", "Mountain", "Mine"}, 3},
      {"Well", "Water", {}, 1},
  };
  for (const auto& [building, good, sides, tiles] : producers) {
    SCOPED_TRACE(building);
    Site(building, sides);
    SetStock({{"Potato", 1}, {"Bread", 1}});
    Pair(building, "Potato");
    EXPECT_EQ(Turns(), (Goods{{good, 2 * tiles}, {"Potato", -1}}));
    // The pairing still stands, but without a meal in stock the building falls back to its plain
    // yield.
    EXPECT_EQ(Turns(), (Goods{{good, tiles}})) << "with the potatoes eaten";
    Pair(building, "Bread");
    EXPECT_EQ(Turns(), (Goods{{good, 4 * tiles}, {"Bread", -1}}));
  }
  EXPECT_EQ(Achievement("BreadWoodcutter").Progress, 1);
  EXPECT_EQ(Achievement("PotatoStonemason").Progress, 1);
}

TEST_F(ProductionTest, GatheringKeepsWithinTheStoreAndWastesNoMeal) {
  Tile_script& site = Site("Woodcutter", {"Forest", "Forest", "Forest"});
  Pair("Woodcutter", "Bread");
  // Bread would bring 12 wood. With room for 5 it is still worth eating, as the plain yield is 3.
  // With room for 3 the plain yield already fills the store, so the bread is kept. A store that is
  // over its limit, at -4, loses nothing.
  const std::pair<int, Goods> byRoom[]{
      {5, {{"Wood", 5}, {"Bread", -1}}}, {3, {{"Wood", 3}}}, {0, {}}, {-4, {}}};
  for (const auto& [room, expected] : byRoom) {
    SetStock({{"Bread", 5}, {"Wood", 10}});
    SetRoom("Wood", room);
    // Reset for each case, because the turn below may set it. It stays false only where the
    // building works without its meal.
    Books().overrideConsumptionWarning = false;
    EXPECT_EQ(Turns(), expected) << "room for " << room;
    EXPECT_EQ(Books().overrideConsumptionWarning, room != 3) << "room for " << room;
  }

  SetStock({});
  site.SetRotation(1);
  EXPECT_EQ(Turns(), (Goods{{"Wood", 2}})) << "the door now faces a forest";
  Site("Well").BonusString = "Well";
  EXPECT_THAT(Turns(), IsEmpty()) << "a bonus well lies idle";
}

TEST_F(ProductionTest, ForagersFindByChanceJamMakesSureAndPieDoubles) {
  constexpr int kTurns = 400;
  const struct {
    const char *building, *good;
    Sides sides;
    double chance;
  } foragers[]{
      {"Gatherer", "Wildberrys", {"Forest"}, 1 / 10.0},
      {"Fisherman", "Fish", {"Water", "Meadow", "Water"}, 1 / 15.0},
      {"Prospector", "Gold", {"Water", "Mountain"}, 1 / 10.0},
      {"Chicken Farm", "Egg", {}, 1 / 2.0},
  };
  for (const auto& [building, good, sides, chance] : foragers) {
    SCOPED_TRACE(building);
    // Allows 3.5 standard deviations, so that chance rarely fails the test. For the gatherer, 400
    // turns at 1/10 give 40 finds with a deviation of 6, hence a spread of 21.
    const double expected = kTurns * chance, spread = 3.5 * std::sqrt(expected * (1 - chance));
    Site(building, sides);
    SetStock({{"Jam", kTurns}, {"Apple Pie", kTurns}});
    Pair(building, "");
    EXPECT_NEAR(Turns(kTurns)[good], expected, spread);

    Pair(building, "Jam");
    Goods changes = Turns(kTurns);
    EXPECT_EQ(changes[good], kTurns);
    // Jam is eaten only when the search would have failed, so about 360 of the gatherer's 400
    // turns cost one.
    EXPECT_NEAR(-changes["Jam"], kTurns - expected, spread);

    // Pie doubles each find, so the store needs more room than one good a turn.
    SetRoom(good, 2 * kTurns);
    Pair(building, "Apple Pie");
    changes = Turns(kTurns);
    // Pie goes the other way round from jam: it is spent on finds and never on a miss.
    EXPECT_NEAR(-changes["Apple Pie"], expected, spread);
    EXPECT_EQ(changes[good], -2 * changes["Apple Pie"]);
  }
}

TEST_F(ProductionTest, LargeForestsAndLakesNeverFail) {
  Site("Gatherer", {"Meadow", "Meadow", "Forest"});
  // With the tile on the east side this makes a forest of ten. A single tile finds something in
  // one turn of ten, and ten joined tiles do so in each turn.
  Extend("Forest", 9);
  SetStock({});
  EXPECT_EQ(Turns(100), (Goods{{"Wildberrys", 100}}));

  const Tile_script& fisherman = Site("Fisherman", {"Water", "Meadow", "Bridge"});
  // The bridge counts as water and completes a lake of 15. The lone water in the west adds no
  // second fish.
  Extend("Water", 14);
  EXPECT_EQ(Turns(100), (Goods{{"Fish", 100}}));
  EXPECT_EQ(Hub::IconReleaser->ToneForagingDirect.front().TileInt, fisherman.TileEast()->MyInt);

  Site("Prospector", {"Mountain", "Mountain"});
  SetStock({{"Jam", 5}});
  Pair("Prospector", "Jam");
  // The jam must stay in stock too, as there is no search that it could help.
  EXPECT_THAT(Turns(), IsEmpty()) << "a prospector needs water too";
}

TEST_F(ProductionTest, AGathererSpendsOneJamForAllMissesAndAPieForEachTile) {
  Site("Gatherer", {"Forest", "Apple Orchard", "Forest"});
  SetStock({{"Jam", 50}, {"Apple Pie", 5}});
  Pair("Gatherer", "Jam");
  Goods changes = Turns(20);
  EXPECT_EQ(changes["Wildberrys"], 40);
  EXPECT_EQ(changes["Apple"], 20);
  // Two forests may both miss in one turn, yet one jam covers them, so 20 turns cost at most 20.
  EXPECT_GE(changes["Jam"], -20);

  SetRoom("Wildberrys", 0);
  // The orchard gives its apple without luck, so no jam is spent here.
  EXPECT_EQ(Turns(), (Goods{{"Apple", 1}})) << "with the berries full";
  SetRoom("Wildberrys", 1);
  // The west forest is worked first. Its berry takes the last room, and the pass stops before the
  // orchard in the north. A store that was full from the start, as above, does not stop it.
  EXPECT_FALSE(Turns().contains("Apple")) << "filling up ends the pass";

  Site("Gatherer", {"Apple Orchard", "Apple Orchard"});
  Pair("Gatherer", "Apple Pie");
  // Each orchard's apple is doubled by a pie of its own.
  EXPECT_EQ(Turns(), (Goods{{"Apple", 4}, {"Apple Pie", -2}}));
}

TEST_F(ProductionTest, AMineEmptiesItsOwnTileAndThenItsMountains) {
  Tile_script& mine = Site("Mine", {"Mountain", "Mountain"});
  // Returns a reference, so the counts can be set through it as well as read.
  const auto diamonds = [](Ref<Tile_script> tile) -> int& { return tile->TilePlusScript->DiamondCount; };
  diamonds(mine) = diamonds(mine.TileNorth()) = diamonds(mine.TileWest()) = 1;
  SetStock({{"Apple Pie", 9}});
  EXPECT_EQ(Turns(), (Goods{{"Diamond", 1}}));
  EXPECT_EQ(diamonds(mine), 0);

  Pair("Mine", "Apple Pie");
  // Pie doubles what is gained but not what is dug: the northern mountain loses one diamond and
  // two reach the stock.
  EXPECT_EQ(Turns(), (Goods{{"Diamond", 2}, {"Apple Pie", -1}}));
  EXPECT_THAT((List<int>{diamonds(mine.TileNorth()), diamonds(mine.TileWest())}), ElementsAre(0, 1));
  // The western diamond goes in one of these five turns; the others find nothing and spend no pie.
  EXPECT_EQ(Turns(5), (Goods{{"Diamond", 2}, {"Apple Pie", -1}}));
}

TEST_F(ProductionTest, FieldsRipenInFiveTurnsAndPairingsRaiseTheHarvest) {
  const struct {
    const char* good;
    int harvest, spent;
  } pairings[]{{"", 2, 0}, {"Fish", 4, 2}, {"Lobster", 8, 2}, {"Apple Pie", 4, 1}};
  for (const std::string crop : {"Wheat", "Potato"}) {
    for (const auto& [good, harvest, spent] : pairings) {
      SCOPED_TRACE(crop + " with " + good);
      // Only the west and east meadows bear a crop, as the north is forest and the door faces
      // south. That makes two fields with one crop each.
      Site(crop + " Farm", {"Meadow", "Forest", "Meadow", "Meadow"});
      SetStock({{"Fish", 9}, {"Lobster", 9}, {"Apple Pie", 9}});
      Pair(crop + " Farm", good);
      Turns(5);
      EXPECT_EQ(Stock(crop), 0);
      EXPECT_EQ(Turns()[crop], harvest);
      // The three goods start with 9 each, 27 together. Fish and lobster are spent once for each
      // field, while one pie serves the whole harvest.
      EXPECT_EQ(27 - Stock("Fish") - Stock("Lobster") - Stock("Apple Pie"), spent);
      // The first harvest comes on the sixth turn, and the next only five turns later.
      EXPECT_EQ(Turns(5)[crop], harvest);
    }
  }
  EXPECT_EQ(Achievement("LobsterWheatField").Progress, 4);
}

TEST_F(ProductionTest, AFarmSpendsNoPieOnAHarvestWithoutRoom) {
  // The field fed with fish bears 2, which pie would raise to 4. With room for 3 the pie still
  // gains one wheat and is spent; with room for 2 it would gain nothing and is kept.
  const std::pair<int, Goods> byRoom[]{{3, {{"Wheat", 3}, {"Apple Pie", -1}}}, {2, {{"Wheat", 2}}}};
  for (const auto& [room, expected] : byRoom) {
    Site("Wheat Farm", {"Meadow"});
    SetStock({{"Fish", 1}, {"Apple Pie", 1}});
    SetRoom("Wheat", room);
    Pair("Wheat Farm", "Fish");
    Turns(5);
    // The fish was used up while the field grew, so changing the pairing now keeps its effect and
    // adds the pie's.
    Pair("Wheat Farm", "Apple Pie");
    EXPECT_EQ(Turns(), expected);
  }
}

TEST_F(ProductionTest, ProcessorsWorkOneBatchWhichPairingsEnlarge) {
  const struct {
    const char *building, *output;
    List<std::string> inputs;
  } processors[]{
      {"Sawmill", "Planks", {"Wood"}},
      {"Weaver", "Cloth", {"Wool"}},
      {"Mill", "Flour", {"Wheat"}},
      {"Jam Kitchen", "Jam", {"Wildberrys"}},
      {"Jeweller", "Jewellery", {"Gold", "Diamond"}},
      {"Bakery", "Bread", {"Flour", "Water"}},
      {"Confectionery", "Apple Pie", {"Flour", "Egg", "Apple"}},
  };
  // Potato allows up to five batches and bread up to ten, within supply and room: potato with
  // supply 7 and room 3 makes 3. Jam doubles the output of one batch. A meal is spent only if it
  // brings more than the plain batch would, so potato with supply 1 is not.
  const struct {
    std::string good;
    int supply, room, taken, made;
    bool spent;
  } cases[]{
      {"", 20, 50, 1, 1, false},      {"Potato", 20, 50, 5, 5, true}, {"Bread", 20, 50, 10, 10, true},
      {"Jam", 20, 50, 1, 2, true},    {"Potato", 7, 3, 3, 3, true},   {"Bread", 4, 50, 4, 4, true},
      {"Potato", 1, 50, 1, 1, false}, {"Jam", 20, 1, 1, 1, false},    {"Bread", 0, 50, 0, 0, false},
      {"Bread", 20, 0, 0, 0, false},
  };
  for (const auto& [building, output, inputs] : processors) {
    Site(building);
    for (const auto& [good, supply, room, taken, made, spent] : cases) {
      Goods stock{{"Potato", 3}, {"Bread", 3}, {"Jam", 3}}, expected{{output, made}};
      for (const std::string& input : inputs) {
        // Only the last ingredient is scarce. The others lie at 30, above the ten that the largest
        // case takes, so the supply alone sets the limit.
        stock[input] = input == inputs.back() ? supply : 30;
        expected[input] = -taken;
      }
      if (spent) --expected[good];
      // The compared changes list only goods whose stock moved, so entries of zero have to go.
      std::erase_if(expected, [](const auto& change) { return change.second == 0; });
      SetStock(stock);
      SetRoom(output, room);
      Pair(building, good);
      EXPECT_EQ(Turns(), expected) << building << " with " << good << ", supply " << supply << ", room "
                                   << room;
    }
  }
}

TEST_F(ProductionTest, AWholeChainRunsWithinOneTurnWhateverTheOrderOfBuilding) {
  Site("Bakery");
  Build(4, 2, "Mill");
  Build(5, 2, "Well");
  Build(6, 2, "Church");
  SetStock({{"Wheat", 1}});
  // The bakery is built first but still gets its flour, because the mill works in an earlier pass.
  // Flour and water are made and used up within the turn, so neither shows as a change.
  EXPECT_EQ(Turns(), (Goods{{"Wheat", -1}, {"Bread", 1}, {"Faith", 1}}));
}

}  // namespace
}  // namespace hearthmere
