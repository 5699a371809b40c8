/*
 * Sets up a building from the record of its kind and finds the tiles that it can work. The record
 * gives the production type, the inputs and the product, and also which ground counts and on how
 * many sides. Connected forests, waters and mountains are measured by one flood fill, whose
 * results stay in member lists for the caller to read. Two of the lookups change state as well:
 * choosing a diamond tile can claim it, and choosing a fishing tile sets the fishing chance.
 */
#include "scripts/Economy/Building_script.h"

#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Building_script);

namespace {

/// The type that the production passes go by, as saved games hold it.
const char* TypeOf(building::Work work) {
  switch (work) {
    case building::Work::kCardinal:
      return Building_script::kCardinal;
    case building::Work::kFarm:
      return Building_script::kFarm;
    case building::Work::kInBuilding:
      return Building_script::kInBuilding;
    case building::Work::kInBuilding2:
      return Building_script::kInBuilding2;
    case building::Work::kNone:
      break;
  }
  return "";
}

/// In front of every villager.
constexpr float kNearestSails = -67, kFarthestSails = -65;
/// A rested building is drawn darker, with its sign in front of its sails.
constexpr Color kRestedTint{0.55f, 0.55f, 0.55f, 1};
constexpr float kRestSignDepth = -72;

// Replaces the colour of the object and of everything below it. An object without a sprite is
// passed over, but its children are still tinted.
void Tint(Object& object, Color tint) {
  if (object.Get<SpriteView>()) object.Sprite().color = tint;
  for (Object* child : object.Children()) Tint(*child, tint);
}

using GroundTest = bool (*)(const Tile_script&);

bool IsForest(const Tile_script& tile) { return tile.GroundString == ground::kForest; }
bool IsOrchard(const Tile_script& tile) { return tile.GroundString == ground::kAppleOrchard; }
bool IsWater(const Tile_script& tile) { return tile.isWaterTile(); }
bool IsMountain(const Tile_script& tile) { return tile.isMountainTile(); }
// A field's ground name goes on with its crop and stage, so the prefix covers fields at every
// stage.
bool IsFarmland(const Tile_script& tile) {
  return tile.GroundString == ground::kMeadow || tile.GroundString.starts_with(ground::kField);
}

std::array<Ref<Tile_script>, 4> Neighbours(const Tile_script& tile) {
  return {tile.TileNorth(), tile.TileEast(), tile.TileSouth(), tile.TileWest()};
}

// Marking a tile before going on to its neighbours keeps the walk from returning to it, so each
// tile is listed once and the recursion ends.
void Visit(const Tile_script& tile, GroundTest belongs, List<bool>& seen, List<int>& region) {
  seen[tile.MyInt] = true;
  region.push_back(tile.MyInt);
  for (const auto& neighbour : Neighbours(tile)) {
    if (!seen[neighbour->MyInt] && belongs(*neighbour)) Visit(*neighbour, belongs, seen, region);
  }
}

// The first tile is listed without being tested, so the region has at least one tile even where
// the ground there is of another kind.
List<int> RegionAround(int tile, GroundTest belongs) {
  List<bool> seen(Global_script::Tiles.size());
  List<int> region;
  Visit(*Global_script::Tiles[tile], belongs, seen, region);
  return region;
}

/// The ground that a building works, and on how many of its sides, beginning with the west.
struct WorkedGround {
  building::Worked worked;
  GroundTest test;
  int sides;
};
constexpr WorkedGround kWorkedGrounds[] = {{building::Worked::kFarmland, IsFarmland, 3},
                                           {building::Worked::kForests, IsForest, 3},
                                           {building::Worked::kWaters, IsWater, 4},
                                           {building::Worked::kMountains, IsMountain, 4}};

/// What a name without a record is: a building that works nothing.
constexpr building::Record kNoKind{};

bool CanBeMined(const Tile_script& tile) {
  return tile.TilePlusScript->DiamondCount > 0 && !tile.TilePlusScript->beingMined;
}

}  // namespace

void Building_script::Start() {
  // In these cases MyTile stays unset, so nothing that reads it may be called.
  if (MenuScript->OpenMenuString == menu::kMapPicker || Self().Name() == building::kCastle) return;
  if (const int tile = OnTile(Self().Position()); tile >= 0) MyTile = Tiles[tile];
}

std::string Building_script::ProductOf(const std::string& building) {
  return std::string(building::ProductOf(building));
}

// The name must be set first. Without a record, or with one that does no work, all fields keep
// their earlier values. A farm's product goes to GrowthType, any other building's to OutputString.
void Building_script::SetBuildingType() {
  const building::Record* record = building::Find(BuildingName);
  if (!record || record->work == building::Work::kNone) return;
  BuildingType = TypeOf(record->work);
  // Clearing first keeps a second call from listing the inputs twice.
  RequiredResources.clear();
  for (const std::string_view input : record->inputs) {
    if (!input.empty()) RequiredResources.push_back(std::string(input));
  }
  (BuildingType == kFarm ? GrowthType : OutputString) = record->product;
  if (BuildingName == building::kMill) {
    Self().Child(0).Child(0).SetZ(Random::Float(kNearestSails, kFarthestSails));
  }
}

List<Ref<Tile_script>> Building_script::ProducingTiles() {
  const building::Record& kind = Kind();
  List<Ref<Tile_script>> tiles;
  if (kind.worked == building::Worked::kNone) return tiles;
  if (kind.worked == building::Worked::kDiamonds) {
    // At most one tile a call. Since asking can claim a tile, a second call may return a different
    // one.
    if (const int tile = NextDiamondTile(); tile >= 0) tiles.push_back(Tiles[tile]);
    return tiles;
  }
  // The south side, last here, has the door: only a bridge or a mine can be worked there.
  const std::array<Ref<Tile_script>, 4> sides{MyTile->TileWestRotated(), MyTile->TileNorthRotated(),
                                              MyTile->TileEastRotated(), MyTile->TileSouthRotated()};
  const auto take = [&](int sideCount, GroundTest workable) {
    for (const auto& side : std::span(sides).first(sideCount)) {
      if (workable(*side)) tiles.push_back(side);
    }
  };
  // Ground that is not in the table adds no tiles. The order of the sides matters to gathering,
  // which stops at the first tile whose yield finds the store full.
  const auto* ground = std::ranges::find(kWorkedGrounds, kind.worked, &WorkedGround::worked);
  if (ground != std::end(kWorkedGrounds)) take(ground->sides, ground->test);
  // Orchards come after the forests in the list. A tile has a single ground, so none is listed
  // twice.
  if (kind.site == building::Site::kOrchards) take(3, IsOrchard);
  return tiles;
}

int Building_script::NextDiamondTile() {
  // The mine's own tile comes first and is returned without being marked as claimed.
  if (CanBeMined(*MyTile)) return MyTile->MyInt;
  RecursiveMountainSearch(MyTile->MyInt);
  for (const int tile : MountainTilesAdded) {
    if (!CanBeMined(*Tiles[tile])) continue;
    // The mark makes the next mine on the same mountains pass over this tile and take another.
    Tiles[tile]->TilePlusScript->beingMined = true;
    return tile;
  }
  return -1;
}

// The list must not be empty, since one entry is picked at the end. For waters of 4, 9 and 9
// tiles, the first is dropped when the second is measured, the third joins the second, and chance
// decides between those two with FishingChance at 9. Afterwards WaterTilesAdded holds the region
// measured last, which need not be the largest.
Ref<Tile_script> Building_script::BestFishingChanceFromList(const List<Ref<Tile_script>>& WaterTiles) {
  List<Ref<Tile_script>> best;
  FishingChance = 0;
  for (const auto& tile : WaterTiles) {
    RecursiveWaterSearch(tile->MyInt);
    // Compared with the old record, so this must come before the record is raised.
    if (WaterTilesAdded.Count() > FishingChance) best.clear();
    FishingChance = std::max(FishingChance, WaterTilesAdded.Count());
    if (WaterTilesAdded.Count() == FishingChance) best.push_back(tile);
  }
  return best[Random::Below(0, best.Count())];
}

const building::Record& Building_script::Kind() const {
  const building::Record* record = building::Find(BuildingName);
  return record ? *record : kNoKind;
}

// Looks at all four neighbours, whichever way the building is turned. Once found, the site is not
// tested again, so later changes to the neighbours do not matter. The building must have a record,
// as its ground texture is read from there.
void Building_script::CheckGoldShore() {
  if (goldShoreFound) return;
  const auto borders = [this](GroundTest test) {
    return std::ranges::any_of(Neighbours(*MyTile), [test](const auto& tile) { return test(*tile); });
  };
  if (!borders(IsMountain) || !borders(IsWater)) return;
  MyTile->SetGroundTexture(FindGroundTextureInt(building::Find(BuildingName)->siteGround));
  goldShoreFound = true;
}

void Building_script::Rest(bool rest) {
  resting = rest;
  // Waking paints every sprite plain white instead of restoring earlier colours, so a sprite under
  // the first child cannot keep a tint of its own.
  Tint(Self().Child(0), rest ? kRestedTint : kWhite);
  if (const Ref<Object> sign = Self().FindChild("RestSign")) {
    sign->SetActive(rest);
    sign->SetZ(kRestSignDepth);
  }
}

// Each search replaces the list of the one before, so its size has to be read before the next
// search of that kind.
void Building_script::RecursiveForestSearch(int TileInt) {
  ForestTilesAdded = RegionAround(TileInt, IsForest);
}
void Building_script::RecursiveWaterSearch(int TileInt) { WaterTilesAdded = RegionAround(TileInt, IsWater); }
void Building_script::RecursiveMountainSearch(int TileInt) {
  MountainTilesAdded = RegionAround(TileInt, IsMountain);
}

}  // namespace hearthmere
