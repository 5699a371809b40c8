// Weighs every card on every tile by the forecast and by the state in which it leaves the roads.
#pragma once

#include <optional>

#include "tools/drive/planner/Forecast.h"

namespace hearthmere::planner {

struct Choice {
  enum Source { kHeld, kFree, kBought, kRedrawn };

  /// Whether it does what a plan may have had to pay for; a dealt junction is a gift on top.
  bool TakesStep() const { return card == kLotCard || source != kHeld; }

  /// kRedrawn trades a held card in and places nothing.
  Source source = kHeld;
  Card card = kNoCard;
  int tile = 0;
  /// The sides that the card's roads are turned to.
  Sides roads = 0;
  Work work = kNoWork;
};

/// Nothing when no card fits and none can be traded in.
std::optional<Choice> Choose(const Situation& situation, const Plan& plan);

}  // namespace hearthmere::planner
