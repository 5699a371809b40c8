// The edge table and the rule by which a card fits, free of any scene.
#pragma once

#include <array>
#include <string_view>

namespace hearthmere {

enum Side { kNorthSide, kEastSide, kSouthSide, kWestSide, kSideCount };

/// Where a side ends up after that many quarter turns clockwise.
constexpr int Turned(int side, int quarterTurns) { return (side + quarterTurns) & 3; }

/// The edge codes of a tile, by Side.
using Edges = std::array<std::string_view, kSideCount>;

/// The edges of a ground kind after that many quarter turns clockwise.
Edges EdgesOf(std::string_view kind, int rotation);
/// Whether the kind is one of the four road pieces.
bool IsRoadPiece(std::string_view kind);
/// Whether the kind is a road piece, a bridge or a building lot.
bool IsRoadOrLot(std::string_view kind);
/// Whether a card of the kind must join a placed road.
bool NeedsRoadConnection(std::string_view kind);
/// Whether the marker offers to turn a card of the kind.
bool IsTurnable(std::string_view kind);

/// What comes of laying one side against another.
struct SideMatch {
  bool passes = false;
  /// 1 for a road end that opens, -1 for one that closes.
  int openEndsChange = 0;
  int bonusEndsClosed = 0;
};

SideMatch MatchSides(std::string_view own, std::string_view facing);

/// All that the rule needs to know of a free tile and its board.
struct Site {
  /// The sides that the four neighbours turn toward the tile.
  Edges facing;
  /// The open road ends of the whole board, and how many of them belong to bonus tiles.
  int openRoadEnds = 0;
  int openBonusRoads = 0;
  /// Whether the first bonus tile among the neighbours is a well.
  bool besideBonusWell = false;
};

struct Verdict {
  bool fits = false;
  /// A road of the card meets a bonus tile's road end.
  bool bonusRoadConnected = false;
  /// The card would leave only the roads of bonus tiles open, out of the network's reach.
  bool strandsBonusRoads = false;
  int openEndsChange = 0;
  int bonusEndsClosed = 0;
};

Verdict JudgePlacement(std::string_view kind, int rotation, const Site& site);

}  // namespace hearthmere
