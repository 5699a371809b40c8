/*
 * Runs the draw of one slot: it slides down, swaps its card for the next of the stack and slides
 * up again. The flag swapDue_ is set from the start of a draw until the swap, so that FinishDraw
 * can tell whether a draw cut short still owes a card, while drawDone tells the bar when the slot
 * is idle.
 */
#include "scripts/Board/CardHolderTile_script.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {

REGISTER_COMPONENT(CardHolderTile_script);

namespace {

constexpr float kLoweredY = -1.5f;
constexpr float kSlideSpeed = 8.0001f;
constexpr int kNeverExpires = 9999999;

}  // namespace

void CardHolderTile_script::Start() { MyInt = Self().SiblingIndex(); }

void CardHolderTile_script::DrawOneCard() {
  StopAllRoutines();
  drawDone = false;
  swapDue_ = true;
  StartRoutine(routine::kDrawCardCoroutine, DrawCardCoroutine());
}

Routine CardHolderTile_script::DrawCardCoroutine() {
  co_await CardDrawAnimationDown();
  ReplaceCard();
  co_await CardDrawAnimationUp();
  drawDone = true;
}

Routine CardHolderTile_script::CardDrawAnimationDown() { return Slide(kLoweredY); }

Routine CardHolderTile_script::CardDrawAnimationUp() { return Slide(0); }

Routine CardHolderTile_script::Slide(float y) {
  animationDone = false;
  while (!Arrived(Self().LocalXY().y, y)) {
    Self().SetLocalY(MoveToward(Self().LocalXY().y, y, kSlideSpeed * Time::Delta()));
    co_await EndOfFrame();
  }
  // Even a slot that is already in place takes one frame here.
  co_await EndOfFrame();
  animationDone = true;
}

void CardHolderTile_script::StopDraw() {
  StopAllRoutines();
  Self().SetLocalY(0);
  swapDue_ = false;
  animationDone = drawDone = true;
}

void CardHolderTile_script::FinishDraw() {
  if (swapDue_) ReplaceCard();
  StopDraw();
}

void CardHolderTile_script::ReplaceCard() {
  DiscardCard();
  // The count starts afresh for each draw, because NextKind lifts the limit on alike cards once it
  // passes the deck's size.
  CardHolderScript->NextCardCallsCount = 0;
  Hold(*CardHolderScript->NextCard(MyInt));
  // In effect the new card stays until something lowers the counter, as RemoveRoadsFromDeck does.
  TurnsCounter = kNeverExpires;
  swapDue_ = false;
}

void CardHolderTile_script::DiscardCard() {
  if (!MyCard || MyCard->Self().Doomed()) return;
  // The player may have picked the card up just before it expired, and must get the bar back.
  if (MyCard->draggingFree || MyCard->snapped) MyCard->ReturnToHolder();
  if (MarkedObject == &MyCard->Self()) UnMarkMarkedObject();
  MyCard->Self().Destroy();
}

void CardHolderTile_script::Hold(Card_script& card) {
  card.CardHolderInt = MyInt;
  card.Self().SetName(fmt::format("Card{}", MyInt));
  card.Self().SetParent(Self());
  card.Self().SetLocalPosition(Vec3(0));
  card.Self().SetLocalScale(1);
  MyCard = card;
}

void CardHolderTile_script::CountDown() {
  // The counter fires only on reaching 0: from 1 it expires now, from 0 it goes on to -1 and
  // nothing happens.
  if (--TurnsCounter != 0 || !MyCard) return;
  MyCard->Self().Box().enabled = false;
  // The redraw takes this flag over and then leaves the other two slots' counters alone.
  CardHolderScript->skipCountDown = true;
  CardHolderScript->RedrawCard(MyInt);
}

void CardHolderTile_script::SetCardInstant(const std::string& contentString) {
  DiscardCard();
  Hold(CardHolder_script::MakeCard(contentString));
  // Hold does not touch AllCards; in a normal draw NextCard has filled the entry already.
  CardHolderScript->AllCards[MyInt] = MyCard;
}

}  // namespace hearthmere
