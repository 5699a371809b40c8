/*
 * Plays out the rest of the game in averages, with fractions of cards, buildings and goods, and
 * sums it up as a logarithmic worth. After the turn being weighed, time passes in strides, each of
 * which first builds along the plan and then produces. Building uses up road ends, lot cards and
 * stock, while producing refills the stock that pays for later steps. The turns left drop at the
 * end of producing, so the building of a stride must come before it.
 */
#include "tools/drive/planner/Forecast.h"

#include <cmath>

#include "tools/drive/planner/Tuning.h"

namespace hearthmere::planner {
namespace {

constexpr int kMostStrides = 12;
constexpr float kTurnsPerCrop = 5;
constexpr float kDiamondsPerMine = 9;

/// What a paired good adds in a turn, and how much of it that takes.
struct Boost {
  float extra = 0, uses = 0;
};

// Extra is per turn. Two basic buildings with a joint yield of 1.5 gain 3 * 1.5 = 4.5 from bread
// and eat 2. Outside processing, jam makes up for failed tries: 3 tries that yield 2 leave 1 to
// gain.
Boost BoostOf(Trade trade, Good good, const Output& output) {
  const auto [count, yield, tries] = output;
  switch (good) {
    case kPotato:
      return {trade == Trade::kBasic ? yield : 4 * count, count};
    case kBread:
      return {trade == Trade::kBasic ? 3 * yield : 9 * count, count};
    case kFish:
      return {yield, yield};
    case kLobster:
      return {3 * yield, yield};
    case kJam:
      return trade == Trade::kProcessing ? Boost{count, count}
                                         : Boost{tries - yield, std::min(count, tries - yield)};
    default:
      return {yield, trade == Trade::kFarming ? std::min(count, yield) : yield};
  }
}

/// The landscape on which a work's yield depends.
Terrain LandscapeOf(Work work) {
  // The works named here are settled before the site is looked up. A result of kEmpty tells
  // Advance that no landscape limits the work.
  if (work == kFlock || work == kPotatoFarm || work == kWheatFarm) return kGrass;
  const building::Site site = SiteOf(work);
  if (work == kWoodcutter || site == building::Site::kOrchards) return kTrees;
  if (work == kBoat || work == kFisherman || site == building::Site::kGoldShore) return kLake;
  return work == kStonemason ? kRock : kEmpty;
}

class Future {
 public:
  // Holdings, land and crops are copied because the run spends them; the situation, surveyor and
  // plan are references and must outlive it.
  Future(const Situation& situation, const LandSurveyor& surveyor, const Outlook& outlook, const Plan& plan)
      : situation_(situation),
        rules_(situation.rules),
        surveyor_(surveyor),
        plan_(plan),
        holdings_(outlook.holdings),
        land_(outlook.land),
        crops_(situation.crops),
        turnsLeft_(static_cast<float>(std::min(situation.turnsLeft, kLongestView))) {
    const Roads& roads = outlook.roads;
    // With open ends, the network closes when its room is used up or when closing is due, but no
    // sooner than two turns from now. If it would last 30 of 40 turns, it closes with 10 left.
    // Without ends the closing time keeps its default, and no stride counts as open.
    if (roads.networkEnds > 0) {
      const float lastsFor =
          std::min(turnsLeft_ - kTurnsToClose, static_cast<float>(roads.room) * kTurnsPerRoom);
      closingTime_ = std::min(turnsLeft_ - 2, turnsLeft_ - lastsFor);
      ends_ = roads.lots - kEndsInReserve;
    }
    lotCards_ = kTrustInHeldLot * static_cast<float>(std::ranges::count(holdings_.hand, kLotCard));
    spareLots_ = static_cast<float>(holdings_.freeCards[kLotCard]);
    // What was already mined no longer lies in the ground: 10 pieces of jewellery take 7 diamonds
    // off.
    land_.diamonds -= holdings_.stock[kDiamond] + holdings_.stock[kJewellery] * 0.7f;
  }

  Prospect Run() {
    // The first turn is the one whose card is being weighed. A best turn cannot be told from averages.
    const int turns = static_cast<int>(turnsLeft_) - 1;
    // With 30 turns left, 29 remain after the first and are split into 12 strides of about 2.4
    // turns. For the best turn each stride is a single turn.
    const int strides = rules_.goal == Rules::kBestTurn ? turns : std::min(turns, kMostStrides);
    // The target is compared with the stock before the choice was paid for, so its cost lowers the
    // gain of this turn.
    Produce(1, rules_.target == kNoGood ? 0 : situation_.holdings.stock[rules_.target]);
    for (int stride = 0; stride < strides; ++stride) {
      const float length = static_cast<float>(turns) / static_cast<float>(strides);
      const float before = rules_.target == kNoGood ? 0 : holdings_.stock[rules_.target];
      Build(length);
      Produce(length, before);
    }
    // A step under way counts as begun: three finished and a share left of the fourth give 4.
    return {Worth(), static_cast<int>(next_) + (left_ > 0)};
  }

 private:
  float Worth() const {
    // The added 100 keeps the logarithm defined at a score of zero.
    if (rules_.goal == Rules::kPoints) return std::log(situation_.score + points_ + 100);
    // Stock above the capacity counts as far as it was there at the start: with room for 20 and 25
    // in stock, a forecast of 30 is cut to 25.
    const float limit = std::max(holdings_.capacity[rules_.target], situation_.holdings.stock[rules_.target]);
    const float score = rules_.goal == Rules::kHoard ? std::min(holdings_.stock[rules_.target], limit)
                                                     : std::max(situation_.score, bestTurn_);
    // A thriving realm is likelier to do what was planned, and to do more.
    return std::log(score + 3) + kWorthOfPoints * std::log(points_ + 300);
  }

  // ---- Following the plan

  void Build(float length) {
    // The part of this stride before the network closes: with 12 turns left, closing at 10 and a
    // length of 3, it is 2.
    const float open = std::clamp(turnsLeft_ - closingTime_, 0.0f, length);
    // What is built counts for the whole stride, so only the cards dealt by its middle are.
    const float dealing = (lastOpen_ + open) / 2;
    // Half of the last stride's open time and half of this one's were taken as dealing time, so 3
    // and 2 give 2.5 turns of cards.
    lastOpen_ = open;
    ends_ += dealing * kEndsPerTurn;
    // The reserve of road ends is released once, in the stride in which the network closes.
    if (open > 0 && turnsLeft_ - length <= closingTime_) ends_ += kEndsInReserve;
    const float spent = std::min(spareLots_, dealing * kFreeLotsPerTurn);
    spareLots_ -= spent;
    // No more than two unused lot cards carry over from the strides before.
    lotCards_ = std::min(lotCards_, 2.0f) + dealing * kLotsPerTurn + spent;
    // Setting the silos to zero makes this room count once.
    if (land_.silos > 0 && turnsLeft_ <= closingTime_ + kTurnsToClose) {
      holdings_.capacity[kWheat] += Holdings::kStoreRoom;
      land_.silos = 0;
    }

    // The steps are taken strictly in order, so one that cannot be paid for holds up all that
    // follow.
    for (float time = length; next_ < plan_.steps.size() && time > 0;) {
      const Work work = plan_.steps[next_];
      const Card card = kWorks[work].card;
      // Once the network is closed, a card with roads can no longer be laid. Its step is dropped,
      // even if part of it was already built.
      if (kCards[card].roads && open == 0) {
        ++next_;
        left_ = 0;
        continue;
      }
      // A lot comes bit by bit, so that a small change to the roads makes a small change to the score.
      float share = std::min(left_ > 0 ? left_ : 1, time);
      if (card == kLotCard) share = std::min({share, ends_, lotCards_});
      if (card == kMineCard) share = std::min(share, ends_);
      // Begin is called when no step is under way, so each step is paid for once, and not before
      // there is enough to build a share of it.
      if (share < 0.01f || (left_ == 0 && !Begin(work))) break;
      Advance(work, share);
      time -= share;
    }
  }

  // The whole price is taken at the start, though the step is then built in shares. A free card is
  // used before one is bought.
  bool Begin(Work work) {
    const Card card = kWorks[work].card;
    if (card == kLotCard) {
      if (!holdings_.CanBuild(rules_, work)) return false;
      for (const Price& cost : rules_.costs[work]) holdings_.Pay(cost);
    } else if (holdings_.freeCards[card] > 0) {
      --holdings_.freeCards[card];
    } else {
      if (!holdings_.CanBuy(card)) return false;
      holdings_.Buy(card);
    }
    left_ = 1;
    return true;
  }

  void Advance(Work work, float share) {
    const WorkKind& kind = kWorks[work];
    if (kind.card == kLotCard) lotCards_ -= share;
    if (const Sides roads = kCards[kind.card].roads) {
      // A road card takes one end and opens one for each further side: a bend changes nothing, a
      // fork adds one, a dead end removes one. Gains are discounted, losses count in full.
      const auto change = static_cast<float>(CountSides(roads) - 2);
      ends_ += share * (change > 0 ? change * kUsableEnds : change);
    }
    if (work == kMine) land_.diamonds += share * kDiamondsPerMine;
    if (work < kProducerCount) {
      const Terrain landscape = LandscapeOf(work);
      float site = landscape == kEmpty ? 1 : kSiteWithoutHope + kSitePerHope * surveyor_.Hope(landscape);
      if (work == kOrchard) {
        static const Work pickers = WorkOn(building::Site::kOrchards);
        // An orchard is worth as much as there are pickers for it: one picker and one orchard
        // already there give 1 / 1.5, about 0.67.
        site = std::min(1.0f, land_.outputs[pickers].count / (1 + land_.outputs[work].count / 2));
      }
      // A new field has to ripen first: with 20 turns left the farm counts for 1 - 5 / 20 = 0.75,
      // and with five or fewer for nothing.
      if (kind.trade == Trade::kFarming) site *= std::max(0.0f, 1 - kTurnsPerCrop / turnsLeft_);
      Output& output = land_.outputs[work];
      output.count += share;
      output.yield += share * site * kind.usualYield;
      // Tries grow by at least as much as the yield, so the difference that BoostOf takes for jam
      // does not turn negative.
      output.tries += share * std::max(site * kind.usualYield,
                                       (kind.site == building::Site::kOrchards ? site : 1) * kind.usualTries);
      holdings_.capacity[kind.output] += 10 * share;
    }
    left_ -= share;
    // A remainder this small is rounding, so the step counts as finished. A storehouse gives its
    // room at this point and not share by share.
    if (left_ > 0.01f) return;
    if (work == kStorehouse) holdings_.MakeRoomFor(work);
    left_ = 0;
    ++next_;
  }

  // ---- Producing

  void Produce(float length, float targetBefore) {
    std::array<Good, kProducerCount> diet;
    diet.fill(kNoGood);
    for (int good = 0; good < kConsumableCount; ++good) {
      // The middle of the stride decides: with 10 turns left and a length of 2, a pairing from 10
      // is due, as 9 < 10. If two goods are due at one work, the later one replaces the earlier.
      const bool due = turnsLeft_ - length / 2 < static_cast<float>(plan_.pairFrom[good]);
      if (plan_.pairings[good] != kNoWork && due) diet[plan_.pairings[good]] = static_cast<Good>(good);
    }
    // What is used up within a stride makes room again within it.
    const float refill = (length - 1) / lastLength_;
    // If 6 were used in the last stride of 2 turns, a stride of 2 gets (2 - 1) / 2 of that, 3, as
    // extra room. A single turn gets none.
    for (int good = 0; good < kGoodCount; ++good) freed_[good] = used_[good] * refill;
    used_ = {};
    // The works run in their numbered order and share one stock, so a later one can use what an
    // earlier one made in the same stride.
    for (int work = 0; work < kProducerCount; ++work) {
      if (land_.outputs[work].yield > 0) Make(static_cast<Work>(work), diet[work], length);
    }
    // The stock before was read ahead of Build, so what was spent on building lowers the gain.
    if (rules_.goal == Rules::kBestTurn)
      bestTurn_ = std::max(bestTurn_, holdings_.stock[rules_.target] - targetBefore);
    turnsLeft_ -= length;
    lastLength_ = length;
  }

  void Make(Work work, Good paired, float length) {
    const WorkKind& kind = kWorks[work];
    const Output& output = land_.outputs[work];
    const float room = holdings_.capacity[kind.output] - holdings_.stock[kind.output] + freed_[kind.output];
    // Farms branch off before the test for room, because their crops go on ripening while the
    // store is full.
    if (kind.trade == Trade::kFarming) return Farm(work, paired, length, room);
    if (room <= 0) return;

    float supply = work == kMine ? std::max(0.0f, land_.diamonds) : room;
    if (const building::Record* record = building::Find(kind.name)) {
      // Lowers the supply to what the stock of inputs allows.
      supply = building::Makeable(
          *record, supply, [this](std::string_view input) { return holdings_.stock[GoodNamed(input)]; });
    }
    const float plain = std::min({output.yield * length, supply, room});
    float extra = 0;
    // Jam and pie make more of the same input; potatoes and bread only work through it faster.
    const bool stretches = paired == kJam || paired == kApplePie;
    if (paired != kNoGood && plain > 0) {
      const Boost boost = BoostOf(kind.trade, paired, output);
      // A stretching good multiplies what is really made, so it shrinks with the plain output. The
      // others need inputs beyond the plain output, hence supply - plain.
      const float most = stretches ? std::min(boost.extra * plain / output.yield, room - plain)
                                   : std::min({boost.extra * length, supply - plain, room - plain});
      // A batch that is cut short still costs its meal.
      const float meals =
          stretches ? most * boost.uses / std::max(boost.extra, 0.01f) : std::min(most, boost.uses * length);
      // If the stock holds a quarter of the meals, a quarter of the extra is made.
      if (meals > 0) extra = most * Use(paired, meals) / meals;
    }
    for (const Good input : kind.inputs) {
      if (input != kNoGood) Use(input, stretches ? plain : plain + extra);
    }
    if (work == kMine) land_.diamonds -= plain;
    Store(kind.output, plain + extra);
  }

  /// Fields are manured when they are sown, and ripe ones wait while the store is full.
  void Farm(Work work, Good paired, float length, float room) {
    const Output& output = land_.outputs[work];
    StandingCrop& crop = crops_[work - kPotatoFarm];
    // A farm has five turns' worth of fields, so a yield of 1 stands for 5.
    const float fields = output.yield * kTurnsPerCrop;
    // No more ripens than there are empty fields: with 4 of 5 standing, two turns at a yield of 1
    // add 1.
    const float ripened = std::clamp(fields - crop.fields, 0.0f, output.yield * length);
    crop.fields += ripened;
    crop.yield += ripened;
    // Feeding raises the newly ripened part alone, by 1 for each fish and 3 for each lobster. With
    // four turns or fewer left, nothing more is fed.
    if ((paired == kFish || paired == kLobster) && turnsLeft_ > kTurnsPerCrop - 1) {
      crop.yield += Use(paired, ripened) * (paired == kFish ? 1 : 3);
    }
    if (room <= 0 || crop.yield <= 0) return;

    // A yield of 10 and room for 4 reap 0.4 of the crop; the other 0.6 stays standing.
    const float reaped = std::min(1.0f, room / crop.yield);
    float harvest = crop.yield * reaped;
    if (paired == kApplePie) {
      // Each farm takes at most one pie a turn, and no more than the fields reaped. Enough pies
      // double the harvest, half of them make it 1.5 times as large.
      const float pies = std::min(output.count * length, crop.fields * reaped);
      harvest = std::min(room, harvest * (1 + Use(paired, pies) / pies));
    }
    crop = {crop.fields * (1 - reaped), crop.yield * (1 - reaped)};
    Store(kWorks[work].output, harvest);
  }

  /// Takes up to that much, and tells how much there was.
  float Use(Good good, float amount) {
    // The cap keeps the stock from going below zero. The amount is also noted for the room that
    // the next stride regains.
    amount = std::min(amount, holdings_.stock[good]);
    holdings_.stock[good] -= amount;
    used_[good] += amount;
    return amount;
  }

  // Callers must have cut the amount to the room there is. Points are given for making a good and
  // are not taken back when it is used.
  void Store(Good good, float amount) {
    holdings_.stock[good] += amount;
    points_ += amount * rules_.points[good];
  }

  const Situation& situation_;
  const Rules& rules_;
  const LandSurveyor& surveyor_;
  const Plan& plan_;
  Holdings holdings_;
  Land land_;
  std::array<StandingCrop, 2> crops_;
  float turnsLeft_;
  /// The turns left when the network closes.
  float closingTime_ = kLongestView;
  /// The road ends and the lot cards that can be built on.
  float ends_ = 0, lotCards_ = 0, spareLots_ = 0;
  /// The step of the plan that is under way, and the share of it that is paid for but not yet built.
  size_t next_ = 0;
  float left_ = 0;
  PerGood<float> used_{}, freed_{};
  float lastLength_ = 1, lastOpen_ = 0;
  float points_ = 0, bestTurn_ = 0;
};

}  // namespace

// Removes the first such step alone, so a plan with two of a kind keeps the second. A work that is
// not in the plan changes nothing.
void Plan::Tick(Work work) {
  if (const auto step = std::ranges::find(steps, work); step != steps.end()) steps.erase(step);
}

// Each forecast runs on a Future of its own, so the outlook and the plan come out unchanged.
Prospect Forecast(const Situation& situation, const LandSurveyor& surveyor, const Outlook& outlook,
                  const Plan& plan) {
  return Future(situation, surveyor, outlook, plan).Run();
}

}  // namespace hearthmere::planner
