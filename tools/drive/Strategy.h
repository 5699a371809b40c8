// Decides the moves that the driver's player makes, and lists those that the rules allow.
#pragma once

#include <random>

#include "scripts/Prelude.h"

namespace hearthmere {

class Card_script;

struct Move {
  enum Action {
    /// Lays the card on the tile at that rotation.
    kPlace,
    /// Trades the held card for another in the bible menu.
    kRedraw,
    /// Has the building consume the good, in the regency menu.
    kPair,
    /// Has the rest of the map filled, once the roads are closed.
    kAutoComplete,
  };

  Action action = kPlace;
  /// A held card, or one that lies in the treasury.
  Ref<Card_script> card = {};
  int tile = 0;
  int rotation = 0;
  /// What to put on a building lot, or what to pair the good with; "" for nothing.
  std::string building = {};
  std::string good = {};
};

class Strategy {
 public:
  virtual ~Strategy() = default;
  /// Asked between two turns, with three cards dealt and nothing open. Nothing means that it is stuck.
  virtual std::optional<Move> NextMove() = 0;
};

/// Plays any held card that fits, and turns to the treasury, the bible and auto-complete only when none
/// does. All it minds is its roads, which it keeps open for a third of the map and then closes.
class AimlessStrategy : public Strategy {
 public:
  /// Draws from a source of its own, which leaves the game's as it is.
  explicit AimlessStrategy(unsigned seed = 1) : random_(seed) {}
  std::optional<Move> NextMove() override;

 private:
  std::optional<Move> PlaceOneOf(const List<Ref<Card_script>>& cards);
  template <class T>
  T AnyOf(const List<T>& choices);

  std::mt19937 random_;
};

/// Every tile and rotation at which the card shows green.
List<Move> Placements(Card_script& card);
/// The treasury's cards that are free or can be paid for, as opening it would show them.
List<Ref<Card_script>> TreasuryCards();
/// The level's buildings that the stock pays for, together with the lot if that has a price.
List<std::string> AffordableBuildings(const Card_script& lot);

}  // namespace hearthmere
