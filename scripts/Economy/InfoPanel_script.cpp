/*
 * Presents one building at a time in the carousel's panel and answers, for the panel or without
 * it, what a building costs. Set stores the name and then has SetPriceTag and SetInfoText fill the
 * panel from it, so those two work on the name stored last. The static queries rest on CostsOf,
 * which looks up a table built from the building records. Two sums exist side by side: the icons
 * show the building's own costs, while costOK also counts the lot.
 */
#include "scripts/Economy/InfoPanel_script.h"

#include "scripts/Economy/Labels.h"
#include "scripts/Economy/ShopPriceTag_script.h"
#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Inventory/InventoryIcon_script.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {

REGISTER_COMPONENT(InfoPanel_script);

namespace {

enum InfoPanelChild { kTitle = 1, kCostIcons, kTool, kLine, kDescription, kGoodsHolders };

/// In planks, before the treasury's multiplier.
constexpr int kLotPrice = 10;

/// The costs of each building, as the panel lists them.
std::map<std::string_view, List<Cost>> CostTable() {
  std::map<std::string_view, List<Cost>> costs;
  for (const building::Record& record : building::kRecords) {
    for (const building::Amount& cost : record.cost) {
      // An amount of zero is left out, so a building that costs nothing gets no entry and is
      // treated by CostsOf like an unknown name.
      if (cost.amount > 0) costs[record.name].push_back({std::string(cost.good), cost.amount});
    }
  }
  return costs;
}

bool Affordable(const Cost& cost) {
  return Global_script::InventoryAndStatistics->GetInventoryCount(cost.good) >= cost.amount;
}

std::string Without(std::string text, std::string_view tag) {
  // After an erasure the search goes on at the same index, where the rest of the text has moved
  // up. The tag must not be empty, since an empty one would be found for ever.
  for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) text.erase(at, tag.size());
  return text;
}

}  // namespace

void InfoPanel_script::Configure(Fields& fields) {
  fields.Read("CostText", CostText);
  fields.Read("CostTextShadow", CostTextShadow);

  // Bound here, since the panel is inactive, and so has not started, when the carousel first fills it.
  BindText(Self().Child(kTitle), TitleText, TitleTextShadow);
  BindText(Self().Child(kDescription), InfoText, InfoTextShadow);
  ToolIconSprite = Self().Child(kTool).Child(0).Sprite();
  LineA = Self().Child(kLine);
  for (Object* icon : Self().Child(kCostIcons).Children())
    CostItems.push_back(icon->Get<InventoryIcon_script>());
  for (Object* holder : Self().Child(kGoodsHolders).Children()) {
    for (Object* icon : holder->Children()) InventoryItems.push_back(icon->Get<InventoryIcon_script>());
  }
}

void InfoPanel_script::Set(const std::string& Content) {
  MyContentString = Content;
  TitleText->text = TitleTextShadow->text = Game_script::LanguageCutout(Content + "_" + Translate(Content));
  SetPriceTag();
  SetInfoText();
}

void InfoPanel_script::SetPriceTag() {
  // All icons are emptied first; otherwise a building with fewer goods than the one before would
  // leave old costs standing.
  for (const auto& icon : CostItems) {
    icon->Init();
    icon->Set("", 0);
  }
  CostList = GetBuildingCostsList(MyContentString);
  const List<Cost>& costs = CostsOf(MyContentString);
  for (int i = 0; i < costs.Count(); ++i) {
    CostItems[i]->Set(costs[i].good, costs[i].amount);
    if (!Affordable(costs[i])) CostItems[i]->MarkRed();
  }
  // The lot counts here but turns no icon red. With 8 planks in stock, a building for 5 on a lot
  // with multiplier 2 needs 5 + 10 * 2 = 25: its planks icon stays plain, yet costOK is false.
  costOK = std::ranges::all_of(CostsWithLot(MyContentString), Affordable);
}

void InfoPanel_script::SetInfoText() {
  InfoText->text = GetBuildingInfoText(MyContentString);
  InfoTextShadow->text = Without(Without(InfoText->text, "<color=blue>"), "</color>");
}

const List<Cost>& InfoPanel_script::CostsOf(const std::string& building) {
  // Both are static because a reference is returned, which has to outlive the call.
  static const List<Cost> kNothing;
  static const std::map<std::string_view, List<Cost>> kCosts = CostTable();
  const auto costs = kCosts.find(building);
  return costs == kCosts.end() ? kNothing : costs->second;
}

List<std::string> InfoPanel_script::GetBuildingCostsList(const std::string& BuildingString) {
  List<std::string> texts;
  for (const Cost& cost : CostsOf(BuildingString)) texts.Append({cost.good, std::to_string(cost.amount)});
  return texts;
}

List<Cost> InfoPanel_script::CostsWithLot(const std::string& building) {
  // A copy, as the list in the table is shared and must not take on the price of a lot.
  List<Cost> costs = CostsOf(building);
  if (!SnappedCard || !SnappedCard->isShopCardToBuy) return costs;
  const int price = kLotPrice * SnappedCard->MyPriceTag->CostMultiplier;
  // The price is added to planks that the building needs already. Two separate entries would each
  // be held against the full stock, and both could pass although their sum does not.
  if (const auto planks = std::ranges::find(costs, good::kPlanks, &Cost::good); planks != costs.end()) {
    planks->amount += price;
  } else {
    costs.push_back({good::kPlanks, price});
  }
  return costs;
}

bool InfoPanel_script::CostCheck(const std::string& BuildingString) {
  // A name without costs passes, since a check over an empty list is true.
  return std::ranges::all_of(CostsOf(BuildingString), Affordable);
}

std::string InfoPanel_script::GetBuildingInfoText(const std::string& BuildingString) {
  const Node* languages = Resources::LoadData("texts/buildings").Find(BuildingString);
  const Node* text = languages ? languages->Find(MyLanguage) : nullptr;
  return text ? text->scalar : "";
}

}  // namespace hearthmere
