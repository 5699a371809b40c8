// The castle menu, which has a plate for every good of the level.
#pragma once

#include "scripts/Economy/RealmMenu_script.h"

namespace hearthmere {

class InventoryPlate_script;

class CastleButton_script : public RealmMenu_script {
 public:
  void Start() override;
  void Update() override;

  void DoOpen() override;
  void DoClose() override;
  /// Makes the plates for the loaded level, once a game.
  void Fill();
  void Clear();
  void Refresh();
  /// Beside the panel, for as long as the menu is open.
  void PlaceMenuArrows();

  const Template* InventoryPlatePrefab = nullptr;
  /// The resources' plates, then the consumables'.
  List<Ref<InventoryPlate_script>> PlateList;
  List<std::string> UnlockedResources, UnlockedConsumables;

 private:
  void Refill() override;
  void FillGrid(Object& grid, const List<std::string>& goods);
};

}  // namespace hearthmere
