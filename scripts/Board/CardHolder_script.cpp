/*
 * Moves the bar of three slots in and out of view and decides when the slots draw. A redraw is
 * entered in redraws_, waits until no slot is drawing, lets its slot draw and may then count the
 * other two down, which can ask for further redraws. Because the list records what is still owed,
 * FinishDraws can stop the routines and complete their work at once, as SaveMyself needs before it
 * stores the hand.
 */
#include "scripts/Board/CardHolder_script.h"

#include "scripts/Board/CardHolderTile_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/ScorePanel_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {

REGISTER_COMPONENT(CardHolder_script);

namespace {

constexpr const char* kSlotNames[] = {"CardHolderA", "CardHolderB", "CardHolderC"};
constexpr float kBarSpeed = 4;
constexpr float kSecondsBeforeRedraw = 0.3f;
constexpr float kSecondsBeforeCountdown = 0.1f;

}  // namespace

void CardHolder_script::Start() {
  for (int k = 0; k < kSlotCount; ++k)
    CardHolder[k] = Self().Child(kSlotNames[k]).Get<CardHolderTile_script>();
}

void CardHolder_script::Update() {
  const Ref<Object> marker =
      hidden ? CameraScript->CardHolderHiddenPositionMarkerB : CameraScript->CardHolderShownPositionMarkerB;
  // The target is read anew each frame, so the bar follows its marker if that moves.
  DesiredPosition = marker->Position();
  if (Arrived(Self().Position(), DesiredPosition)) return;
  Self().SetPosition(MoveToward(Self().Position(), DesiredPosition, kBarSpeed * Time::Delta()));
}

void CardHolder_script::Show() {
  // The hand stays away under the points overview, which brings it back as it closes.
  if (ScorePanel->overviewShown) return;
  ShowCardHolder0();
  hidden = false;
}

void CardHolder_script::Hide() {
  HideCardHolder0();
  hidden = true;
}

void CardHolder_script::HideInstant() {
  Self().SetPosition(CameraScript->CardHolderHiddenPositionMarkerB->Position());
  hidden = true;
}

void CardHolder_script::ShowCardHolder0() {
  TreasuryScript->Self().SetZ(depth::kMenuButtons);
  CastleButton->Self().SetZ(depth::kMenuButtons);
  // Outside a level the regency button always comes back; within one it must have been unlocked.
  if (!MenuScript->LoadedLevel || GameScript->regencyMenuUnlocked())
    RegencyMenu->Self().SetZ(depth::kMenuButtons);
  if (GameScript->churchActive) BibleMenu->Self().SetZ(depth::kMenuButtons);
}

void CardHolder_script::HideCardHolder0() {
  TreasuryScript->Self().SetZ(depth::kHidden);
  CastleButton->Self().SetZ(depth::kHidden);
  RegencyMenu->Self().SetZ(depth::kHidden);
  BibleMenu->Self().SetZ(depth::kHidden);
}

void CardHolder_script::DisableAllQuestionmarks() {
  for (const Ref<Card_script>& card : AllCards) {
    if (card) card->DisableQuestionmark();
  }
  TreasuryScript->DisableAllQuestionmarks();
  RegencyMenu->DisableAllQuestionmarks();
  MenuScript->questionmarkOn = false;
}

void CardHolder_script::DrawCard(int cardHolderInt) { CardHolder[cardHolderInt]->DrawOneCard(); }

void CardHolder_script::DrawThree() { StartRoutine(routine::kDrawThreeCoroutine, DrawThreeCoroutine()); }

Routine CardHolder_script::DrawThreeCoroutine() {
  SoundMaker->PlaySoundByString(sound::kChimes, sound::kFirstDeal);
  // Each slot begins only when the one before it is back in place.
  for (int slot = 0; slot < kSlotCount; ++slot) co_await DrawAndWait(slot);
}

Routine CardHolder_script::DrawAndWait(int slot) {
  DrawCard(slot);
  while (!CardHolder[slot]->drawDone) co_await EndOfFrame();
}

void CardHolder_script::RedrawCard(int cardHolderInt) {
  // The slot and skipCountDown reach the routine through members, so they hold only for the next
  // redraw to start.
  TmpCardHolderInt = cardHolderInt;
  StartRoutine(routine::kRedrawAfterSeconds, RedrawAfterSeconds());
}

Routine CardHolder_script::RedrawAfterSeconds() {
  // The entry keeps its own copy of the slot and flag, which a later request may overwrite during
  // the wait. A list iterator stays valid while other redraws come and go.
  const auto redraw = redraws_.insert(redraws_.end(), Redraw{TmpCardHolderInt, !skipCountDown});
  skipCountDown = false;
  co_await Seconds(kSecondsBeforeRedraw);
  // A draw clears drawDone as it begins, so redraws that wait here together take turns.
  co_await Until([this] { return SlotsIdle(); });

  // From here on the slot itself owes the swap, and FinishDraws must not make a second one for
  // this entry.
  redraw->drawBegun = true;
  co_await DrawAndWait(redraw->slot);
  if (redraw->countsDown) {
    co_await Seconds(kSecondsBeforeCountdown);
    CountOthersDown(redraw->slot);
  }
  // The entry goes last, so that DrawsPending stays true through the pause and the countdown.
  redraws_.erase(redraw);
}

void CardHolder_script::CountOthersDown(int slot) {
  for (int other = 0; other < kSlotCount; ++other) {
    if (other != slot) CardHolder[other]->CountDown();
  }
}

bool CardHolder_script::SlotsIdle() const {
  return std::ranges::all_of(CardHolder,
                             [](const Ref<CardHolderTile_script>& slot) { return slot->drawDone; });
}

bool CardHolder_script::DrawsPending() const {
  // During the first deal all slots can be idle for a moment between two draws, hence the separate
  // look at its routine.
  return !redraws_.empty() || !SlotsIdle() || IsRunning(routine::kDrawThreeCoroutine);
}

void CardHolder_script::StopDraws() {
  // The routines end first, because each redraw under way holds an iterator into the list that is
  // cleared next.
  StopAllRoutines();
  redraws_.clear();
  for (const Ref<CardHolderTile_script>& slot : CardHolder) slot->StopDraw();
}

void CardHolder_script::FinishDraws() {
  // Slots in mid-draw come first: this settles each entry whose draw has begun, which then needs
  // only its countdown.
  for (const Ref<CardHolderTile_script>& slot : CardHolder) slot->FinishDraw();
  // A countdown may ask for a further redraw, which joins the list.
  while (!redraws_.empty()) {
    // Stopped on each pass, since the countdown below may have started a new redraw, whose entry
    // is handled here too.
    StopRoutine(routine::kRedrawAfterSeconds);
    const Redraw redraw = redraws_.front();
    redraws_.pop_front();
    if (!redraw.drawBegun) CardHolder[redraw.slot]->ReplaceCard();
    if (redraw.countsDown) CountOthersDown(redraw.slot);
  }
  StopRoutine(routine::kDrawThreeCoroutine);
  for (const Ref<CardHolderTile_script>& slot : CardHolder) {
    // A first deal that was cut short leaves slots without a card, and these are filled now.
    if (!slot->MyCard) slot->ReplaceCard();
  }
  // Nothing is pending any more, so a test that was waiting for the draws can be decided at once.
  if (IsRunning(routine::kGameOverDetectionCoroutine)) GameOverDetection();
}

void CardHolder_script::SaveMyself(const std::string& prefix) {
  // Afterwards every slot holds a card, on which the loop relies when it reads AllCards.
  FinishDraws();
  for (int k = 0; k < kSlotCount; ++k) {
    Storage().SetString(key::InHand(k, prefix, key::kHandCard), AllCards[k]->GroundString);
    Storage().SetInt(key::InHand(k, prefix, "Counter"), CardHolder[k]->TurnsCounter);
  }
  Storage().SetString(key::Deck(prefix), DeckStringToSave);
}

void CardHolder_script::LoadMyself() {
  for (int k = 0; k < kSlotCount; ++k) {
    CardHolder[k]->SetCardInstant(Storage().GetString(key::InHand(k, LoadPrefix, key::kHandCard)));
    // The counter is set after the card, as SetCardInstant leaves it alone.
    CardHolder[k]->TurnsCounter = Storage().GetInt(key::InHand(k, LoadPrefix, "Counter"));
  }
  // Only the deck's name is stored, not the order of the stack, so a loaded game deals from a new
  // shuffle.
  MakeDeck(Storage().GetString(key::Deck(LoadPrefix)));
}

}  // namespace hearthmere
