#include "scripts/Inventory/InventoryMenu_script.h"

#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Inventory/InventoryPlate_script.h"

namespace hearthmere {

REGISTER_COMPONENT(InventoryMenu_script);

namespace {

/// In the order of their buttons.
constexpr std::array<const char*, 4> kCategories{"Construction", "Advanced", "Food", "Tools"};
constexpr Vec3 kFirstPlate{-0.21f, 0.1f, 8};
constexpr float kPlateStep = 0.315f;
constexpr float kPlateScale = 0.67f;
constexpr float kSecondsBetweenPlates = 0.05f;

}  // namespace

void InventoryMenu_script::Start() {
  InventoryPlatePrefab = Resources::LoadTemplate("Prefabs/InventoryPlate");
  InfoPlateAPrefab = Resources::LoadTemplate("Prefabs/InfoPlateA");
  for (Object* button : Require("CastleButtonHolder").Children()) ButtonsList.push_back(button->Sprite());
  Clear();
}

void InventoryMenu_script::Show() {
  Self().SetZ(depth::kHud);
  CameraScript->CastleButtonHolder->SetZ(depth::kHud);
}

void InventoryMenu_script::Hide() {
  Self().SetZ(depth::kHidden);
  CameraScript->CastleButtonHolder->SetZ(depth::kHidden);
}

void InventoryMenu_script::ShowList(const List<std::string>& Goods) {
  Clear();
  ListToShow = Goods;
  if (MenuScript->OpenMenuString == "TreasuryMenu") showInfoPart = false;
  StartRoutine("ShowListCoroutine", ShowListCoroutine());
}

Routine InventoryMenu_script::ShowListCoroutine() {
  Show();
  for (int i = 0; i < ListToShow.Count(); ++i) {
    AddPlate(ListToShow[i]);
    co_await Seconds(kSecondsBetweenPlates);
  }
  showInfoPart = true;
}

void InventoryMenu_script::AddPlate(const std::string& good) {
  Object& object = Instantiate(InventoryPlatePrefab, {0, 0, depth::kHidden}, CurrentQuaternion);
  object.SetParent(Self());
  object.SetName(InventoryPlate_script::kStockOnlyName);
  object.SetLocalScale(kPlateScale);
  object.SetLocalPosition(kFirstPlate - Vec3(0, kPlateStep * static_cast<float>(PlateList.Count()), 0));

  const Ref<InventoryPlate_script> plate = object.Get<InventoryPlate_script>();
  plate->Init();
  plate->Set(good);
  plate->RefreshGain();
  if (!showInfoPart) plate->HideInfoPart();
  PlateList.push_back(plate);
}

void InventoryMenu_script::CloseAll() {
  Clear();
  DeselectAll();
  Status.clear();
  showInfoPart = true;
}

void InventoryMenu_script::Clear() {
  // A list that is still being laid out would leave its last plates behind.
  StopRoutine("ShowListCoroutine");
  DestroyAllChildren(Self());
  PlateList.clear();
  PlateListB.clear();
}

void InventoryMenu_script::Revert() { StartRoutine("RevertInSeconds", RevertInSeconds()); }

Routine InventoryMenu_script::RevertInSeconds() {
  if (UserSelection.empty()) {
    CloseAll();
  } else {
    ShowListByString(UserSelection);
  }
  co_await NextFrame();
}

void InventoryMenu_script::ShowConstructionList() { ChooseCategory(0, ConstructionList); }
void InventoryMenu_script::ShowAdvancedList() { ChooseCategory(1, AdvancedList); }
void InventoryMenu_script::ShowFoodList() { ChooseCategory(2, FoodList); }
void InventoryMenu_script::ShowToolsList() { ChooseCategory(3, ToolsList); }

void InventoryMenu_script::ShowListByString(const std::string& Category) {
  Log("show list by string");
  const std::array lists{&ConstructionList, &AdvancedList, &FoodList, &ToolsList};
  const auto button = std::ranges::find(kCategories, Category) - kCategories.begin();
  if (button < std::ssize(lists)) {
    ChooseCategory(static_cast<int>(button), *lists[button]);
  } else if (Category.empty()) {
    CloseAll();
  }
}

void InventoryMenu_script::ChooseCategory(int button, const List<std::string>& goods) {
  const bool wasShown = Status == kCategories[button];
  CloseAll();
  Status = UserSelection = wasShown ? "" : kCategories[button];
  if (wasShown) return;
  ShowList(goods);
  HighlightButton(button);
}

void InventoryMenu_script::ShowTreasuryList() {
  CloseAll();
  showInfoPart = false;
  ShowList(TreasuryList);
  Status = "Treasury";
}

void InventoryMenu_script::DeselectAll() {
  for (const auto& button : ButtonsList) button->color.a = 0.5f;
}

void InventoryMenu_script::HighlightButton(int Button) { ButtonsList[Button]->color = kWhite; }

void InventoryMenu_script::RefreshAll() {
  for (const auto& plate : PlateList) plate->Refresh();
}

void InventoryMenu_script::RefreshGain() {
  for (const auto& plate : PlateList) plate->RefreshGain();
}

void InventoryMenu_script::ShowUpDownIndicators() {
  StartRoutine("ShowUpDownIndicatorsCoroutine", ShowUpDownIndicatorsCoroutine());
}

Routine InventoryMenu_script::ShowUpDownIndicatorsCoroutine() {
  for (int i = 0; i < PlateList.Count(); ++i) {
    PlateList[i]->ShowUpDownIndicator();
    co_await Seconds(kSecondsBetweenPlates);
  }
}

void InventoryMenu_script::RefreshOnePlate(const std::string& Type) {
  if (const auto plate = FindPlate(Type)) plate->Refresh();
}

Ref<InventoryPlate_script> InventoryMenu_script::FindPlate(const std::string& Type) const {
  for (const auto& plate : PlateList) {
    if (plate->MyIconString == Type) return plate;
  }
  return nullptr;
}

}  // namespace hearthmere
