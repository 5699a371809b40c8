// Decides the moves that the driver's player makes, and lists those that the rules allow.
#include "tools/drive/Strategy.h"

#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/InfoPanel_script.h"
#include "scripts/Economy/ShopPriceTag_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

int Stock(const std::string& good) { return Hub::InventoryAndStatistics->GetInventoryCount(good); }

/// Whether a tile beside this one is the only way on for some road.
bool CrowdsARoadEnd(const Tile_script& tile) {
  // The neighbour is dereferenced unchecked, so a tile passed in must have one on each side.
  for (int side = 0; side < kSideCount; ++side) {
    const Tile_script& neighbour = *tile.Neighbour(side);
    if (neighbour.Content == state::kFree && Contains(neighbour.FacingEdges(), edge::kRoad)) return true;
  }
  return false;
}

/// Keeps the moves that least endanger the roads: it leaves them room, and later on it closes them.
void KeepSafest(List<Move>& moves) {
  // The closing phase starts once the turns taken reach half of those left: with 10 taken and 20
  // left, 2 * 10 >= 20 holds.
  const bool closing = 2 * Hub::GameScript->TurnsCounter >= Hub::BoardScript->TurnsLeft();
  const int openRoadEnds = Hub::BoardScript->OpenRoadEnds();
  // The map sorts by risk, so its first entry holds the least risky moves, with all their ties.
  std::map<int, List<Move>> byRisk;
  for (const Move& move : moves) {
    const Site site = Hub::BoardScript->SiteAt(move.tile, openRoadEnds);
    const int opened = JudgePlacement(move.card->GroundString, move.rotation, site).openEndsChange;
    // With two ends open, a move that changes them by -2 would leave none.
    const bool closesEarly = !closing && opened < 0 && openRoadEnds + opened == 0;
    const bool crowds =
        !NeedsRoadConnection(move.card->GroundString) && CrowdsARoadEnd(*Hub::Tiles[move.tile]);
    // Before the closing phase the change in open ends is ignored, and crowding (2) is preferred
    // to closing the network early (3). In the closing phase, a move that removes two ends but
    // crowds a road scores -2 + 2 = 0, level with a harmless one.
    byRisk[(closing ? opened : 0) + (crowds ? 2 : 0) + (closesEarly ? 3 : 0)].push_back(move);
  }
  // This needs at least one move, which PlaceOneOf makes sure of.
  moves = byRisk.begin()->second;
}

}  // namespace

List<Move> Placements(Card_script& card) {
  List<Move> moves;
  for (const auto& tile : Hub::Tiles) {
    if (tile->Content != state::kFree) continue;
    const Site site = Hub::BoardScript->SiteAt(tile->MyInt);
    for (int rotation = 0; rotation < kSideCount; ++rotation) {
      // A card that cannot be turned is judged at its present rotation alone.
      const bool reachable = rotation == card.RotationInt || IsTurnable(card.GroundString);
      if (reachable && JudgePlacement(card.GroundString, rotation, site).fits) {
        moves.push_back({.card = card, .tile = tile->MyInt, .rotation = rotation});
      }
    }
  }
  return moves;
}

List<Ref<Card_script>> TreasuryCards() {
  Hub::TreasuryScript->Fill();
  List<Ref<Card_script>> cards = Hub::TreasuryScript->CardList;
  // Empty places are dropped here too, so callers may dereference what they get.
  std::erase_if(cards, [](const auto& card) { return !card || !card->MyPriceTag->available; });
  return cards;
}

List<std::string> AffordableBuildings(const Card_script& lot) {
  // When the lot is paid for in the same good, the stock must cover both: a lot at 3 and a
  // building at 4 need 7.
  const auto tooDear = [&](const Cost& cost) {
    const bool paysForLot = lot.isShopCardToBuy && lot.MyPriceTag->ContentA == cost.good;
    return Stock(cost.good) < cost.amount + (paysForLot ? lot.MyPriceTag->CostA : 0);
  };
  List<std::string> buildings = Game_script::LoadedInfo().UnlockedBuildings;
  std::erase_if(buildings, [&](const auto& name) {
    return std::ranges::any_of(InfoPanel_script::CostsOf(name), tooDear);
  });
  return buildings;
}

// The remainder picks the index, so the list must not be empty.
template <class T>
T AimlessStrategy::AnyOf(const List<T>& choices) {
  return choices[static_cast<int>(random_() % choices.size())];
}

std::optional<Move> AimlessStrategy::NextMove() {
  const List<Ref<Card_script>>& hand = Hub::CardHolderScript->AllCards;
  if (const auto move = PlaceOneOf(hand)) return move;
  if (const auto move = PlaceOneOf(TreasuryCards())) return move;
  // This is reached when neither the hand nor the treasury has a placement, so no faith is spent
  // while one exists.
  if (Hub::GameScript->churchActive && Stock(good::kFaith) >= BibleMenu_script::kRedrawPrice) {
    return Move{.action = Move::kRedraw, .card = AnyOf(hand)};
  }
  if (Hub::GameScript->roadNetworkClosed) return Move{.action = Move::kAutoComplete};
  return std::nullopt;
}

// The moves of all the cards are pooled before the risk is judged, so a card with many safe
// placements is likelier to be drawn.
std::optional<Move> AimlessStrategy::PlaceOneOf(const List<Ref<Card_script>>& cards) {
  List<Move> moves;
  for (const auto& card : cards) moves.Append(Placements(*card));
  if (moves.empty()) return std::nullopt;
  KeepSafest(moves);

  Move move = AnyOf(moves);
  // If no building can be paid for, the name stays empty and the lot is laid bare.
  if (move.card->GroundString == ground::kBuildingLot) {
    if (const auto buildings = AffordableBuildings(*move.card); !buildings.empty())
      move.building = AnyOf(buildings);
  }
  return move;
}

}  // namespace hearthmere
