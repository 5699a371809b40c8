/*
 * Tests the placement rules as plain functions, without launching a game. EdgesOf turns a kind and
 * a rotation into four sides, and JudgePlacement compares a card with the sides around a cell and
 * the road ends open on the board. Sides writes both as four letters, so the tables can be read as
 * small maps.
 */
#include "scripts/TileAndCard/Placement.h"

#include "tests/support/GameTest.h"

namespace hearthmere {
namespace {

using namespace ground;

/// North, east, south, west: r road, g green, w water, b a bonus tile's road end, . free, # the map's edge.
Edges Sides(std::string_view letters) {
  // The letters must be four of these keys: at() throws for an unknown one, but a shorter text
  // would be read past its end.
  const std::map<char, std::string_view> codes{{'r', edge::kRoad},  {'g', edge::kGreen},
                                               {'w', edge::kWater}, {'b', edge::kRoadBonus},
                                               {'.', edge::kFree},  {'#', ""}};
  return {codes.at(letters[0]), codes.at(letters[1]), codes.at(letters[2]), codes.at(letters[3])};
}

TEST(PlacementTest, EdgesTurnClockwiseWithTheirTile) {
  // A quarter turn moves the last letter to the front: the bend's rrgg becomes grrg.
  const std::tuple<const char*, int, const char*> cases[] = {
      {kRoadStraight, 1, "rgrg"},  {kRoadBend, 0, "rrgg"},     {kRoadBend, 1, "grrg"},
      {kRoadTJunction, 3, "rgrr"}, {kBuildingLot, 2, "rggg"},  {kBridge, 1, "wrwr"},
      {kMine, 1, "gggr"},          {kWell, 3, "rrrr"},         {kTWell, 0, "rrgr"},
      {kCliffs, 0, "gggg"},        {"FieldWheat02", 3, "gggg"}};
  for (const auto& [kind, rotation, sides] : cases) {
    EXPECT_EQ(EdgesOf(kind, rotation), Sides(sides)) << kind << " turned " << rotation;
  }
}

TEST(PlacementTest, ACardFitsWhereItsSidesMatchAndItsRoadsJoinTheNetwork) {
  struct Case {
    const char* what;
    const char* kind;
    // After the sides comes the number of open road ends on the board, then how many of those are
    // bonus ends, then whether a bonus well is adjacent.
    Site site;
    bool fits;
  };
  // A move may close all roads but may not leave only bonus ends. A lot with 3 open ends, 1 of
  // them bonus, uses one ordinary end and leaves 2, one still ordinary, so it fits. With 2 and 1,
  // only the bonus end would remain, so it is refused. Beside a bonus well, a link also opens up
  // the well's other ends.
  const Case cases[] = {
      {"land beside land and water", kMeadow, {Sides("gw.#"), 1}, true},
      {"land on a road end", kWater, {Sides("r..."), 1}, false},
      {"land on a bonus road end", kMeadow, {Sides("gb.."), 2, 1}, false},
      {"a road that goes on", kRoadStraight, {Sides(".rg."), 1}, true},
      {"a road that joins nothing", kRoadStraight, {Sides("g..."), 1}, false},
      {"a road into the green", kRoadStraight, {Sides(".r.g"), 1}, false},
      {"a road into the water beside a bridge", kRoadStraight, {Sides(".r.w"), 1}, false},
      {"a road off the map", kRoadStraight, {Sides(".r.#"), 1}, false},
      {"a bridge between meadows", kBridge, {Sides("rg.g"), 1}, true},
      {"a mine without a road", kMine, {Sides("g..."), 1}, false},
      {"a well without a road", kWell, {Sides("...."), 1}, false},
      {"a road that joins only a bonus road", kRoadStraight, {Sides(".b.."), 2, 1}, false},
      {"a road that links a bonus road and closes all", kRoadStraight, {Sides(".b.r"), 2, 1}, true},
      {"a lot on the last road end", kBuildingLot, {Sides("..r."), 1}, true},
      {"a lot that strands a bonus road", kBuildingLot, {Sides("..r."), 2, 1}, false},
      {"a link that strands another bonus road", kRoadStraight, {Sides(".b.r"), 3, 2}, false},
      {"the same beside a bonus well", kRoadStraight, {Sides(".b.r"), 5, 4, true}, true},
      {"a lot that leaves another road open", kBuildingLot, {Sides("..r."), 3, 1}, true},
  };
  // The cards are unturned here: the straight road runs east to west, and the lot and the mine
  // have their road to the south.
  for (const Case& c : cases) EXPECT_EQ(JudgePlacement(c.kind, 0, c.site).fits, c.fits) << c.what;
}

}  // namespace
}  // namespace hearthmere
