// What each building costs, and the panel that presents it in the carousel.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class InventoryIcon_script;

/// An amount of one good to be paid.
struct Cost {
  std::string good;
  int amount = 0;
};

class InfoPanel_script : public Global_script {
 public:
  void Configure(Fields& fields) override;

  /// Shows the building and works out `costOK`.
  void Set(const std::string& Content);
  void SetPriceTag();
  void SetInfoText();

  /// At most three goods; none for a name that is no building to buy.
  static const List<Cost>& CostsOf(const std::string& building);
  /// The same as texts, goods and amounts alternating.
  static List<std::string> GetBuildingCostsList(const std::string& BuildingString);
  /// The building's costs and the price of the lot under it, if that comes from the treasury.
  static List<Cost> CostsWithLot(const std::string& building);
  /// Whether the stock pays for the building itself.
  static bool CostCheck(const std::string& BuildingString);
  /// The description in the current language, or "".
  static std::string GetBuildingInfoText(const std::string& BuildingString);

  Ref<TextMesh> TitleText, TitleTextShadow;
  Ref<TextMesh> CostText, CostTextShadow;
  List<Ref<InventoryIcon_script>> CostItems;
  Ref<SpriteView> ToolIconSprite;
  Ref<Object> LineA;
  Ref<TextMesh> InfoText, InfoTextShadow;
  /// The building shown.
  std::string MyContentString;
  List<Ref<InventoryIcon_script>> InventoryItems;
  List<std::string> CostList;
  std::string ToolRequired;
  /// Whether the stock pays for the building shown together with its lot.
  bool costOK = true;
};

}  // namespace hearthmere
