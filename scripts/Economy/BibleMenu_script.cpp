/*
 * Runs a menu that sells redraws of held cards for faith. Opening it puts a price tag on each card
 * holder, and while it stays open each frame advances a shared pulse phase and ties the tags to
 * the cards now held. A redraw takes the payment and locks further redraws until a routine sees
 * the new card in place; that routine then restores the tags and checks for the end of the game.
 */
#include "scripts/Economy/BibleMenu_script.h"

#include "scripts/Board/CardHolderTile_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/FaithPointsPanel_script.h"
#include "scripts/Economy/FaithPriceTag_script.h"
#include "scripts/Economy/ScorePanel_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {

REGISTER_COMPONENT(BibleMenu_script);

namespace {

constexpr char kOpenIcon[] = "Bible Open", kClosedIcon[] = "Bible Closed";
constexpr float kPulseSpeed = 4;

}  // namespace

void BibleMenu_script::Update() {
  if (!open) return;
  // At speed 4 a full pulse takes about 1.57 seconds. The phase stands still while the menu is
  // closed.
  PublicT += Time::Delta() * kPulseSpeed;
  if (PublicT >= 2 * kPi) PublicT = 0;
  // A holder may have been drawing when the menu opened.
  LinkCards();
}

void BibleMenu_script::PlayToggleSound(bool opening) {
  if (opening) SoundMaker->PlaySoundByString("", sound::kOpenMenu);
  SoundMaker->PlaySoundByString(sound::kClicks, opening ? sound::kScrollPage : sound::kScrollAway);
}

void BibleMenu_script::DoOpen() {
  // A closing animation still running would end by moving the opened book to the hidden depth.
  StopRoutine(routine::kDoCloseAnimationCoroutine);
  BeginOpening(kOpenIcon);
  ScorePanel->Show();
  FaithPointsPanel->Show();
  open = true;
  MenuScript->OpenMenuString = menu::kBible;
  RefreshPriceTags();
}

void BibleMenu_script::DoClose() {
  BeginClosing(kClosedIcon);
  ScrollsManager->InfoScroll->Hide();
  open = false;
  MenuScript->OpenMenuString.clear();
  // A redraw may still be under way here; its routine runs on, but makes no new tags once open is
  // false.
  for (int holder = 0; holder < kHolders; ++holder) RemovePriceTag(holder);
}

// Fills only the empty slots, so tags that already hang are kept, but every tag gets its current
// price again.
void BibleMenu_script::RefreshPriceTags() {
  for (int holder = 0; holder < kHolders; ++holder) {
    if (!PriceTags[holder]) {
      PriceTags[holder] = Instantiate(FaithPriceTag, Vec3(0), CurrentQuaternion);
      PriceTags[holder]->SetParent(CardHolderScript->CardHolder[holder]->Self());
      PriceTags[holder]->SetLocalPosition({0, 0, -1});
      PriceTags[holder]->SetLocalScale(FaithPriceTag->scale);
    }
    PriceTags[holder]->Get<FaithPriceTag_script>()->SetInt(Prices[holder]);
  }
  LinkCards();
}

void BibleMenu_script::LinkCards() const {
  for (int holder = 0; holder < kHolders; ++holder) {
    const Ref<Card_script> card = CardHolderScript->AllCards[holder];
    if (card && PriceTags[holder]) card->MyFaithPriceTag = PriceTags[holder]->Get<FaithPriceTag_script>();
  }
}

void BibleMenu_script::RemovePriceTag(int holder) {
  // The slot is emptied before the tag is destroyed, so the next refresh makes a new one. An empty
  // slot is left alone.
  if (const Ref<Object> tag = std::exchange(PriceTags[holder], nullptr)) tag->Destroy();
}

bool BibleMenu_script::CanRedraw(int CardHolderInt) const {
  // The tags' colours may be older than the stock, so the stock itself decides.
  return open && readyToDiscard && GameScript->churchActive && PriceTags[CardHolderInt] &&
         InventoryAndStatistics->GetInventoryCount(good::kFaith) >= Prices[CardHolderInt];
}

// CardInt must stay unchanged until the draw is done, because the waiting routine reads it.
// CanRedraw ensures that by refusing while readyToDiscard is false. With a price of 10, a stock of
// exactly 10 is enough and leaves 0.
void BibleMenu_script::DrawCard(int CardHolderInt) {
  if (!CanRedraw(CardHolderInt)) return;
  CardInt = CardHolderInt;
  CardHolderScript->DrawCard(CardInt);
  InventoryAndStatistics->RemoveFromInventory(good::kFaith, Prices[CardInt]);
  FaithPointsPanel->AddToScore(-Prices[CardInt]);
  RemovePriceTag(CardInt);
  readyToDiscard = false;
  StartRoutine(routine::kRefreshWhenDrawIsDone, RefreshWhenDrawIsDone());
  SoundMaker->PlaySoundByString(sound::kChimes, sound::kRedraw);
}

Routine BibleMenu_script::RefreshWhenDrawIsDone() {
  co_await Until([this] { return CardHolderScript->CardHolder[CardInt]->drawDone; });
  if (open) RefreshPriceTags();
  readyToDiscard = true;
  CardHolderScript->GameOverDetection();
}

void BibleMenu_script::Activate() {
  GameScript->churchActive = true;
  InGameLevelTarget->AdjustPanels();
  // At the start of a game the church becomes active without the blinking or the tutorial.
  if (gameStart) return FaithPointsPanel->Hide();
  Self().SetZ(depth::kMenuButtons);
  Log("blinking bible");
  StartRoutine(routine::kBlinkCrownCoroutine, IntroduceCoroutine());
}

Routine BibleMenu_script::IntroduceCoroutine() {
  Log("Blink Bible");
  co_await BlinkCrownCoroutine();
  if (GameScript->InCampaign()) ScrollsManager->QueueTutorialMessage(scroll::kFaith, 1);
}

void BibleMenu_script::Deactivate() { GameScript->churchActive = false; }

void BibleMenu_script::Clear() {
  // This also stops the routine that would have set readyToDiscard again, so the flag is set here;
  // otherwise no card could be redrawn any more.
  StopAllRoutines();
  MyIcon->enabled = readyToDiscard = true;
  std::ranges::fill(Prices, kRedrawPrice);
}

void BibleMenu_script::ShowDoCloseAnimation() {
  StartRoutine(routine::kDoCloseAnimationCoroutine, DoCloseAnimationCoroutine());
}

// Takes about 0.3 seconds: 0.1 open, then 0.2 shut.
Routine BibleMenu_script::DoCloseAnimationCoroutine() {
  SetIcon(kOpenIcon);
  Self().SetZ(depth::kMenuButtons);
  co_await Seconds(0.1f);
  SetIcon(kClosedIcon);
  co_await Seconds(0.2f);
  Self().SetZ(depth::kHidden);
}

}  // namespace hearthmere
