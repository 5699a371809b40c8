#include "scripts/Inventory/InventoryMenu_script.h"

#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Inventory/InventoryPlate_script.h"
#include "scripts/Routines.h"

namespace hearthmere {

REGISTER_COMPONENT(InventoryMenu_script);

namespace {

/// In the order of their buttons.
constexpr std::array<const char*, 4> kCategories{"Construction", "Advanced", "Food", "Tools"};
/// The buttons' names: "Goods" and the category.
constexpr std::string_view kButtonPrefix = "Goods";
/// Beside the column of category buttons, level with the first; in landscape below their row.
constexpr Vec3 kFirstPlate{0.23f, 0.1f, 8}, kFirstPlateLandscape{-0.1f, -0.37f, 8};
constexpr float kPlateStep = 0.315f;
constexpr int kLandscapeRows = 4;
constexpr float kColumnStep = 1.22f;
constexpr float kPlateScale = 0.67f;
constexpr float kSecondsBetweenPlates = 0.05f;

// The chest's list: two rows of smaller plates, where its menu leaves room whatever it holds: below it
// in portrait, beside the card holder in landscape. In the interface's units, first plate's icon.
constexpr float kTreasuryPlateScale = kPlateScale * 0.8f;
constexpr int kTreasuryColumns = 3;
constexpr Vec2 kTreasuryStep{1.0f, 0.45f};
constexpr Vec2 kTreasuryFromTopLeft{1.35f, 6.95f}, kTreasuryFromBottomRight{3.0f, 0.75f};

bool IsCategory(std::string_view name) { return Contains(kCategories, name); }

}  // namespace

InventoryMenu_script::InventoryMenu_script()
    : presses_({}, {{std::string(kButtonPrefix),
                     [this](const std::string& category) { ShowListByString(category); }, IsCategory}}) {}

void InventoryMenu_script::Start() {
  InventoryPlatePrefab = Resources::LoadTemplate("Prefabs/InventoryPlate");
  InfoPlateAPrefab = Resources::LoadTemplate("Prefabs/InfoPlateA");
  for (Object* button : Require("CastleButtonHolder").Children()) ButtonsList.push_back(button->Sprite());
  Clear();
}

void InventoryMenu_script::Update() {
  if (!UIButtonPress.empty()) presses_.Run(UIButtonPress);
  FollowTreasury();
  OfferCategories();
}

void InventoryMenu_script::FollowTreasury() {
  if (TreasuryScript->open && Status != "Treasury" && Status != "Custom") {
    ShowTreasuryList();
  } else if (!TreasuryScript->open && Status == "Treasury") {
    Revert();
  }
}

void InventoryMenu_script::OfferCategories() {
  // They come and go with the icons at the top. A marked card or tile has its buttons around it, and
  // a menu its own place.
  const bool free = CameraScript->FreeMenuIcons->Z() == depth::kHud && !MarkedObject && !SnappedCard &&
                    MenuScript->OpenMenuString.empty() && GameScript->gameInProgress && !GameScript->gameOver;
  CameraScript->CastleButtonHolder->SetZ(free ? depth::kHud : depth::kHidden);
  // A chosen category's list goes with its buttons, or it would lie over a marked tile's name and
  // buttons at the top of the board; it comes back with them.
  const bool categoryShown = std::ranges::find(kCategories, Status) != kCategories.end();
  if (categoryShown) Self().SetZ(free ? depth::kHud : depth::kHidden);
}

void InventoryMenu_script::Show() { Self().SetZ(depth::kHud); }

void InventoryMenu_script::Hide() {
  Self().SetZ(depth::kHidden);
  CameraScript->CastleButtonHolder->SetZ(depth::kHidden);
}

void InventoryMenu_script::ShowList(const List<std::string>& Goods) {
  Clear();
  ListToShow = Goods;
  if (MenuScript->OpenMenuString == menu::kTreasury) showInfoPart = false;
  StartRoutine(routine::kShowListCoroutine, ShowListCoroutine());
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
  Place(object, PlateList.Count());

  const Ref<InventoryPlate_script> plate = object.Get<InventoryPlate_script>();
  plate->Init();
  plate->Set(good);
  plate->RefreshGain();
  if (!showInfoPart) plate->HideInfoPart();
  PlateList.push_back(plate);
}

void InventoryMenu_script::PlaceAgain() {
  for (int i = 0; i < PlateList.Count(); ++i) Place(PlateList[i]->Self(), i);
}

void InventoryMenu_script::Place(Object& object, int index) const {
  if (treasuryLayout_) return PlaceForTreasury(object, index);
  object.SetLocalScale(kPlateScale);
  PlaceInList(object, index);
}

void InventoryMenu_script::PlaceInList(Object& object, int index) const {
  // A landscape screen is short, so a long list goes on in a second column.
  const int rows = landscape ? kLandscapeRows : index + 1;
  const Vec2 cell(static_cast<float>(index / rows), static_cast<float>(index % rows));
  object.SetLocalPosition((landscape ? kFirstPlateLandscape : kFirstPlate) +
                          Vec3(cell.x * kColumnStep, -cell.y * kPlateStep, 0));
}

void InventoryMenu_script::PlaceForTreasury(Object& object, int index) const {
  object.SetLocalScale(kTreasuryPlateScale);
  // The holder's scale is the interface's unit on this screen.
  const float unit = CameraScript->CastleButtonHolder->Scale().x;
  const Vec2 right = GlobalVectorRight * unit, up = GlobalVectorUp * unit;
  const Vec2 first =
      landscape
          ? BottomRightOfScreen->XY() - right * kTreasuryFromBottomRight.x + up * kTreasuryFromBottomRight.y
          : TopLeftOfScreen->XY() + right * kTreasuryFromTopLeft.x - up * kTreasuryFromTopLeft.y;
  const Vec2 cell(static_cast<float>(index % kTreasuryColumns), static_cast<float>(index / kTreasuryColumns));
  object.SetPosition(first + right * (cell.x * kTreasuryStep.x) - up * (cell.y * kTreasuryStep.y),
                     Self().Z() + kFirstPlate.z);
}

void InventoryMenu_script::CloseAll() {
  Clear();
  DeselectAll();
  Status.clear();
  showInfoPart = true;
  treasuryLayout_ = false;
}

void InventoryMenu_script::Clear() {
  // A list that is still being laid out would leave its last plates behind.
  StopRoutine(routine::kShowListCoroutine);
  DestroyAllChildren(Self());
  PlateList.clear();
  PlateListB.clear();
}

void InventoryMenu_script::Revert() { StartRoutine(routine::kRevertInSeconds, RevertInSeconds()); }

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
  treasuryLayout_ = true;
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
  StartRoutine(routine::kShowUpDownIndicatorsCoroutine, ShowUpDownIndicatorsCoroutine());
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
