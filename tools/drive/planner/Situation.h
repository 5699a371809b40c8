// All that a person can know between two turns. The planner is told nothing else.
#pragma once

#include <algorithm>

#include "tools/drive/planner/Map.h"

namespace hearthmere::planner {

struct Price {
  Good good = kNoGood;
  float amount = 0;
};

/// The consumer of each good that can be paired, or kNoWork.
using Pairings = std::array<Work, kConsumableCount>;
inline constexpr Pairings kNoPairings{kNoWork, kNoWork, kNoWork, kNoWork, kNoWork, kNoWork};

/// What holds for a whole game.
struct Rules {
  enum Goal { kHoard, kBestTurn, kPoints };

  Goal goal = kPoints;
  Good target = kNoGood;
  PerGood<float> points{};
  /// The buildings that the level has, and their costs.
  PerWork<bool> buildable{};
  PerWork<std::array<Price, 3>> costs{};
  /// The works that each good may be paired with.
  std::array<std::vector<Work>, kConsumableCount> consumers;
};

/// What a move spends and adds to, besides the board.
struct Holdings {
  bool CanPay(const Price& price) const { return price.good == kNoGood || stock[price.good] >= price.amount; }
  void Pay(const Price& price) {
    if (price.good != kNoGood) stock[price.good] -= price.amount;
  }
  bool CanBuy(Card card) const { return prices[card].good != kNoGood && CanPay(prices[card]); }
  void Buy(Card card) {
    Pay(prices[card]);
    prices[card].amount *= 2;
  }
  bool CanBuild(const Rules& rules, Work work) const {
    return rules.buildable[work] &&
           std::ranges::all_of(rules.costs[work], [&](const Price& cost) { return CanPay(cost); });
  }
  /// Adds the storage that comes with the work.
  void MakeRoomFor(Work work) {
    constexpr float kProducerRoom = 10;
    if (kWorks[work].output != kNoGood) capacity[kWorks[work].output] += kProducerRoom;
    if (work != kStorehouse) return;
    for (float& room : capacity) room += kStoreRoom;
  }

  /// What a storehouse or a silo holds.
  static constexpr float kStoreRoom = 500;

  PerGood<float> stock{}, capacity{};
  /// The treasury's prices, without a good for a card that it does not sell.
  PerCard<Price> prices{};
  PerCard<int> freeCards{};
  std::array<Card, 3> hand{};
};

/// Fields that wait for room in the store.
struct StandingCrop {
  float fields = 0, yield = 0;
};

struct Situation {
  Rules rules;
  Map map;
  Holdings holdings;
  Pairings pairings = kNoPairings;
  /// Potatoes and wheat.
  std::array<StandingCrop, 2> crops{};
  /// The share of each kind among the cards dealt.
  PerCard<float> deck{};
  int turn = 0, turnsLeft = 0;
  float score = 0;
  bool canRedraw = false;
};

}  // namespace hearthmere::planner
