#include "scripts/Economy/Production.h"

#include "scripts/Economy/IconReleaser_script.h"
#include "scripts/Global_script.h"
#include "scripts/Goods.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"

namespace hearthmere::production {

/// Faith shows on its own panel, so it rises as no icon.
void Move(const std::string& good, int amount, int tile, const std::string& list) {
  if (amount < 0) {
    Global_script::InventoryAndStatistics->RemoveFromInventory(good, -amount);
  } else {
    Global_script::InventoryAndStatistics->AddToInventory(good, amount, true);
  }
  if (good != good::kFaith) Global_script::IconReleaser->QueueIcon(good, amount, tile, list);
}

}  // namespace hearthmere::production
