/*
 * Stocks the treasury with cards to buy and free cards, each with a price tag, and saves and
 * restores what is on offer. Fill is the centre: it drops used-up free kinds, arranges the slots,
 * and then supplies whatever card or tag is missing, so it can be repeated at will. Opening,
 * saving, gaining free cards and asking for the available kinds all go through it. CardList and
 * PriceTagList share one numbering, shop slots first and free slots from kShopSlots on, while the
 * level holds the free kinds and their counts in two parallel lists.
 */
#include "scripts/Economy/Treasury_script.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/SheetLayout_script.h"
#include "scripts/Economy/ShopPriceTag_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Treasury_script);

namespace {

enum TreasuryChild { kShopPlaces, kFreePlaces, kTreasuryNameTag, kPriceTags };

constexpr auto& kMenuName = menu::kTreasury;
// Kept as text because the tag's Set takes a list of strings and parses the amount itself.
constexpr char kBasePrice[] = "10";
constexpr float kCardScale = 0.9f;
constexpr float kCardDepth = -0.1f, kPriceTagDepth = -3;

/// The good in which each kind of card is paid.
const std::map<std::string_view, const char*> kCurrency{
    {ground::kMeadow, good::kWood},        {ground::kForest, good::kWood},
    {ground::kRoadStraight, good::kWood},  {ground::kRoadBend, good::kWood},
    {ground::kRoadTJunction, good::kWood}, {ground::kRoadJunction, good::kWood},
    {ground::kMountain, good::kStone},     {ground::kWater, good::kStone},
    {ground::kBridge, good::kStone},       {ground::kWell, good::kStone},
    {ground::kTWell, good::kStone},        {ground::kBuildingLot, good::kPlanks},
    {ground::kMine, good::kPlanks},        {ground::kShepherd, good::kWheat},
    {ground::kAppleOrchard, good::kJam},   {ground::kBoat, good::kCloth},
};

/// A card that has just been placed is still there until the end of the frame.
bool IsEmpty(const Ref<Card_script>& slot) { return !slot || slot->Self().Doomed(); }

// The order matters: DefaultPositions is recorded in it, and both methods for the castle button
// rely on it.
std::array<Object*, 4> MenuButtons() {
  return {&Global_script::CastleButton->Self(), &Global_script::TreasuryScript->Self(),
          &Global_script::RegencyMenu->Self(), &Global_script::BibleMenu->Self()};
}

}  // namespace

void Treasury_script::Start() { BindPanel(kMenuName, kTreasuryNameTag); }

void Treasury_script::Update() { ToggleIfPressed(); }

void Treasury_script::DoOpen() {
  OpenPanel("ChestOpen");
  Fill();
}

void Treasury_script::DoClose() {
  BeginClosing("ChestClosed");
  open = false;
  // If another menu has been opened meanwhile, its name and the info scroll are left alone.
  if (MenuScript->OpenMenuString != kMenuName) return;
  MenuScript->ShowMenu("");
  ScrollsManager->InfoScroll->Hide();
}

// ---- The slots

void Treasury_script::Refill() {
  // The cards lie in the slots of the other panel; the next opening fills this one anyway.
  ClearSlots(0);
  if (open) Fill();
}

// The used-up kinds go first, so that the counts are right, and the places are arranged before
// cards are put on them.
void Treasury_script::Fill() {
  DropUsedUpFreeCards();
  const LevelInfo_script& level = Game_script::LoadedInfo();
  // Kinds beyond the last slot wait until an earlier one is used up.
  const int freeKinds = std::min(level.FreeCards.Count(), kFreeSlots);
  layout_->Arrange({level.UnlockedShopCards.Count(), freeKinds});
  FillShop();
  FillFreeCards(freeKinds);
}

void Treasury_script::FillShop() {
  const List<std::string>& kinds = Game_script::LoadedInfo().UnlockedShopCards;
  for (int slot = 0; slot < kinds.Count(); ++slot) {
    Stock(slot, kinds[slot]);
    // Set multiplies the base price, so the loaded multiplier must be in place before SetPriceTag.
    if (!LoadedMultipliers.empty()) PriceTagList[slot]->CostMultiplier = LoadedMultipliers[slot];
    SetPriceTag(slot, kinds[slot]);
  }
  // Loaded multipliers apply to one filling only; kept longer, they would overwrite multipliers
  // that have risen since.
  LoadedMultipliers.clear();
}

void Treasury_script::DropUsedUpFreeCards() {
  LevelInfo_script& level = Game_script::LoadedInfo();
  // Runs backwards so that a removal does not shift entries still to be visited. With counts {2,
  // 0, 3} the last kind moves from place 2 to 1; its card was made for place 2, so the free slots
  // are cleared and built anew.
  for (int i = level.FreeCards.Count() - 1; i >= 0; --i) {
    if (level.FreeCardsRemaining[i] > 0) continue;
    level.FreeCards.RemoveAt(i);
    level.FreeCardsRemaining.RemoveAt(i);
    // The later kinds move up a place.
    ClearFreeCards();
  }
}

void Treasury_script::FillFreeCards(int count) {
  const List<std::string>& kinds = Game_script::LoadedInfo().FreeCards;
  for (int i = 0; i < count; ++i) {
    const int slot = kShopSlots + i;
    // Has to be read before Stock, which fills the slot.
    const bool refilled = IsEmpty(CardList[slot]);
    Stock(slot, kinds[i]);
    // A free card is marked as a bought one is, whenever the treasury is filled.
    PriceTagList[slot]->fits = Fits(kinds[i]);
    PriceTagList[slot]->Set({});
    if (!refilled) continue;
    // This empties the counter too, so the count is written after it. A card that was already
    // there keeps its count text.
    PriceTagList[slot]->ClearEverything();
    PriceTagList[slot]->SetCardsRemaining();
  }
}

/// Gives the slot whichever of its card and its tag it lacks.
void Treasury_script::Stock(int slot, const std::string& kind) {
  // Card and tag are checked separately: when a card has gone, its slot's tag stays and with it
  // the CostMultiplier. The links between them are renewed each time, since either may be new.
  if (IsEmpty(CardList[slot])) CardList[slot] = MakeCard(slot, kind);
  if (!PriceTagList[slot])
    PriceTagList[slot] = Instantiate(ShopPriceTag, Vec3(0), CurrentQuaternion).Get<ShopPriceTag_script>();
  HangPriceTag(slot);
  CardList[slot]->MyPriceTag = PriceTagList[slot];
  PriceTagList[slot]->MyCard = CardList[slot];
}

Object& Treasury_script::Place(int slot) const {
  return slot < kShopSlots ? MenuTransform->Child(kShopPlaces).Child(slot)
                           : MenuTransform->Child(kFreePlaces).Child(slot - kShopSlots);
}

Card_script& Treasury_script::MakeCard(int slot, const std::string& kind) const {
  Object& object = Instantiate(Card, Place(slot).Position() + Vec3(0, 0, kCardDepth), 0);
  object.SetParent(Place(slot));
  object.SetLocalScale(kCardScale);

  Card_script& card = *object.Get<Card_script>();
  card.isCard = true;
  // This choice comes before the rotation, which depends on isShopCardToBuy: in landscape a mine
  // is turned if it is for sale, but not if it is free.
  if (slot < kShopSlots) {
    card.MakeShopCardToBuy(slot);
  } else {
    card.MakeFreeShopCard(slot - kShopSlots);
    object.SetName(kind);
  }
  card.SetGround(kind);
  const bool turned = kind == ground::kBuildingLot || kind == ground::kBridge ||
                      (kind == ground::kMine && card.isShopCardToBuy);
  if (landscape && turned) card.SetRotation(3);
  card.Set();
  card.DeterminEdgeInfo();
  return card;
}

/// A tag follows its place, but is kept apart from the card that comes and goes there.
void Treasury_script::HangPriceTag(int slot) const {
  // Placed in the slot's own coordinates first, then moved to the common parent. As it is no
  // longer a child of the slot, this has to be repeated after every arrangement.
  Object& tag = PriceTagList[slot]->Self();
  tag.SetParent(Place(slot));
  tag.SetLocalPosition({0, 0, kPriceTagDepth});
  tag.SetLocalScale(1);
  tag.SetParent(MenuTransform->Child(kPriceTags));
}

// A kind that is neither marked FREE nor listed in kCurrency leaves the tag unchanged.
void Treasury_script::SetPriceTag(int i, const std::string& Content) {
  if (Content.size() > 5 && Content.starts_with("FREE")) {
    PriceTagList[i]->Clear();
  } else if (const auto currency = kCurrency.find(Content); currency != kCurrency.end()) {
    PriceTagList[i]->fits = Fits(Content);
    PriceTagList[i]->Set({currency->second, kBasePrice});
  }
}

bool Treasury_script::Fits(const std::string& kind) {
  // While a game starts, its board may not stand yet; no card is taken before the first move.
  return !GameScript->gameInProgress || CardHolder_script::FitsAnywhere(kind);
}

void Treasury_script::Clear() {
  ClearSlots(0);
  // A loaded game that was left before it opened the treasury has not used them up.
  LoadedMultipliers.clear();
}

void Treasury_script::ClearFreeCards() { ClearSlots(kShopSlots); }

void Treasury_script::ClearSlots(int first) {
  // Each entry is emptied before its object is destroyed, so a filling right afterwards finds the
  // slot vacant.
  for (int slot = first; slot < CardList.Count(); ++slot) {
    if (const auto card = std::exchange(CardList[slot], nullptr)) card->Self().Destroy();
    if (const auto tag = std::exchange(PriceTagList[slot], nullptr)) tag->Self().Destroy();
  }
}

// A count of 0 or less changes nothing. A new kind enters both lists, starting at 0, and a known
// one is topped up: 2 left and 3 added make 5.
void Treasury_script::AddFreeCards(const std::string& CardString, int Count) {
  Log("adding {} {}s to Treasury", Count, CardString);
  if (Count <= 0) return;
  LevelInfo_script& level = Game_script::LoadedInfo();
  if (!level.FreeCards.Contains(CardString)) {
    level.FreeCards.push_back(CardString);
    level.FreeCardsRemaining.push_back(0);
  }
  // Must precede Fill, which would throw out a kind whose count is still 0.
  level.FreeCardsRemaining[level.FreeCards.IndexOf(CardString)] += Count;
  Fill();
  // Fill does not rewrite the count of a card already on show. There is no tag if the kind lies
  // beyond the last free slot.
  if (const auto tag = FindPriceTagForFreeCard(CardString)) tag->SetCardsRemaining();
}

// Filling first brings each tag's `available` up to date with stock and board. A kind that is both
// for sale and free is listed once.
List<std::string> Treasury_script::AllAvailableCards() {
  Fill();
  List<std::string> kinds;
  for (const auto& card : CardList) {
    if (card && card->MyPriceTag->available && !kinds.Contains(card->GroundString))
      kinds.push_back(card->GroundString);
  }
  return kinds;
}

Ref<ShopPriceTag_script> Treasury_script::FindPriceTagForFreeCard(const std::string& CardString) const {
  for (const auto& card : CardList) {
    // The free flag is needed because a card for sale may be of the same kind.
    if (card && card->isFreeShopCard && card->GroundString == CardString) return card->MyPriceTag;
  }
  return nullptr;
}

void Treasury_script::DisableAllQuestionmarks() {
  for (const auto& card : CardList) {
    if (card) card->DisableQuestionmark();
  }
}

// ---- The heading and the buttons

void Treasury_script::NameTagOn() { AnimateNameTag(); }
void Treasury_script::NameTagOnInstant() { nameTag_->SetLocalZ(-65); }
void Treasury_script::NameTagOff() { nameTag_->SetLocalZ(-265); }

void Treasury_script::RemoveCastleButton() {
  // Recorded once, so that a second removal does not take the shifted positions for the defaults.
  if (DefaultPositions.empty()) {
    for (const Object* button : MenuButtons()) DefaultPositions.push_back(button->LocalPosition());
  }
  const auto [castle, treasury, crown, bible] = MenuButtons();
  for (Object* button : {castle, crown}) button->SetLocalPosition({-5000, button->LocalXY().y, -300});
  // The treasury button takes the castle's place and the bible button the treasury's, closing the
  // gap.
  treasury->SetLocalPosition(DefaultPositions[0]);
  bible->SetLocalPosition(DefaultPositions[1]);
  castleButtonRemoved = true;
}

void Treasury_script::RevertCastleButton() {
  // Without a removal there may be no recorded positions to go back to.
  if (!std::exchange(castleButtonRemoved, false)) return;
  for (int i = 0; Object * button : MenuButtons()) button->SetLocalPosition(DefaultPositions[i++]);
}

// ---- Saved games

void Treasury_script::SaveMyself(const std::string& Prefix) {
  // Makes sure that every unlocked shop card has a tag to read below, applies multipliers still
  // waiting from a load, and keeps used-up free kinds out of the save.
  Fill();
  const LevelInfo_script& level = Game_script::LoadedInfo();
  Storage().SetInt(key::InSlot(Prefix, key::kFreeCardKinds), level.FreeCardsRemaining.Count());
  for (int i = 0; i < level.FreeCards.Count(); ++i) {
    Storage().SetString(key::Entry(Prefix, key::kFreeCardsEntry, i), level.FreeCards[i]);
    Storage().SetInt(key::Entry(Prefix, key::kFreeCardsRemainingEntry, i), level.FreeCardsRemaining[i]);
  }
  for (int i = 0; i < level.UnlockedShopCards.Count(); ++i) {
    Storage().SetInt(key::Entry(Prefix, key::kShopCardMultiplier, i), PriceTagList[i]->CostMultiplier);
  }
}

// Restores data and builds no cards. The multipliers wait in LoadedMultipliers until FillShop has
// tags to give them to, so the level's UnlockedShopCards must be known by now. A multiplier that
// was not stored counts as 1.
void Treasury_script::LoadMyself() {
  LevelInfo_script& level = Game_script::LoadedInfo();
  level.FreeCards.clear();
  level.FreeCardsRemaining.clear();
  const int kinds = Storage().GetInt(key::InSlot(LoadPrefix, key::kFreeCardKinds));
  for (int i = 0; i < kinds; ++i) {
    level.FreeCards.push_back(Storage().GetString(key::Entry(LoadPrefix, key::kFreeCardsEntry, i)));
    level.FreeCardsRemaining.push_back(
        Storage().GetInt(key::Entry(LoadPrefix, key::kFreeCardsRemainingEntry, i)));
  }
  LoadedMultipliers.clear();
  for (int i = 0; i < level.UnlockedShopCards.Count(); ++i) {
    LoadedMultipliers.push_back(Storage().GetInt(key::Entry(LoadPrefix, key::kShopCardMultiplier, i), 1));
  }
}

}  // namespace hearthmere
