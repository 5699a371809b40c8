/*
 * Sums up the road ends in one pass over the empty tiles, then spreads outwards from those that
 * the network touches. That first pass must fill the queue with tiles at distance 0, since the
 * breadth-first search starts from them. The distances then tell how far off each bonus tile is,
 * or that it is cut off.
 */
#include "tools/drive/planner/Roads.h"

#include <algorithm>

namespace hearthmere::planner {
namespace {

constexpr short kUnreached = -1;
/// By the number of roads that meet on a tile, and by the number of its open sides.
constexpr float kDebt[] = {0, 1, 1.4f, 1.6f, 1.8f};
constexpr float kSpread[] = {0, 0.45f, 0.8f, 1};
constexpr float kLotsOfMeetingEnds = 0.4f;

bool TakesAnyTurn(const Opening& opening, Sides roads) {
  for (int rotation = 0; rotation < kSideCount; ++rotation) {
    if (opening.Takes(TurnSides(roads, rotation))) return true;
  }
  return false;
}

}  // namespace

const Roads& RoadSurveyor::Survey(const Map& map) {
  roads_.sites.clear();
  // Resets every figure to its default but keeps the memory of the list for the next survey.
  roads_ = {.sites = std::move(roads_.sites)};
  queue_.clear();
  distance_.assign(map.cells.size(), kUnreached);

  bool landFits = false;
  for (int tile = 0; tile < map.Size(); ++tile) {
    if (map.cells[tile].terrain != kEmpty) continue;
    const Opening opening = map.OpeningAt(tile);
    if (opening.roads) {
      NoteOpening(tile, opening);
    } else {
      landFits |= map.cells[tile].free;
    }
  }
  // The kinds before kStraightCard have no roads, so one free tile that no road enters suits them
  // all.
  for (int card = 0; card < kStraightCard; ++card) roads_.fits[card] = landFits;
  MeasureDistances(map);
  return roads_;
}

void RoadSurveyor::NoteOpening(int tile, const Opening& opening) {
  const int arriving = CountSides(opening.roads), ofNetwork = CountSides(opening.networkRoads);
  roads_.networkEnds += ofNetwork;
  roads_.bonusEnds += arriving - ofNetwork;
  // Ends of bonus tiles alone are counted, but must not seed the search, which measures from the
  // network.
  if (ofNetwork == 0) return;

  distance_[tile] = 0;
  queue_.push_back(tile);
  roads_.debt += kDebt[arriving];
  roads_.spread += kSpread[CountSides(opening.open)];
  // A lot card has a single road, so a tile where ends meet counts 0.4 while a side is open, and
  // nothing after that.
  roads_.lots += arriving == 1 ? 1 : opening.open ? kLotsOfMeetingEnds : 0;
  if (arriving == 1) roads_.sites.push_back(tile);
  for (int card = kStraightCard; card < kCardCount; ++card) {
    roads_.fits[card] = roads_.fits[card] || TakesAnyTurn(opening, kCards[card].roads);
  }
}

void RoadSurveyor::MeasureDistances(const Map& map) {
  // Goes by index because the queue grows meanwhile; nearer tiles come first, so a tile's first
  // distance is its shortest.
  for (size_t next = 0; next < queue_.size(); ++next) {
    for (const int neighbour : map.Around(queue_[next])) {
      if (map.cells[neighbour].terrain != kEmpty || distance_[neighbour] != kUnreached) continue;
      distance_[neighbour] = static_cast<short>(distance_[queue_[next]] + 1);
      queue_.push_back(neighbour);
    }
  }
  roads_.room = static_cast<int>(queue_.size());

  for (int tile = 0; tile < map.Size() && roads_.bonusEnds > 0; ++tile) {
    const Cell& cell = map.cells[tile];
    if (cell.bonus == Bonus::kNone || !cell.roads) continue;
    // Reaching one end of a well brings the others into the network.
    int nearest = map.Size();
    const auto around = map.Around(tile);
    for (int side = 0; side < kSideCount; ++side) {
      if (cell.roads >> side & 1 && distance_[around[side]] != kUnreached) {
        nearest = std::min<int>(nearest, distance_[around[side]]);
      }
    }
    // No distance can be as large as the number of tiles, so this value means that no road side
    // was reached.
    if (nearest == map.Size()) {
      ++roads_.cutOff;
    } else {
      roads_.bonusDistance += nearest + 1;
      // The tile at distance 0 is in the debt already. A well with four roads and a nearest
      // distance of 2 adds 2 tiles and its 3 other ends, 5 in all.
      roads_.debt += static_cast<float>(nearest + CountSides(cell.roads) - 1);
    }
  }
}

}  // namespace hearthmere::planner
