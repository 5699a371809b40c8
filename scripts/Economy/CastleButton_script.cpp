#include "scripts/Economy/CastleButton_script.h"

#include "platform/scene/SceneNumbers.h"

#include "scripts/Economy/SheetLayout_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryPlate_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/Level_script.h"

namespace hearthmere {

REGISTER_COMPONENT(CastleButton_script);

namespace {

enum CastleChild { kCastleNameTag, kResourcesGrid, kConsumablesGrid };

/// A consumable that the level does not list as one stands among the resources, so that grid has a
/// slot for every good that is stocked.
REGISTER_SCENE_NUMBER(castleResourceSlots,
                      good::CountOf(good::Kind::kMaterial) + good::CountOf(good::Kind::kConsumable));
REGISTER_SCENE_NUMBER(castleConsumableSlots, good::CountOf(good::Kind::kConsumable));

}  // namespace

void CastleButton_script::Start() {
  BindPanel(menu::kCastle, kCastleNameTag);
  InventoryPlatePrefab = Resources::LoadTemplate("Prefabs/InventoryPlateCastleMenu");
}

void CastleButton_script::Update() { ToggleIfPressed(); }

void CastleButton_script::DoOpen() {
  OpenPanel("CastleOpen");
  Refresh();
  PlaceMenuArrows();
}

void CastleButton_script::PlaceMenuArrows() {
  // The panel is often a single row, far narrower and lower than the screen.
  CameraScript->PlaceMenuArrows(&MenuTransform->Child("Sheet/Panel"));
}

void CastleButton_script::DoClose() {
  BeginClosing("CastleClosed");
  // While it still counts as open, so that the menu system brings the target bar back.
  MenuScript->ShowMenu("");
  ScrollsManager->InfoScroll->Hide();
  open = false;
}

void CastleButton_script::Fill() {
  UnlockedResources = MenuScript->LoadedLevel->UnlockedItems();
  UnlockedConsumables = Game_script::LoadedInfo().UnlockedConsumables;
  for (const std::string& consumable : UnlockedConsumables) UnlockedResources.Remove(consumable);
  layout_->Arrange({UnlockedResources.Count(), UnlockedConsumables.Count()});
  FillGrid(MenuTransform->Child(kResourcesGrid), UnlockedResources);
  FillGrid(MenuTransform->Child(kConsumablesGrid), UnlockedConsumables);
}

void CastleButton_script::Refill() {
  if (PlateList.empty()) return;
  Clear();
  Fill();
  if (!open) return;
  Refresh();
  PlaceMenuArrows();
}

void CastleButton_script::FillGrid(Object& grid, const List<std::string>& goods) {
  for (int i = 0; i < goods.Count(); ++i) {
    Object& object = Instantiate(InventoryPlatePrefab, {0, 0, depth::kHidden}, CurrentQuaternion);
    object.SetParent(grid.Child(i));
    object.SetLocalPosition({0, 0, -0.1f});
    object.SetLocalScale(1);

    const Ref<InventoryPlate_script> plate = object.Get<InventoryPlate_script>();
    // The fill bar takes its colour from the good.
    plate->MyIconString = goods[i];
    plate->Init();
    plate->Set(goods[i]);
    plate->RefreshGain();
    PlateList.push_back(plate);
  }
}

void CastleButton_script::Clear() {
  for (const auto& plate : PlateList) plate->Self().Destroy();
  PlateList.clear();
}

void CastleButton_script::Refresh() {
  for (const auto& plate : PlateList) {
    plate->Refresh();
    plate->RefreshGain();
    plate->ShowUpDownIndicator();
  }
}

}  // namespace hearthmere
