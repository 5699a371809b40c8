// The planner's copy of the board, on which it tries cards out.
#pragma once

#include <vector>

#include "scripts/TileAndCard/Placement.h"
#include "tools/drive/planner/Vocabulary.h"

namespace hearthmere::planner {

/// What a bonus tile has yet to pay out.
enum class Bonus : uint8_t { kNone, kSilo, kPond, kCliffs, kOther };

struct Cell {
  /// The outer ring is barren.
  Terrain terrain = kEmpty;
  Sides roads = 0;
  Work work = kNoWork;
  Bonus bonus = Bonus::kNone;
  /// Empty and open to cards.
  bool free = false;
};

/// How an empty tile is surrounded.
struct Opening {
  /// The sides on which a road arrives, and those of them that belong to the network.
  Sides roads = 0, networkRoads = 0;
  /// The sides with an empty neighbour.
  Sides open = 0;

  /// Whether a card with roads on those sides matches all four neighbours.
  constexpr bool Takes(Sides own) const { return (own & ~open) == roads && (own == 0 || networkRoads != 0); }
};

constexpr Sides TurnSides(Sides sides, int rotation) {
  return (sides << rotation | sides >> (kSideCount - rotation)) & 0b1111;
}

constexpr int CountSides(Sides sides) {
  return (sides & 1) + (sides >> 1 & 1) + (sides >> 2 & 1) + (sides >> 3);
}

struct Map {
  int Size() const { return static_cast<int>(cells.size()); }
  /// By Side; only for a tile inside the outer ring.
  std::array<int, kSideCount> Around(int tile) const {
    return {tile - width, tile + 1, tile + width, tile - 1};
  }
  Opening OpeningAt(int tile) const;
  /// Lays a card that the opening takes, and returns the bonuses that it collects, by Side.
  std::array<Bonus, kSideCount> Place(int tile, const Cell& cell);

  int width = 0;
  std::vector<Cell> cells;
};

}  // namespace hearthmere::planner
