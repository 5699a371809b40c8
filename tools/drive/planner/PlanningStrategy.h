// The good player: shows the game to the planner and turns its answers into moves.
#pragma once

#include "tools/drive/Strategy.h"
#include "tools/drive/planner/Planner.h"

namespace hearthmere {

/// Plays for the highest score that it can reach safely, whatever the level's thresholds are.
class PlanningStrategy : public Strategy {
 public:
  std::optional<Move> NextMove() override;

 private:
  planner::Planner planner_;
};

}  // namespace hearthmere
