/*
 * Carries one plan through a game: a review improves it for the turn, then each step decided ticks
 * it.
 */
#include "tools/drive/planner/Planner.h"

#include "tools/drive/planner/PlanSearch.h"
#include "tools/drive/planner/Tuning.h"

namespace hearthmere::planner {

Pairings Planner::Review(const Situation& situation) {
  const int turnsInAll = situation.turn + situation.turnsLeft;
  const int turnsSince = situation.turn - reviewedTurn_;
  // A turn skipped or gone back, or another total, starts from an empty plan; a second review in
  // the same turn leaves the plan alone.
  if (turnsInAll != turnsInAll_ || turnsSince < 0 || turnsSince > 1) {
    plan_ = ImprovePlan(situation, {}, true, random_);
  } else if (turnsSince == 1) {
    plan_ = ImprovePlan(situation, plan_, situation.turn % kTurnsPerFreshPlan == 0, random_);
  }
  reviewedTurn_ = situation.turn;
  turnsInAll_ = turnsInAll;

  Pairings pairings = plan_.pairings;
  for (int good = 0; good < kConsumableCount; ++good) {
    // With pairFrom at 30, a good is unpaired at 50 turns left and paired from 30 on.
    if (std::min(situation.turnsLeft, kLongestView) > plan_.pairFrom[good]) pairings[good] = kNoWork;
  }
  return pairings;
}

std::optional<Choice> Planner::Decide(const Situation& situation) {
  const std::optional<Choice> choice = Choose(situation, plan_);
  if (choice && choice->TakesStep()) plan_.Tick(choice->work);
  return choice;
}

}  // namespace hearthmere::planner
