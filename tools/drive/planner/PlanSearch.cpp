/*
 * Improves a plan by simulated annealing, with random changes to its steps and pairings judged by
 * Forecast. The land and roads are surveyed once per search and shared by all forecasts. Run
 * starts from the given plan and, when asked, also from an empty one, and keeps the better. Insert
 * and Supply call each other so that a new step can bring along the works it depends on.
 */
#include "tools/drive/planner/PlanSearch.h"

#include <cmath>

#include "tools/drive/planner/Tuning.h"

namespace hearthmere::planner {
namespace {

constexpr int kMostSteps = 48, kSpareSteps = 3;
/// Keeps the player out of the regency menu when nothing is gained.
constexpr float kCostOfPairing = 0.001f;
// As a value of pairFrom, so many turns left that the good is not saved up.
constexpr int kAlways = 1000;

class Search {
 public:
  Search(const Situation& situation, std::mt19937& random)
      : situation_(situation),
        random_(random),
        surveyor_(situation),
        land_(surveyor_.Survey(situation.map)),
        roads_(RoadSurveyor().Survey(situation.map)) {
    for (int index = 0; index < kWorkCount; ++index) {
      const auto work = static_cast<Work>(index);
      // Churches are left out, so random changes never draw one from this list.
      if (Offered(work) && work != kChurch) offered_.push_back(work);
    }
    for (int good = 0; good < kConsumableCount; ++good) {
      if (!situation.rules.consumers[good].empty()) consumables_.push_back(static_cast<Good>(good));
    }
  }

  Plan Run(Plan plan, bool afresh) {
    plan = Anneal(std::move(plan), kTriesPerTurn);
    if (!afresh) return plan;
    Plan rival = Anneal({}, kFreshTries);
    // On a tie the given plan stays.
    return Worth(rival) > Worth(plan) ? rival : plan;
  }

 private:
  /// The best plan met on the way. A long search also crosses worse plans to get to better ones.
  Plan Anneal(Plan plan, int tries) {
    // An empty plan starts with a maker of the target good, if there is one to offer.
    if (plan.steps.empty()) Supply(plan, situation_.rules.target, 0);
    float worth = Worth(plan), bestWorth = worth;
    Plan best = plan, trial;
    const float heat = kHeatPerTry * static_cast<float>(tries);
    for (int left = tries; left > 0; --left) {
      trial = plan;
      // Each further change has a chance of one in three, 1.5 changes on average, so a trial can
      // cross a gap that single changes cannot.
      do Change(trial);
      while (Below(3) == 0);
      const float trialWorth = Worth(trial);
      // The tolerated loss shrinks as tries run out. Halfway through, a draw of 50 allows a
      // quarter of the heat.
      const float slack = heat * static_cast<float>(left * Below(100)) / static_cast<float>(tries * 100);
      if (trialWorth < worth - slack) continue;
      // Swapping saves a copy; trial is overwritten at the start of the next round.
      std::swap(plan, trial);
      worth = trialWorth;
      if (worth > bestWorth) {
        best = plan;
        bestWorth = worth;
      }
    }
    return best;
  }

  int Below(size_t count) { return static_cast<int>(random_() % count); }
  auto AnyOf(const auto& choices) { return choices[Below(choices.size())]; }

  // Works on a lot need to be unlocked, while those that come with a card need it in the shop,
  // priced or free.
  bool Offered(Work work) const {
    const Card card = kWorks[work].card;
    if (card == kLotCard) return situation_.rules.buildable[work];
    return situation_.holdings.prices[card].good != kNoGood || situation_.holdings.freeCards[card] > 0;
  }

  /// Also drops the steps for which the game is too short, but for a few.
  float Worth(Plan& plan) const {
    auto [worth, stepsBegun] = Forecast(situation_, surveyor_, {situation_.holdings, land_, roads_}, plan);
    // With 5 steps begun at most 8 stay, and the minimum keeps resize from lengthening a shorter
    // list. The spare steps cost nothing below.
    plan.steps.resize(std::min<size_t>(plan.steps.size(), stepsBegun + kSpareSteps));
    for (const Good good : consumables_)
      worth -= kCostOfPairing * (plan.pairings[good] != situation_.pairings[good]);
    return worth - kCostOfStep * static_cast<float>(stepsBegun);
  }

  void Change(Plan& plan) {
    std::vector<Work>& steps = plan.steps;
    // Of ten draws, 0 and 1 change a pairing, 2 to 4 add a step, 5 and 6 replace one, 7 removes
    // one, and 8 and 9 move one. Without consumables the first two add as well.
    const int kind = Below(10);
    if (kind < 2 && !consumables_.empty()) return ChangePairing(plan);
    if (offered_.empty()) return;
    const int place = Below(steps.size() + 1);
    // The place behind the last step holds nothing to replace or move, so it always means adding.
    if (kind < 5 || place == std::ssize(steps)) {
      if (steps.size() >= kMostSteps) return;
      // More of the same is often right.
      const Work work = steps.empty() || Below(3) ? AnyOf(offered_) : AnyOf(steps);
      if (Below(2)) {
        Insert(plan, work, place);
      } else {
        steps.insert(steps.begin() + place, work);
      }
    } else if (kind < 7) {
      steps[place] = AnyOf(offered_);
    } else {
      const Work work = steps[place];
      steps.erase(steps.begin() + place);
      if (kind > 7) steps.insert(steps.begin() + Below(steps.size() + 1), work);
    }
  }

  void ChangePairing(Plan& plan) {
    const Good good = AnyOf(consumables_);
    const int kind = Below(6);
    if (kind == 0) {
      plan.pairings[good] = kNoWork;
    } else if (kind < 3) {
      // Either a fresh turn or a nudge of up to 2. kAlways is first cut to the turns left: with 12
      // left it becomes 10 to 14.
      plan.pairFrom[good] =
          kind == 1 ? 1 + Below(situation_.turnsLeft)
                    : std::max(1, std::min(plan.pairFrom[good], situation_.turnsLeft) + Below(5) - 2);
    } else {
      const Work consumer = AnyOf(situation_.rules.consumers[good]);
      // Frees the consumer from any other good first, so that it is never paired with two.
      std::ranges::replace(plan.pairings, consumer, kNoWork);
      plan.pairings[good] = consumer;
      plan.pairFrom[good] = Below(2) ? kAlways : 1 + Below(situation_.turnsLeft);
      if (Below(2)) Supply(plan, good, Below(plan.steps.size() / 2 + 1));
    }
  }

  /// Inserts the work after all that it lacks, and returns the place behind it.
  int Insert(Plan& plan, Work work, int place) {
    const WorkKind& kind = kWorks[work];
    const auto afford = [&](const Price& price) {
      if (!situation_.holdings.CanPay(price)) place = Supply(plan, price.good, place);
    };
    // A chain may need its own product to be paid for.
    if (inserting_[work]) return place;
    // Marks the work while its needs are inserted, so a chain that leads back to it ends instead
    // of recursing forever. Each Supply moves place behind what it added, which puts this work
    // last.
    inserting_[work] = true;
    if (kind.card != kLotCard) afford(situation_.holdings.prices[kind.card]);
    for (const Price& cost : situation_.rules.costs[work]) afford(cost);
    for (const Good input : kind.inputs) place = Supply(plan, input, place);
    if (work == kOrchard) place = Supply(plan, kBerries, place);
    inserting_[work] = false;
    plan.steps.insert(plan.steps.begin() + place, work);
    return place + 1;
  }

  /// Sees to it that something makes the good by that place of the plan.
  int Supply(Plan& plan, Good good, int place) {
    if (good == kNoGood) return place;
    // Only the first work in the table that makes the good is considered.
    const auto maker = static_cast<Work>(std::ranges::find(kWorks, good, &WorkKind::output) - kWorks.begin());
    // Only steps before the place count, since a later maker would come too late.
    const bool planned = std::count(plan.steps.begin(), plan.steps.begin() + place, maker) > 0;
    if (planned || land_.outputs[maker].yield > 0.3f || !Offered(maker)) return place;
    return Insert(plan, maker, place);
  }

  const Situation& situation_;
  std::mt19937& random_;
  // Must stay declared before land_, whose initialiser calls it: members are set up in order of
  // declaration.
  LandSurveyor surveyor_;
  const Land land_;
  const Roads roads_;
  std::vector<Work> offered_;
  std::vector<Good> consumables_;
  PerWork<bool> inserting_{};
};

}  // namespace

Plan ImprovePlan(const Situation& situation, Plan plan, bool afresh, std::mt19937& random) {
  return Search(situation, random).Run(std::move(plan), afresh);
}

}  // namespace hearthmere::planner
