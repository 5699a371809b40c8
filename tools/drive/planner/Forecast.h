// Plays the economy forward as flows of goods, without a board and without dice.
#pragma once

#include "tools/drive/planner/Land.h"
#include "tools/drive/planner/Roads.h"

namespace hearthmere::planner {

/// What the player means to do for the rest of the game.
struct Plan {
  /// Takes the first such step off the list.
  void Tick(Work work);

  /// Done in this order, each as soon as it can be.
  std::vector<Work> steps;
  Pairings pairings = kNoPairings;
  /// Each good is saved until only so many turns are left.
  std::array<int, kConsumableCount> pairFrom{};
};

/// The realm from which a forecast sets out.
struct Outlook {
  const Holdings& holdings;
  const Land& land;
  const Roads& roads;
};

struct Prospect {
  /// About the logarithm of the final score.
  float worth = 0;
  int stepsBegun = 0;
};

/// How the game will end if the plan is followed.
Prospect Forecast(const Situation& situation, const LandSurveyor& surveyor, const Outlook& outlook,
                  const Plan& plan);

}  // namespace hearthmere::planner
