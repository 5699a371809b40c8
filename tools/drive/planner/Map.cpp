/*
 * Describes an empty tile's surroundings as bit masks by side, and lays cards, which frees the
 * empty tiles around the card and around each bonus it collects.
 */
#include "tools/drive/planner/Map.h"

namespace hearthmere::planner {

Opening Map::OpeningAt(int tile) const {
  Opening opening;
  const auto around = Around(tile);
  for (int side = 0; side < kSideCount; ++side) {
    const Cell& neighbour = cells[around[side]];
    // The neighbour on side 1 meets this tile with its side 3, hence the half turn.
    const int road = neighbour.roads >> Turned(side, 2) & 1;
    opening.open |= (neighbour.terrain == kEmpty) << side;
    opening.roads |= road << side;
    opening.networkRoads |= (road && neighbour.bonus == Bonus::kNone) << side;
  }
  return opening;
}

std::array<Bonus, kSideCount> Map::Place(int tile, const Cell& cell) {
  const auto openAround = [&](int centre) {
    for (const int neighbour : Around(centre)) cells[neighbour].free = cells[neighbour].terrain == kEmpty;
  };
  cells[tile] = cell;
  openAround(tile);

  std::array<Bonus, kSideCount> collected{};
  const auto around = Around(tile);
  for (int side = 0; side < kSideCount; ++side) {
    Bonus& bonus = cells[around[side]].bonus;
    // A silo pays only when the card has a road towards it; other bonuses need only touch the
    // card.
    if (bonus == Bonus::kNone || (bonus == Bonus::kSilo && !(cell.roads >> side & 1))) continue;
    collected[side] = bonus;
    bonus = Bonus::kNone;
    openAround(around[side]);
  }
  return collected;
}

}  // namespace hearthmere::planner
