// Buying a building: the warning before it, the payment, and what the building brings.
#include "scripts/Interface/Menu_script.h"
#include "scripts/Board/GameMarkerTile_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Economy/IconReleaser_script.h"
#include "scripts/Economy/InfoPanel_script.h"
#include "scripts/Economy/ShopPriceTag_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/PressIndex.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

/// What the good's producer costs: with less left, the player could never build one.
constexpr int kReserve = 10;
constexpr int kStorehouseStorage = 500;
constexpr int kChurchFaith = 30;

/// The warning for a good that the player has no building to make yet.
struct Warning {
  const char* good;
  // A pointer to the menu's own flag, so that one loop can read and set a different flag for each
  // good.
  bool Menu_script::*issued;
  const char* scroll;
};

// The order is the priority: IssueWarning stops at the first row that applies, so wood is warned
// of before stone, and stone before planks.
constexpr Warning kWarnings[]{
    {good::kWood, &Menu_script::WoodWarningIssued, scroll::kWoodWarning},
    {good::kStone, &Menu_script::StoneWarningIssued, scroll::kStoneWarning},
    {good::kPlanks, &Menu_script::PlanksWarningIssued, scroll::kPlanksWarning},
};

/// All that is due for the building on the snapped lot, or for the snapped treasury card.
List<Cost> Bill(const std::string& whenBuying) {
  // A shop card that is no building lot has a single price, the A entry of its tag. Everything
  // else is billed as a building together with its lot.
  const Ref<Card_script> card = Hub::SnappedCard;
  if (card && card->isShopCardToBuy && card->GroundString != ground::kBuildingLot) {
    return {{card->MyPriceTag->ContentA, card->MyPriceTag->CostA}};
  }
  return InfoPanel_script::CostsWithLot(whenBuying);
}

// Tells whether paying would leave less than kReserve. With 14 in stock, a cost of 5 leaves 9 and
// counts, while a cost of 4 leaves exactly 10 and does not. A good missing from the bill never
// counts, however low its stock is.
bool EatsIntoReserve(const List<Cost>& bill, const char* good) {
  const auto cost = std::ranges::find(bill, good, &Cost::good);
  return cost != bill.end() && Hub::InventoryAndStatistics->GetInventoryCount(good) - cost->amount < kReserve;
}

// Takes each cost from the inventory and queues an icon with the negative amount at the tile. The
// icons are named by letter in the order of the costs: BuildingPaymentA, then BuildingPaymentB.
// Consecrate uses the C name for its faith icon, the one a third cost would get here.
void Pay(const std::string& building, int tile) {
  char letter = 'A';
  for (const Cost& cost : InfoPanel_script::CostsOf(building)) {
    Hub::InventoryAndStatistics->RemoveFromInventory(cost.good, cost.amount);
    Hub::IconReleaser->QueueIcon(cost.good, -cost.amount, tile, fmt::format("BuildingPayment{}", letter++));
    if (cost.good == good::kWood) Hub::InventoryAndStatistics->overrideConsumptionWarning = true;
  }
}

// Runs for each church built, but ChurchII moves only once in a game: std::exchange stores 1 and
// returns the old value, so a second church finds 1 and adds nothing.
void Consecrate(int tile) {
  Hub::IconReleaser->QueueIcon(good::kFaith, kChurchFaith, tile, "BuildingPaymentC");
  Hub::InventoryAndStatistics->AddToInventory(good::kFaith, kChurchFaith, true);
  Hub::AchievementManager->UnlockAchievement("ChurchI");
  // This one counts games with a church.
  if (std::exchange(Hub::GameScript->churchThisGame, 1) == 0)
    Hub::AchievementManager->AddToProgress("ChurchII", 1);
}

void OpenStorehouse() {
  Hub::InventoryAndStatistics->IncreaseStorage("All", kStorehouseStorage);
  Hub::InventoryMenuScript->RefreshAll();
  // Only levels that ask for a stock of some item have a marker to move. It is placed by the
  // storage maximum, so this has to follow IncreaseStorage.
  if (const LevelInfo_script& level = Game_script::LoadedInfo();
      level.TargetType == target::kInventoryCount) {
    Hub::InGameLevelTarget->PositionTinyMarker(Hub::InventoryAndStatistics->GetStorageMax(level.TargetItem));
  }
  Hub::AchievementManager->UnlockAchievement("Storehouse");
  // The language half is cut out before the number is filled in, so both halves need their own
  // {0}. The pattern is known only at run time, which is why it goes through fmt::runtime.
  Hub::MessageToPlayerSystem->ShowMessageForSeconds(
      fmt::format(
          fmt::runtime(Game_script::LanguageCutout(
              "Storage capacity for all resources increased by {0}!_Lagerkapazität für alle Ressourcen um "
              "{0} erhöht!")),
          kStorehouseStorage),
      3);
}

/// Places the snapped lot with the building on it, unless a warning comes first.
void Build(const std::string& building) {
  Menu_script& menu = *Hub::MenuScript;
  // IssueWarning stands last because it has effects: it shows a message and uses up the warning. A
  // press that could not build anyway must not spend it. After a warning, pressing again builds,
  // unless another good's warning is now due.
  if (!Hub::GameScript->turnDone || !Hub::SnappedCard || menu.IssueWarning(building)) return;
  Hub::SnappedCard->StampToTileNow();
  // SetUpBuilding works on MarkedTile, so the tile just stamped has to be marked before that call.
  Hub::MarkedTile = Hub::GameScript->LastTilePlaced;
  menu.SetUpBuilding(building);
  menu.UnMarkMarkedObject();
}

// A negative index stands for a name without a building sprite.
bool IsBuilding(std::string_view name) { return Global_script::FindBuildingSpriteInt(name) >= 0; }

/// "Build" and a building buys it, "Grow" and a crop sows it.
const PressIndex kPurchasePresses({}, {{"Build", Build, IsBuilding}, {"Grow", [](const std::string& crop) {
                                                                        Hub::MenuScript->SetCropTypeTo(crop);
                                                                      }}});

}  // namespace

bool Menu_script::RunPurchasePress(const std::string& press) { return kPurchasePresses.Run(press); }

// Returns true when a warning was shown, and Build then places nothing. At most one warning comes
// per call. For example, 12 planks and a bill of 5 leave 7, below the reserve of 10, so the player
// is warned if no planks producer stands yet.
bool Menu_script::IssueWarning(const std::string& WhenBuying) {
  const List<Cost> bill = Bill(WhenBuying);
  for (const Warning& warning : kWarnings) {
    // The result is dereferenced at once, so each good in kWarnings must have a maker on record.
    const building::Record& maker = *building::MakerOf(warning.good);
    const std::string producer(maker.name);
    // Buying the producer itself is the very cure for the shortage, so it is exempt. A warning
    // already issued is passed over, which lets a repeated press through.
    if (WhenBuying == producer || this->*warning.issued) continue;
    if (!EatsIntoReserve(bill, warning.good) || GameScript->BuildingExists(producer)) continue;
    MessageToPlayerSystem->ShowMessagePermamentlyAfterSeconds(std::string(maker.missingWarning), 0);
    // The scroll is an extra for the campaign; elsewhere the message and the red icon have to do.
    if (GameScript->InCampaign()) ScrollsManager->QueueTutorialMessage(warning.scroll, 1);
    GameMarkerScript->GMTiles[0]->IconSprite->color = {1, 0, 0, 1};
    this->*warning.issued = true;
    return true;
  }
  return false;
}

// Needs MarkedTile to be set, as Build does beforehand. Payment comes before the building's
// benefits, so their icons are queued after those of the costs.
void Menu_script::SetUpBuilding(const std::string& Type) {
  const int tile = MarkedTile->MyInt;
  MarkedTile->SetBuilding(Type);
  CameraScript->ZoomToDefault();
  Pay(Type, tile);
  if (Type == building::kChurch) {
    Consecrate(tile);
  } else if (Type == building::kStorehouse) {
    OpenStorehouse();
  } else if (!InfoPanel_script::CostsOf(Type).empty()) {
    // Reached by ordinary buildings that cost something: they raise the storage of what they
    // produce. A building without costs gets no such rise.
    InventoryAndStatistics->RaiseStorage(Building_script::ProductOf(Type));
  }

  GameMarkerScript->buildingSelectionShown = false;
  UnMarkMarkedObject();
  GameScript->buildingPlaced = true;
  JustPlacedBuilding = Type;
}

// Any crop other than wheat is shown as a potato farm. Only the sprite on the marked tile is
// exchanged; SetBuilding is not called.
void Menu_script::SetCropTypeTo(const std::string& Type) {
  Log("setting crop type to {}", Type);
  const char* farm = Type == good::kWheat ? building::kWheatFarm : building::kPotatoFarm;
  MarkedTile->Self().Child(Tile_script::kBuildingHolderChild).Child(0).Child(0).Sprite().sprite =
      BuildingSprites[FindBuildingSpriteInt(farm)];
  GameMarkerScript->ChooseTiles();
}

}  // namespace hearthmere
