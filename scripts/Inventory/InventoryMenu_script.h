// The short list of goods plates at the top left, which shows the stock of what a building costs.
#pragma once

#include "scripts/Global_script.h"
#include "scripts/Interface/PressIndex.h"

namespace hearthmere {

class InfoPlateA_script;
class InventoryPlate_script;

class InventoryMenu_script : public Global_script {
 public:
  InventoryMenu_script();
  void Start() override;
  /// Answers the category buttons, offers them while nothing else wants the place, and lists what the
  /// chest costs while it is open.
  void Update() override;

  void Show();
  void Hide();
  /// Replaces the plates with one for each good, laid out one after the other.
  void ShowList(const List<std::string>& Goods);
  void CloseAll();
  /// Destroys the plates.
  void Clear();
  /// After a building choice: back to the player's category, or closed.
  void Revert();

  // The categories. Choosing the one that is shown closes it.
  /// Offered: shows the building materials.
  void ShowConstructionList();
  /// Offered: shows the goods that trades make from others.
  void ShowAdvancedList();
  /// Offered: shows the food.
  void ShowFoodList();
  /// Offered: shows the tools.
  void ShowToolsList();
  void ShowListByString(const std::string& Category);
  void ShowTreasuryList();
  void DeselectAll();
  void HighlightButton(int Button);

  void RefreshAll();
  void RefreshGain();
  void ShowUpDownIndicators();
  void RefreshOnePlate(const std::string& Type);
  /// The good's plate, or none.
  Ref<InventoryPlate_script> FindPlate(const std::string& Type) const;

  const Template* InventoryPlatePrefab = nullptr;
  const Template* InfoPlateAPrefab = nullptr;
  List<Ref<InventoryPlate_script>> PlateList;
  List<Ref<InfoPlateA_script>> PlateListB;
  const List<std::string> ConstructionList{good::kWood, good::kStone, good::kPlanks, good::kCloth};
  const List<std::string> AdvancedList{good::kWool, good::kWheat, good::kFlour, good::kWater,
                                       "Coal",      "Iron",       good::kGold};
  const List<std::string> FoodList{good::kWildberrys, good::kFish, good::kPotato, good::kBread};
  const List<std::string> ToolsList{"Axe", "Shovel", "Pickaxe", "Fishing Rod", "Saw", "Hoe", "Rolling Pin"};
  const List<std::string> TreasuryList{good::kWood, good::kStone, good::kPlanks, good::kCloth, good::kWheat};
  /// What is shown: "", a category, "Treasury", or "Custom" for a building's costs.
  std::string Status;
  List<Ref<SpriteView>> ButtonsList;
  List<std::string> ListToShow;
  /// Whether the plates being laid out show gain and trend.
  bool showInfoPart = true;
  /// The category that the player chose, or "".
  std::string UserSelection;

  /// Lays the shown plates out again for a screen of another shape.
  void PlaceAgain();

 private:
  /// The plates being laid out are the chest's, in their own place.
  bool treasuryLayout_ = false;

  void ChooseCategory(int button, const List<std::string>& goods);
  void OfferCategories();
  void FollowTreasury();
  void AddPlate(const std::string& good);
  void Place(Object& object, int index) const;
  void PlaceInList(Object& object, int index) const;
  void PlaceForTreasury(Object& object, int index) const;
  Routine ShowListCoroutine();
  Routine ShowUpDownIndicatorsCoroutine();
  Routine RevertInSeconds();

  PressIndex presses_;
};

}  // namespace hearthmere
