/*
 * Shows a card's price or remaining count, and decides whether the card can be touched, dragged or
 * counted as available. The treasury links the tag to its card and sets the multiplier and `fits`
 * before it calls Set, which works out everything else from them and the stock.
 */
#include "scripts/Economy/ShopPriceTag_script.h"

#include "scripts/Economy/Labels.h"
#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {

REGISTER_COMPONENT(ShopPriceTag_script);

namespace {

// Child positions in the tag, so the order has to match the scene.
enum PriceTagChild { kIconA, kTextA, kIconB, kTextB, kIconC, kTextC, kCounter, kPill, kFitsNowhere };

void BindIcon(Object& object, Ref<SpriteView>& icon, Ref<SpriteView>& shadow) {
  icon = object.Sprite();
  shadow = object.Child(0).Sprite();
}

}  // namespace

void ShopPriceTag_script::Configure(Fields&) {
  BindIcon(Self().Child(kIconA), IconA, IconAShadow);
  BindIcon(Self().Child(kIconB), IconB, IconBShadow);
  BindIcon(Self().Child(kIconC), IconC, IconCShadow);
  BindText(Self().Child(kTextA), TextA, TextAShadow);
  BindText(Self().Child(kTextB), TextB, TextBShadow);
  BindText(Self().Child(kTextC), TextC, TextCShadow);
  BindText(Self().Child(kCounter), FreeCardCounter, FreeCardCounterShadow);
}

// The list holds the good and then its amount as text: {good, "10"} with a multiplier of 4 costs
// 40. An empty list counts as affordable and leaves the good and the cost as they were.
void ShopPriceTag_script::Set(const List<std::string>& PriceList) {
  bool affordable = true;
  if (!PriceList.empty()) {
    ContentA = PriceList[0];
    CostA = std::stoi(PriceList[1]) * CostMultiplier;
    affordable = InventoryAndStatistics->GetInventoryCount(ContentA) >= CostA;
  }
  available = affordable && fits;
  if (!PriceList.empty()) ShowPrice(affordable);
  // A card that fits nowhere stays in reach of a tap, so that its scroll can say why it is held back.
  affordable || !fits ? EnableCard() : DisableCard();
  MyCard->dragDisabled = !fits;
  Self().Child(kFitsNowhere).SetActive(!fits);
}

void ShopPriceTag_script::ShowPrice(bool affordable) {
  IconC->sprite = IconCShadow->sprite = IconsResources[FindIconInt(ContentA)];
  // The shadow gets the bare number, since the colour markup would turn it red as well.
  TextCShadow->text = std::to_string(CostA);
  TextC->text = affordable ? TextCShadow->text : fmt::format("<color=red>{}</color>", CostA);
  // Three digits need more width, so icon and number are moved; from four digits on, the font
  // shrinks too.
  if (CostA >= 100) {
    IconC->Self().SetLocalX(-0.26f);
    TextC->Self().SetLocalX(-0.05f);
  }
  if (CostA >= 1000) TextC->fontSize = TextCShadow->fontSize = 15;
}

void ShopPriceTag_script::Clear() {
  Blank();
  CostA = CostB = 0;
}

// Unlike Clear, this keeps the costs and touches the card, so MyCard must be set.
void ShopPriceTag_script::ClearEverything() {
  Blank();
  EnableCard();
}

void ShopPriceTag_script::Blank() {
  for (const auto& icon : {IconA, IconAShadow, IconB, IconBShadow, IconC, IconCShadow})
    icon->sprite = nullptr;
  for (const int label : {kTextA, kTextB, kTextC, kCounter}) SetTextWithShadow(Self().Child(label), "");
}

void ShopPriceTag_script::DisableCard() { MyCard->Self().Box().enabled = false; }

void ShopPriceTag_script::EnableCard() { MyCard->Self().Box().enabled = true; }

// ShopIndex serves as the position in FreeCardsRemaining, so this is meant for the tag of a free
// card. Blank empties the counter, so call this after it.
void ShopPriceTag_script::SetCardsRemaining() {
  const int remaining = Game_script::LoadedInfo().FreeCardsRemaining[MyCard->ShopIndex];
  FreeCardCounter->text = FreeCardCounterShadow->text = fmt::format("x{}", remaining);
}

// A kind that reaches 0 stays in the list until the treasury is next filled, which removes it.
void ShopPriceTag_script::FreeCardMinusOne() {
  --Game_script::LoadedInfo().FreeCardsRemaining[MyCard->ShopIndex];
  SetCardsRemaining();
}

}  // namespace hearthmere
