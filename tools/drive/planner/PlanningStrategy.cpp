/*
 * Answers each call with one move, found by observing the game afresh. A pairing that differs from
 * the game's goes first, one a call, then the planner's choice, then auto-completion if the
 * network is closed. The review has to precede the decision, which chooses by the plan it updates.
 */
#include "tools/drive/planner/PlanningStrategy.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Game_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "tools/drive/planner/Observe.h"

namespace hearthmere {
namespace {

using namespace planner;
using Hub = Global_script;

std::string NameOf(Work work) { return work == kNoWork ? "" : std::string(kWorks[work].name); }

Ref<Card_script> FindCard(const Choice& choice) {
  const bool held = choice.source == Choice::kHeld || choice.source == Choice::kRedrawn;
  for (const Ref<Card_script>& card : held ? Hub::CardHolderScript->AllCards : TreasuryCards()) {
    // The name alone would not tell a free card from a priced one of the same kind.
    if (card->GroundString == kCards[choice.card].name &&
        card->isFreeShopCard == (choice.source == Choice::kFree))
      return card;
  }
  return {};
}

Move MoveFor(const Choice& choice) {
  const Ref<Card_script> card = FindCard(choice);
  if (choice.source == Choice::kRedrawn) return {.action = Move::kRedraw, .card = card};
  // Only a match ends the loop, so the chosen roads must be some turn of the card's own: 0b1010
  // can become 0b0101, never 0b0011.
  int rotation = card->RotationInt;
  while (TurnSides(kCards[choice.card].roads, rotation) != choice.roads) rotation = Turned(rotation, 1);
  return {.card = card,
          .tile = choice.tile,
          .rotation = rotation,
          .building = choice.card == kLotCard ? NameOf(choice.work) : ""};
}

}  // namespace

std::optional<Move> PlanningStrategy::NextMove() {
  const Situation situation = Observe();
  const Pairings pairings = planner_.Review(situation);
  for (int good = 0; good < kConsumableCount; ++good) {
    // Dropping a pairing is a move too, sent with an empty building name for kNoWork.
    if (pairings[good] == situation.pairings[good]) continue;
    return Move{
        .action = Move::kPair, .building = NameOf(pairings[good]), .good = std::string(kGoodNames[good])};
  }
  if (const std::optional<Choice> choice = planner_.Decide(situation)) return MoveFor(*choice);
  if (Hub::GameScript->roadNetworkClosed) return Move{.action = Move::kAutoComplete};
  return std::nullopt;
}

}  // namespace hearthmere
