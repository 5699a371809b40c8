// The production passes of a turn, with the boosts of the goods that the regency pairs.
#include "scripts/Economy/Building_script.h"
#include "scripts/Economy/Production.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

/// A forest or a water of so many tiles always yields; a smaller one in proportion.
constexpr int kSureForest = 10, kSureWater = 15;
/// What a building without inputs has to work with.
constexpr int kEndlessSupply = 1000;

constexpr char kForForaging[] = "ConsumptionForForaging";
constexpr char kForProcessing[] = "ConsumptionForProcessing";

/// What a meal makes of a gathering building's yield for each tile, and of a processor's batch.
struct Meal {
  const char* good;
  int yield, batch;
};
constexpr std::array<Meal, 2> kMeals{{{good::kPotato, 2, 5}, {good::kBread, 4, 10}}};

int Stock(const std::string& good) { return Global_script::InventoryAndStatistics->GetInventoryCount(good); }
int Room(const std::string& good) { return Global_script::InventoryAndStatistics->FreeStorage(good); }
bool OneIn(int chances) { return Random::Below(0, chances) == 0; }

/// How the name of an icon list ends.
const char* Timing(bool afterConsumption) { return afterConsumption ? "AfterConsumption" : "Direct"; }

}  // namespace

/// How far one building's gathering has come in this turn.
struct Building_script::Gathering {
  std::string good;
  /// For each tile. A boost, or a cut to the room left, holds for the later tiles too.
  int amount = 1;
  bool afterConsumption = false;
  /// One jam makes up for every miss of the turn.
  bool jamSpent = false;
  bool berriesFull = false;
};

/// Spends one unit of the good, if it is this building's paired good and in stock.
bool Building_script::Consume(const std::string& good, const std::string& list, int tile) {
  if (RegencyMenu->Consuming(BuildingName) != good || Stock(good) <= 0) return false;
  production::Move(good, -1, tile, list);
  if (const building::Record* record = building::Find(BuildingName)) {
    for (const building::Tally& tally : record->tallies) {
      if (tally.good == good) AchievementManager->AddToProgress(std::string(tally.achievement), 1);
    }
  }
  return true;
}

bool Building_script::Consume(const std::string& good, const std::string& list) {
  return Consume(good, list, MyTile->MyInt);
}

// ---- Gathering

void Building_script::ProduceCardinal() {
  if (!Works(kCardinal)) return;
  const building::Record& kind = Kind();
  if (kind.site == building::Site::kGoldShore) CheckGoldShore();
  List<Ref<Tile_script>> tiles = ProducingTiles();
  if ((kind.ownTile && MyTile->BonusString.empty()) || goldShoreFound) tiles.push_back(MyTile);
  if (tiles.empty()) return;

  // With no room for berries, orchards still yield apples.
  const bool full = !HasRoom(OutputString);
  if (full && kind.site != building::Site::kOrchards) return;
  Gathering gathering{.good = OutputString, .berriesFull = full};
  if (tiles.Count() < Room(OutputString)) Boost(gathering, *tiles.front());
  if (kind.luck == building::Luck::kLargestWater) tiles = {BestFishingChanceFromList(tiles)};
  for (const auto& tile : tiles) {
    if (TryLuck(gathering, *tile) && !Gather(gathering, *tile)) break;
  }
}

/// Wood that is held up by a full store is no reason to warn of a wood shortage.
bool Building_script::HasRoom(const std::string& good) const {
  if (Room(good) > 0) return true;
  if (good == good::kWood) InventoryAndStatistics->overrideConsumptionWarning = true;
  return false;
}

void Building_script::Boost(Gathering& gathering, const Tile_script& firstTile) {
  for (const Meal& meal : kMeals) {
    if (Consume(meal.good, "ConsumptionForBasicProduction")) gathering.amount = meal.yield;
  }
  // One that never misses never forages, so its pie doubles the yield from the first tile on.
  if (Kind().luck == building::Luck::kSure && Consume(good::kApplePie, kForForaging, firstTile.MyInt)) {
    gathering.amount = 2;
  }
  gathering.afterConsumption = gathering.amount > 1;
}

/// Whether the tile yields in this turn.
bool Building_script::TryLuck(Gathering& gathering, Tile_script& tile) {
  const building::Record& kind = Kind();
  switch (kind.luck) {
    case building::Luck::kSure:
      return true;
    case building::Luck::kOneIn:
      return Forage(gathering, OneIn(kind.oneIn));
    case building::Luck::kLargestWater:
      return Forage(gathering, FishingChance >= Random::Between(1, kSureWater));
    case building::Luck::kForestSize:
      break;
  }
  // An orchard always yields its apples.
  const bool orchard = tile.GroundString == ground::kAppleOrchard;
  gathering.good = orchard ? good::kApple : good::kWildberrys;
  if (orchard) return Forage(gathering, true);
  if (gathering.berriesFull) return false;
  RecursiveForestSearch(tile.MyInt);
  return Forage(gathering, ForestTilesAdded.Count() >= Random::Between(1, kSureForest));
}

/// Jam turns a miss into a find, and apple pie doubles a find.
bool Building_script::Forage(Gathering& gathering, bool lucky) {
  if (!lucky && !gathering.jamSpent) {
    if (!Consume(good::kJam, kForForaging)) return false;
    gathering.jamSpent = gathering.afterConsumption = true;
  }
  if (Room(gathering.good) >= 2 && Consume(good::kApplePie, kForForaging)) {
    gathering.amount = 2;
    gathering.afterConsumption = true;
  }
  return true;
}

/// Brings the tile's yield in; false if the store is full.
bool Building_script::Gather(Gathering& gathering, Tile_script& tile) {
  if (!HasRoom(gathering.good)) return false;
  gathering.amount = std::min(gathering.amount, Room(gathering.good));
  // The regency's producing group brings in basic production; the foraging group forages.
  const std::string work = Kind().consumers == Consumers::kProducing ? "BasicProduction" : "Foraging";
  production::Move(gathering.good, gathering.amount, tile.MyInt, work + Timing(gathering.afterConsumption));
  if (gathering.good == good::kDiamond) --tile.TilePlusScript->DiamondCount;
  return true;
}

// ---- Farming

void Building_script::ProduceFarm() {
  if (!Works(kFarm)) return;
  const List<Ref<Tile_script>> fields = ProducingTiles();
  bool pieSpent = false;
  for (const auto& field : fields) {
    if (field->GroundString == ground::kMeadow) {
      field->TilePlusScript->TurnFarmLand(GrowthType, MyTile->MyInt);
    } else if (field->GroundString == ground::kField ||
               field->GroundString.starts_with(ground::kField + GrowthType)) {
      if (!pieSpent && WorthAPie(*field) && Consume(good::kApplePie, "ConsumptionForFarmBuildings")) {
        for (const auto& other : fields) other->TilePlusScript->doubleHarvest = true;
        pieSpent = true;
      }
      field->TilePlusScript->GrowOne();
    }
  }
}

/// Whether the field is ripe, and the store has room for more than its plain harvest.
bool Building_script::WorthAPie(const Tile_script& field) const {
  return field.GroundString.ends_with('3') &&
         Room(GrowthType) > (field.TilePlusScript->DungedBoolInt == 1 ? 2 : 1);
}

void Building_script::DungIf(Tile_script& TileToDung) {
  const Ref<Tile_script> field = TileToDung;
  if (resting) return;
  if (GameScript->FieldsDungedList.Contains(field) || GameScript->FieldsGrownList.Contains(field)) return;
  if (Consume(good::kFish, "Manuring", field->MyInt)) {
    field->TilePlusScript->DungedBoolInt = 1;
  } else if (Consume(good::kLobster, "Manuring", field->MyInt)) {
    field->TilePlusScript->SuperDungedBoolInt = 1;
  } else {
    return;
  }
  GameScript->FieldsDungedList.push_back(field);
}

// ---- Processing

void Building_script::ProduceInBuilding(int Phase) {
  if (!Works(Phase == 0 ? kInBuilding : kInBuilding2)) return;
  const int room = Room(OutputString);
  const int possible = building::Makeable(*building::Find(BuildingName), std::min(room, kEndlessSupply),
                                          [](std::string_view input) { return Stock(std::string(input)); });
  if (possible <= 0) return;

  int batch = 1;
  for (const Meal& meal : kMeals) {
    if (possible >= 2 && Consume(meal.good, kForProcessing)) batch = std::min(possible, meal.batch);
  }
  const int output = room >= 2 && Consume(good::kJam, kForProcessing) ? 2 : batch;
  const char* timing = Timing(output > 1);

  char letter = 'A' - 1;
  for (const std::string& input : RequiredResources) {
    production::Move(input, -batch, MyTile->MyInt, fmt::format("ProcessingIn{}{}", ++letter, timing));
  }
  production::Move(OutputString, output, MyTile->MyInt, fmt::format("ProcessingOut{}{}", letter, timing));
  InventoryMenuScript->RefreshAll();
}

// ---- Taking part

/// The one place that decides whether a building takes part in a pass; a rested one takes part in none.
bool Building_script::Works(std::string_view pass) const { return BuildingType == pass && !resting; }

}  // namespace hearthmere
