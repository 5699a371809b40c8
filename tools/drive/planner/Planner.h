// The good player's mind: it keeps a plan from turn to turn and chooses by it. It knows no scene.
#pragma once

#include <random>

#include "tools/drive/planner/Choice.h"

namespace hearthmere::planner {

class Planner {
 public:
  /// Brings the plan up to date, once a turn, and tells which pairings should hold in that turn.
  Pairings Review(const Situation& situation);
  /// The move to make after the review, which is then taken as made.
  std::optional<Choice> Decide(const Situation& situation);

 private:
  Plan plan_;
  /// Its own, which leaves the game's as it is.
  std::mt19937 random_;
  int reviewedTurn_ = -1, turnsInAll_ = 0;
};

}  // namespace hearthmere::planner
