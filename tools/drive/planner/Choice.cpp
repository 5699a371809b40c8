/*
 * Tries the cards at hand on each free tile in each distinct turn, and picks the placement whose
 * outcome is worth most. A trial pays for the choice on a copy of the holdings, lays it on a copy
 * of the map, surveys roads and land, and then weighs the forecast against the danger to the
 * roads. The copies are members that the next trial overwrites, so paying, laying, surveying and
 * weighing must keep that order. If waiting looks clearly better than the best placement, a held
 * card is traded in instead.
 */
#include "tools/drive/planner/Choice.h"

#include <cmath>

#include "tools/drive/planner/Tuning.h"

namespace hearthmere::planner {
namespace {

// Stands for the worth of a card without a legal placement, and for that of the best choice before
// there is one.
constexpr float kIllegal = -1e9f;
constexpr int kBonusCards = 10;
/// How many steps of the plan the open sites are kept fit for.
constexpr int kStepsInView = 4;

float Count(auto count) { return static_cast<float>(count); }

class Chooser {
 public:
  // The situation and the plan are kept by reference, so both must outlive the chooser.
  Chooser(const Situation& situation, const Plan& plan)
      : situation_(situation),
        rules_(situation.rules),
        plan_(plan),
        landSurveyor_(situation),
        turnsLeft_(Count(situation.turnsLeft - 1)) {}

  std::optional<Choice> Run() {
    const Holdings& holdings = situation_.holdings;
    // Each kind of card is tried from one source: the hand first, then the free cards, and a
    // purchase last.
    for (int index = 0; index < kCardCount; ++index) {
      const auto card = static_cast<Card>(index);
      if (std::ranges::count(holdings.hand, card) > 0) {
        TryCard({Choice::kHeld, card});
      } else if (holdings.freeCards[card] > 0) {
        TryCard({Choice::kFree, card});
      } else if (holdings.CanBuy(card)) {
        TryCard({Choice::kBought, card});
      }
    }
    // Waiting must beat the best placement by the margin. Weighing it overwrites the trial's map
    // and holdings, which no longer matter once the loop is done.
    if (situation_.canRedraw && (!best_ || bestWorth_ < WorthOfWaiting() - kRedrawMargin)) {
      // The card given up is the held one whose best placement was worth least; one that fits
      // nowhere goes first.
      return Choice{Choice::kRedrawn,
                    std::ranges::min(holdings.hand, {}, [&](Card card) { return cardWorth_[card]; })};
    }
    return best_;
  }

 private:
  // Nothing is paid, laid or ticked off the plan here, so the result can be compared with that of
  // a trial.
  float WorthOfWaiting() {
    map_ = situation_.map;
    holdings_ = situation_.holdings;
    return Worth(plan_, roadSurveyor_.Survey(map_));
  }

  void TryCard(Choice choice) {
    cardWorth_[choice.card] = kIllegal;
    const Sides roads = kCards[choice.card].roads;
    for (choice.tile = 0; choice.tile < situation_.map.Size(); ++choice.tile) {
      if (!situation_.map.cells[choice.tile].free) continue;
      const Opening opening = situation_.map.OpeningAt(choice.tile);
      for (int rotation = 0; rotation < kSideCount; ++rotation) {
        choice.roads = TurnSides(roads, rotation);
        // Once the roads look as they did unturned, further turns would repeat earlier trials. A
        // straight road stops after two rotations, a card without roads after one.
        if (rotation > 0 && choice.roads == roads) break;
        if (opening.Takes(choice.roads)) TryWorks(choice);
      }
    }
  }

  void TryWorks(Choice choice) {
    choice.work = kCards[choice.card].work;
    Try(choice);
    // The loop runs for lots alone. They were tried above with the card's own work, and now with
    // each building that the rules allow.
    for (int work = 0; work < kWorkCount && choice.card == kLotCard; ++work) {
      choice.work = static_cast<Work>(work);
      if (rules_.buildable[work]) Try(choice);
    }
  }

  void Try(const Choice& choice) {
    if (!Pay(choice)) return;
    Lay(choice);
    const Roads& roads = roadSurveyor_.Survey(map_);
    // A road card must not leave the network without open ends while bonus ends remain. Such a
    // trial returns before it is scored, so it does not raise the card's worth either.
    if (choice.roads && roads.networkEnds == 0 && roads.bonusEnds > 0) return;

    trialPlan_ = plan_;
    // The step is struck from a copy, because the next trial needs the plan whole.
    if (choice.TakesStep()) trialPlan_.Tick(choice.work);
    const float worth = Worth(trialPlan_, roads) + Leaning(choice);
    cardWorth_[choice.card] = std::max(cardWorth_[choice.card], worth);
    // On a tie the earlier choice stays.
    if (worth <= bestWorth_) return;
    best_ = choice;
    bestWorth_ = worth;
  }

  // Starts from fresh holdings and returns false if the building cannot be paid for. The slot of a
  // played card becomes kNoCard, which Jam reads as a card still to be drawn.
  bool Pay(const Choice& choice) {
    holdings_ = situation_.holdings;
    if (choice.source == Choice::kHeld) *std::ranges::find(holdings_.hand, choice.card) = kNoCard;
    if (choice.source == Choice::kFree) --holdings_.freeCards[choice.card];
    if (choice.source == Choice::kBought) holdings_.Buy(choice.card);
    if (choice.work == kNoWork) return true;
    // The lot is already paid for at this point, so the stock has to cover the building on top of
    // it.
    if (choice.card == kLotCard && !holdings_.CanBuild(rules_, choice.work)) return false;
    for (const Price& cost : rules_.costs[choice.work]) holdings_.Pay(cost);
    holdings_.MakeRoomFor(choice.work);
    return true;
  }

  // Must follow Pay, which resets the holdings that the bonuses are added to.
  void Lay(const Choice& choice) {
    map_ = situation_.map;
    for (const Bonus bonus :
         map_.Place(choice.tile, {kCards[choice.card].terrain, choice.roads, choice.work})) {
      if (bonus == Bonus::kSilo) holdings_.capacity[kWheat] += Holdings::kStoreRoom;
      if (bonus == Bonus::kPond) holdings_.freeCards[kMeadowCard] += kBonusCards;
      if (bonus == Bonus::kCliffs) holdings_.freeCards[kWaterCard] += kBonusCards;
    }
  }

  /// What the forecast does not see of where a card comes from.
  float Leaning(const Choice& choice) const {
    float leaning = 0;
    if (choice.source == Choice::kBought) leaning -= kCostOfBuying;
    if (choice.source == Choice::kFree) leaning -= choice.roads ? kCostOfFreeRoad : kCostOfFreeLand;
    if (choice.source == Choice::kHeld && choice.roads)
      leaning += choice.card == kLotCard ? kWorthOfPlayingLot : kWorthOfPlayingRoad;
    // This comes on top of what the lot's source added or took off.
    if (choice.card == kLotCard && choice.work == kNoWork) leaning -= kCostOfEmptyLot;
    return leaning;
  }

  float Worth(const Plan& plan, const Roads& roads) {
    const Land land = landSurveyor_.Survey(map_);
    const float outlook = Forecast(situation_, landSurveyor_, {holdings_, land, roads}, plan).worth;
    // After the last card neither promise nor danger counts. Before that, youth scales the
    // promise: 60 turns left give 0.75, 20 give 0.5 and 5 give 0.2.
    if (turnsLeft_ == 0) return outlook;
    // What only pays off later matters less and less.
    const float youth = turnsLeft_ / (turnsLeft_ + 20);
    const float promise = kWorthOfSites * Sites(plan, roads) +
                          kWorthOfLikeNeighbours * Count(land.likeNeighbours) +
                          kWorthOfBasics * Basics(land) + kWorthOfChurch * Count(land.churches > 0) -
                          kPullOfBonus * Count(land.bonusDistance);
    return outlook + youth * promise - Danger(roads);
  }

  /// How many of the three building materials are being made. A sawmill alone only eats the wood.
  static float Basics(const Land& land) {
    const auto made = [&](Work work) { return std::min(1.0f, land.outputs[work].yield); };
    // With a full sawmill, a woodcutter at 0, 0.5 or 1 makes the last term -1, 0 or 1. All three
    // at full yield add up to 3.
    return made(kWoodcutter) + made(kStonemason) + made(kSawmill) * (2 * made(kWoodcutter) - 1);
  }

  /// How well the best open site suits each of the plan's next buildings.
  float Sites(const Plan& plan, const Roads& roads) {
    float sum = 0;
    int inView = kStepsInView;
    for (const Work work : plan.steps) {
      if (kWorks[work].card != kLotCard) continue;
      // Steps that need no lot are skipped without using up the view. Works from kChickenFarm on
      // do use it up, but add nothing to the sum.
      if (inView-- == 0) break;
      if (work >= kChickenFarm) continue;
      float best = 0;
      // Each step looks for its best site on its own, so one site may serve several steps.
      for (const int site : roads.sites) best = std::max(best, landSurveyor_.OutputAt(site, work).yield);
      sum += best / kWorks[work].usualYield;
    }
    return sum;
  }

  /// The fear of being left without a card that fits.
  float Danger(const Roads& roads) const {
    if (roads.Closed()) return 0;
    // The room on the map is turned into turns, and more than the turns left is of no use.
    const float room = std::min(turnsLeft_, Count(roads.room) * kTurnsPerRoom);
    // Debt counts once it exceeds what the lots at hand and the spare turns can absorb. It is
    // squared below, so twice the excess is feared four times as much.
    const float overdue =
        std::max(0.0f, roads.debt - kTrustInLots * LotsAtHand() - (room - kTurnsToSpare) * kDebtPerTurn);
    // A spread of 0 gives the full fear of 1, a spread of 3 about 0.05.
    const float cramped = std::exp(-roads.spread);
    return kFearOfDebt * overdue * overdue + kFearOfCramp * cramped +
           kPullOfBonusRoad * Count(roads.bonusDistance) + kFearOfCutOff * Count(roads.cutOff) + Jam(roads) +
           (CanRescueRoads() ? 0 : kFearOfBeingBroke);
  }

  /// Whether some road could be laid at once, whatever the hand: from the treasury or as a free card.
  bool CanRescueRoads() const {
    for (const Card road : {kStraightCard, kBendCard, kForkCard, kCrossingCard}) {
      if (holdings_.freeCards[road] > 0 || holdings_.CanBuy(road)) return true;
    }
    return false;
  }

  /// The lots that could be laid without a lucky draw.
  float LotsAtHand() const {
    const float lots = Count(holdings_.freeCards[kLotCard] + std::ranges::count(holdings_.hand, kLotCard));
    const Price& price = holdings_.prices[kLotCard];
    if (price.good == kNoGood) return lots;
    // A stock of one, three or seven times the price counts as one, two or three more lots, and
    // three is the most. Those are the sums needed if the price doubles with each purchase.
    return lots + std::min(3.0f, std::floor(std::log2(1 + holdings_.stock[price.good] / price.amount)));
  }

  /// The fear that the next hand is of no use.
  float Jam(const Roads& roads) const {
    // A lot card is of use in the next hand when at least one building can be paid for.
    bool canBuild = false;
    for (int work = 0; work < kWorkCount; ++work)
      canBuild |= holdings_.CanBuild(rules_, static_cast<Work>(work));
    // The test for kNoCard must come first, since the card is used as an index after it.
    const auto fits = [&](int card) {
      return card != kNoCard && roads.fits[card] && (card != kLotCard || canBuild);
    };

    const auto playable = std::ranges::count_if(holdings_.hand, fits);
    const auto drawn = std::ranges::count(holdings_.hand, kNoCard);
    // With three slots, one playable card and one still to be drawn, one card is idle.
    const float idle = kCostOfIdleCard * Count(std::ssize(holdings_.hand) - playable - drawn);
    if (playable > 0) return idle;

    float luck = 0, rescues = 0;
    for (int card = 0; card < kCardCount; ++card) {
      if (!fits(card)) continue;
      // Adds up the deck's shares of fitting cards, once for each card to be drawn: a share of 0.3
      // and one draw give 0.3. When nothing was played there is no draw, and the fear below counts
      // in full.
      luck += situation_.deck[card] * Count(drawn);
      rescues += holdings_.freeCards[card] > 0 || holdings_.CanBuy(static_cast<Card>(card));
    }
    return idle + (1 - luck) * (rescues > 0 ? kFearOfRescue : kFearOfLosing);
  }

  const Situation& situation_;
  const Rules& rules_;
  const Plan& plan_;
  LandSurveyor landSurveyor_;
  RoadSurveyor roadSurveyor_;
  /// After the card that is being chosen.
  const float turnsLeft_;

  // The realm as the choice under trial leaves it.
  Map map_;
  Holdings holdings_;
  Plan trialPlan_;

  // The best worth reached by each card, kept for choosing which one to trade in.
  PerCard<float> cardWorth_{};
  std::optional<Choice> best_;
  float bestWorth_ = kIllegal;
};

}  // namespace

// A new chooser is made for each call, so nothing carries over from one turn to the next.
std::optional<Choice> Choose(const Situation& situation, const Plan& plan) {
  return Chooser(situation, plan).Run();
}

}  // namespace hearthmere::planner
