/*
 * Judges whether a card fits a tile from edge codes alone, keeping no state between calls. EdgesOf
 * looks up a kind's unturned edges and turns them, MatchSides weighs one pair of touching sides,
 * and JudgePlacement adds up the four results. On top of the sides it demands, for kinds that need
 * a road, a join to an ordinary road that does not strand the bonus roads.
 */
#include "scripts/TileAndCard/Placement.h"

#include <algorithm>

#include "scripts/Grounds.h"

namespace hearthmere {
namespace {

using edge::kGreen;
using edge::kRoad;

struct Pattern {
  std::string_view kind;
  /// North, east, south and west before any turn.
  Edges edges;
};

/// Every other kind is green all round.
constexpr Pattern kPatterns[] = {
    {ground::kRoadStraight, {kGreen, kRoad, kGreen, kRoad}},
    {ground::kRoadBend, {kRoad, kRoad, kGreen, kGreen}},
    {ground::kRoadTJunction, {kRoad, kRoad, kGreen, kRoad}},
    {ground::kRoadJunction, {kRoad, kRoad, kRoad, kRoad}},
    {ground::kBuildingLot, {kGreen, kGreen, kRoad, kGreen}},
    {ground::kBridge, {kRoad, edge::kWater, kRoad, edge::kWater}},
    {ground::kWell, {kRoad, kRoad, kRoad, kRoad}},
    {ground::kTWell, {kRoad, kRoad, kGreen, kRoad}},
    {ground::kMine, {kGreen, kGreen, kRoad, kGreen}},
};

// Each kind listed has four equal edges, green or road, so a turn would change nothing in the
// verdict. A kind missing from the list counts as turnable.
constexpr std::string_view kUnturnable[] = {ground::kWater,    ground::kForest,       ground::kMeadow,
                                            ground::kMountain, ground::kRoadJunction, ground::kShepherd,
                                            ground::kWell,     ground::kBoat};

}  // namespace

Edges EdgesOf(std::string_view kind, int rotation) {
  Edges edges{kGreen, kGreen, kGreen, kGreen};
  const auto pattern = std::ranges::find(kPatterns, kind, &Pattern::kind);
  if (pattern == std::end(kPatterns)) return edges;
  // The unturned side is read and written to where it ends up. A building lot has its road on side
  // 2 (south); after one quarter turn it lands on (2 + 1) & 3 = 3, west.
  for (int side = 0; side < kSideCount; ++side) edges[Turned(side, rotation)] = pattern->edges[side];
  return edges;
}

bool IsRoadPiece(std::string_view kind) { return kind.size() > 4 && kind.starts_with("Road"); }

bool IsRoadOrLot(std::string_view kind) {
  return IsRoadPiece(kind) || kind == ground::kBridge || kind == ground::kBuildingLot;
}

bool NeedsRoadConnection(std::string_view kind) {
  return IsRoadOrLot(kind) || kind == ground::kWell || kind == ground::kMine;
}

bool IsTurnable(std::string_view kind) { return std::ranges::count(kUnturnable, kind) == 0; }

SideMatch MatchSides(std::string_view own, std::string_view facing) {
  const bool ownRoad = own == kRoad || own == edge::kRoadBonus;
  const bool facingRoad = facing == kRoad || facing == edge::kRoadBonus;
  const int bonusEnds = (own == edge::kRoadBonus) + (facing == edge::kRoadBonus);
  // The facing end was open and is now met, so the total drops by one; the card's own end never
  // counted as open.
  if (ownRoad && facingRoad) return {true, -1, bonusEnds};
  // A road may otherwise only run into free land, where it opens a new end. Against green or water
  // it fails and changes nothing.
  if (ownRoad) return {facing == edge::kFree, facing == edge::kFree ? 1 : 0, bonusEnds};
  return {!facingRoad || own == edge::kFree, 0, bonusEnds};
}

Verdict JudgePlacement(std::string_view kind, int rotation, const Site& site) {
  const Edges own = EdgesOf(kind, rotation);
  Verdict verdict;
  bool sidesPass = true;
  bool joinsRoad = false;
  for (int side = 0; side < kSideCount; ++side) {
    const SideMatch match = MatchSides(own[side], site.facing[side]);
    sidesPass &= match.passes;
    // Meeting a bonus tile's road does not count as joining the network; that is recorded
    // separately in bonusRoadConnected.
    joinsRoad |= own[side] == kRoad && site.facing[side] == kRoad;
    verdict.bonusRoadConnected |= own[side] == kRoad && site.facing[side] == edge::kRoadBonus;
    verdict.openEndsChange += match.openEndsChange;
    verdict.bonusEndsClosed += match.bonusEndsClosed;
  }

  // A well joins the network whichever side of it is touched, so its roads are never stranded.
  const int endsLeft = site.openRoadEnds + verdict.openEndsChange;
  const int bonusEndsLeft = site.openBonusRoads - verdict.bonusEndsClosed;
  // With 2 open ends, 1 of them a bonus road, a lot that closes the ordinary end leaves 1 and 1,
  // so only the bonus road stays open and the lot is refused. Closing the very last end leaves 0
  // and is allowed.
  verdict.strandsBonusRoads =
      endsLeft == bonusEndsLeft && endsLeft != 0 && site.openBonusRoads != 0 && !site.besideBonusWell;
  verdict.fits = sidesPass && (!NeedsRoadConnection(kind) || (joinsRoad && !verdict.strandsBonusRoads));
  return verdict;
}

}  // namespace hearthmere
