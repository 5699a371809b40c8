// The deck, and the rules by which it is dealt.
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/CardHolderTile_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/NameTable.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {
namespace {

// These are 21 cards, 6 of them building lots.
constexpr std::pair<const char*, int> kDefaultDeck[] = {
    {ground::kRoadStraight, 2},  {ground::kRoadBend, 2}, {ground::kRoadJunction, 1},
    {ground::kRoadTJunction, 2}, {ground::kMeadow, 2},   {ground::kForest, 2},
    {ground::kMountain, 2},      {ground::kWater, 2},    {ground::kBuildingLot, 6}};

/// The special cards, and what they are dealt as nine times in ten.
constexpr NamePair kPlainForms[] = {{ground::kShepherd, ground::kMeadow},
                                    {ground::kMine, ground::kMountain},
                                    {ground::kAppleOrchard, ground::kForest},
                                    {ground::kWell, ground::kRoadJunction},
                                    {ground::kBoat, ground::kWater}};
constexpr int kSpecialCardOdds = 10;

/// Kinds that are never held together.
constexpr NamePair kRivals[] = {{ground::kWell, ground::kRoadJunction},
                                {ground::kRoadJunction, ground::kWell}};
/// Kinds of which one is held at most; of the others, two.
constexpr std::string_view kHeldOnce[] = {ground::kRoadJunction, ground::kRoadTJunction, ground::kBridge,
                                          ground::kBuildingLot};

constexpr std::string_view kLandscapes[] = {ground::kWater, ground::kMeadow, ground::kMountain,
                                            ground::kForest};
constexpr char kMarker[] = "Remove";

}  // namespace

// A name other than "Default" adds no cards of its own, so that such a deck consists of the
// level's additions alone.
void CardHolder_script::MakeDeck(const std::string& deckString) {
  DeckStringToSave = deckString;
  Deck.clear();
  if (deckString == "Default") {
    for (const auto& [kind, count] : kDefaultDeck) Deck.insert(Deck.end(), count, kind);
  }
  if (MenuScript->LoadedLevel) Deck.Append(Game_script::LoadedInfo().DeckAdditions);
  // The well is itself dealt as a junction most of the time, so it takes the junction's place.
  if (Deck.Contains(ground::kWell)) Deck.Remove(ground::kRoadJunction);

  Stack.clear();
  // Two shuffled copies go in, 42 cards for a deck of 21, and NextKind adds another whenever no
  // more than one deck's worth is left.
  RefillStack();
  RefillStack();
}

// Draws the deck's entries at random without putting them back and appends them to the stack. Each
// copy thus holds the deck's exact mix, however the luck falls within it.
void CardHolder_script::RefillStack() {
  List<std::string> rest = Deck;
  while (!rest.empty()) {
    const int pick = Random::Below(0, rest.Count());
    Stack.push_back(std::move(rest[pick]));
    rest.RemoveAt(pick);
  }
}

Ref<Card_script> CardHolder_script::NextCard(int forInt) {
  // Kinds that are turned down here are used up and do not go back onto the stack.
  std::string kind = NextKind();
  while (kind.empty() || !SuitsOtherSlots(kind, forInt)) kind = NextKind();
  // The limit was lifted for this draw only.
  skipOnlyOneOnlyTwoQuestions = false;
  AllCards[forInt] = MakeCard(kind);
  return AllCards[forInt];
}

Card_script& CardHolder_script::MakeCard(const std::string& kind) {
  Card_script& card = *Instantiate(Card, {0, 0, depth::kHidden}, 0).Get<Card_script>();
  card.SetGround(kind);
  if (kind != ground::kWater && kind != ground::kWell && kind != ground::kBoat) card.RandomizeRotation();
  card.Set();
  card.DeterminEdgeInfo();
  return card;
}

std::string CardHolder_script::NextKind() {
  // With a deck of 21, the 22nd entry taken in one draw lifts the limit on alike cards, so that a
  // deck of few kinds can still fill the slots.
  if (++NextCardCallsCount > Deck.Count()) skipOnlyOneOnlyTwoQuestions = true;
  const std::string kind = Stack.front();
  Stack.RemoveAt(0);
  if (Stack.Count() <= Deck.Count()) RefillStack();

  // Markers are shuffled into the stack with the cards, and count as entries taken, but are never
  // dealt.
  if (kind.starts_with(kMarker)) return "";
  if (Deck.Contains(kMarker + kind)) {
    Log("water removed");
    return "";
  }
  const std::string_view plain = LookUp(kPlainForms, kind);
  return plain.empty() || Random::Below(0, kSpecialCardOdds) == 0 ? kind : std::string(plain);
}

// The kind is judged in the form in which it is dealt, so a well that came out as a junction
// counts as a junction. The slot being filled is left out, since its old card is on its way off.
bool CardHolder_script::SuitsOtherSlots(const std::string& kind, int forInt) const {
  int alike = 0;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Ref<Card_script> held = CardHolder[slot]->MyCard;
    if (slot == forInt || !held) continue;
    // Rivals are refused even after the limit on alike cards has been lifted.
    if (held->GroundString == LookUp(kRivals, kind)) return false;
    if (held->GroundString == kind) ++alike;
  }
  // With one meadow held a second passes, as 1 < 2, and a third does not; a second building lot
  // already fails, as 1 < 1.
  return skipOnlyOneOnlyTwoQuestions || alike < (Contains(kHeldOnce, kind) ? 1 : 2);
}

std::string CardHolder_script::RandomLandscapeFromDeck() const {
  List<std::string> landscapes;
  // Duplicates are kept, so a kind's chance follows its share: in the default deck each of the
  // four landscapes has 2 entries of 8.
  for (const std::string& kind : Deck) {
    if (Contains(kLandscapes, kind)) landscapes.push_back(kind);
  }
  return landscapes[Random::Below(0, landscapes.Count())];
}

void CardHolder_script::RemoveRoadsFromDeck() {
  Log("road network closed.");
  std::erase_if(Deck, isRoadCard);
  // The stack holds copies made earlier, so clearing the deck alone would still deal roads for a
  // while.
  std::erase_if(Stack, isRoadCard);
  for (const Ref<CardHolderTile_script>& slot : CardHolder) {
    // The next CountDown takes 1 to 0 and so redraws the card.
    if (slot->MyCard && isRoadCard(slot->MyCard->GroundString)) slot->TurnsCounter = 1;
  }
}

bool CardHolder_script::isRoadCard(const std::string& cardString) {
  return NeedsRoadConnection(cardString) || cardString == ground::kTWell;
}

}  // namespace hearthmere
