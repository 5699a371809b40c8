// The storage of foraged goods.
#include "scripts/Landscape/Foraging.h"

#include "scripts/Interface/Menu_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/Levels/Level_script.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

constexpr int kRoomPerForager = 10;

bool LevelCounts(const std::string& good) {
  const Ref<Level_script> level = Hub::MenuScript->LoadedLevel;
  // The level is tested first because none may be loaded.
  return level && level->LevelInfo->TargetType == "Inventory Count" && level->LevelInfo->TargetItem == good;
}

}  // namespace

void MakeRoomFor(const std::string& good) {
  // The good has to be one that the store keeps, since its icon's index picks the capacity to
  // raise.
  Hub::InventoryAndStatistics->StorageCapacity[Hub::FindIconInt(good)] += kRoomPerForager;
  // The plate and the marker both read the capacity, so they follow the raise.
  Hub::InventoryMenuScript->RefreshOnePlate(good);
  if (LevelCounts(good))
    Hub::InGameLevelTarget->PositionTinyMarker(Hub::InventoryAndStatistics->GetStorageMax(good));
}

// The result is not held at zero: a stock of 12 against a maximum of 10 would give -2.
int RoomFor(const std::string& good) {
  return Hub::InventoryAndStatistics->GetStorageMax(good) -
         Hub::InventoryAndStatistics->GetInventoryCount(good);
}

}  // namespace hearthmere
