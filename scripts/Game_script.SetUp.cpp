// Lays out a new board with its castle and bonus tiles, and makes the things that move on it.
#include "scripts/Game_script.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Landscape/Chicken_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/NPC_GroundLevel_script.h"

namespace hearthmere {
namespace {

constexpr int kNoTile = -1;
// With a distance of 2, HasRoomAround looks at up to 5 by 5 tiles, so two bonus tiles end up at
// least 3 columns or 3 rows apart.
constexpr int kBonusSpacing = 2;
constexpr int kLayoutAttempts = 20;
// Each random draw counts as a try, also one that lands at the edge, so a crowded board can give
// kNoTile although a fitting tile is left.
constexpr int kPositionTries = 1000;
constexpr float kCrookScale = 0.8f;
constexpr float kFlockDepth = -5;
constexpr float kBoatDepth = -0.7f;

// A bonus entry can ask for the place closest to the map's edge or nearest the castle.
constexpr std::string_view kAtEdge = "Cl";
constexpr std::string_view kNearCastle = "NC";
/// Only keeps the other bonus tiles apart.
constexpr std::string_view kSpacer = "Blank";

/// The bonuses that are not simply the ground of their name.
struct BonusLook {
  std::string_view bonus;
  const char* ground;
  const char* building;
};
// A bonus missing from this table uses its own name as the ground and gets no building.
constexpr BonusLook kBonusLooks[] = {
    {ground::kGrainSilo, ground::kBuildingLot, building::kWheatSilo},
    {ground::kWell, ground::kWell, building::kWell},
    {ground::kTWell, ground::kTWell, building::kWell},
    {"AppleOrchard", ground::kAppleOrchard, ""},
};

Tile_script& TileAt(int index) { return *Global_script::Tiles[index]; }

/// The middle of a row of tiles, or one of its two middles.
int Middle(int size) { return size % 2 == 0 ? Random::Between(size / 2 - 1, size / 2) : size / 2; }

// Checks a square and not a circle: diagonal neighbours count as much as straight ones. The tile
// itself is part of the square, so a tile already set never has room.
bool HasRoomAround(int column, int row, int distance) {
  const int lastColumn = std::min(column + distance, Global_script::BoardSizeX - 2);
  const int lastRow = std::min(row + distance, Global_script::BoardSizeY - 2);
  for (int y = std::max(row - distance, 0); y <= lastRow; ++y) {
    for (int x = std::max(column - distance, 0); x <= lastColumn; ++x) {
      if (TileAt(Global_script::GetTileInt(x, y)).Content == state::kSet) return false;
    }
  }
  return true;
}

/// Draws spaced tiles until all fit or the attempts run out; kNoTile marks those that did not.
List<int> ReservePositions(int count) {
  List<int> positions;
  for (int attempt = 0; attempt < kLayoutAttempts; ++attempt) {
    positions.clear();
    while (positions.Count() < count) {
      const int tile = Global_script::GameScript->RandomTilePosition(kBonusSpacing);
      // Marking the tile at once makes HasRoomAround keep the following draws away from it.
      if (tile != kNoTile) TileAt(tile).Content = state::kSet;
      positions.push_back(tile);
    }
    if (!positions.Contains(kNoTile)) break;
    // Gives back the tiles of a layout that did not fit, so that they do not block the next
    // attempt.
    for (int tile : positions) {
      if (tile != kNoTile) TileAt(tile).Deactivate();
    }
  }
  return positions;
}

/// Takes one position out of the list for each entry with the prefix, the least distant first.
List<int> TakeNearest(List<int>& positions, std::string_view prefix,
                      int (Board_script::*distance)(int) const) {
  List<int> nearest = positions;
  // Places that found no tile have no distance, so they are left out here and stay behind in the
  // caller's list.
  std::erase(nearest, kNoTile);
  // The distance method is bound to the board, which leaves a function of the tile alone. Tiles at
  // equal distance keep the order in which they were drawn.
  std::ranges::stable_sort(nearest, {}, std::bind_front(distance, Global_script::BoardScript.Get()));
  const size_t wanted = std::ranges::count_if(Game_script::LoadedInfo().BonusCards,
                                              [&](const auto& entry) { return entry.starts_with(prefix); });
  // There may be fewer tiles than entries asking for one, and resizing beyond the list would add
  // made-up positions.
  nearest.resize(std::min(wanted, nearest.size()));
  for (int tile : nearest) positions.Remove(tile);
  return nearest;
}

// Strips the placement wish from an entry: "NCBarn" and "ClBarn" both become "Barn". The name of
// the cliffs begins with the edge prefix itself, so it is kept whole.
std::string BonusOf(std::string_view entry) {
  if (entry.starts_with(kNearCastle)) entry.remove_prefix(kNearCastle.size());
  if (entry.starts_with(kAtEdge) && entry != ground::kCliffs) entry.remove_prefix(kAtEdge.size());
  return std::string(entry);
}

void LayBonus(Tile_script& tile, const std::string& bonus) {
  const auto found = std::ranges::find(kBonusLooks, bonus, &BonusLook::bonus);
  const BonusLook look = found == std::end(kBonusLooks) ? BonusLook{bonus, bonus.c_str(), ""} : *found;

  // The rotation is chosen before DeterminEdgeInfo runs, so that the edges are worked out for the
  // tile as it finally lies. Plain wells and cliffs keep the rotation they have.
  if (bonus != ground::kWell && bonus != ground::kCliffs) tile.RandomizeRotation();
  tile.SetGround(look.ground);
  tile.DeterminEdgeInfo();
  // BuildingCount tells a bonus well from one at work by this string.
  tile.BonusString = bonus;
  // An empty building name stands for ground alone.
  if (*look.building) {
    tile.SetBuilding(look.building);
    if (tile.BuildingString == building::kWell) tile.BuildingScript->SetUpdating(false);
  }
  // Has to follow DeterminEdgeInfo, so that the road edges it finds become bonus roads.
  tile.ReplaceBorders(edge::kRoad, edge::kRoadBonus);
  if (bonus == ground::kShepherd) tile.SetExtraSprite(Global_script::UIIcon("Crook"), true, kCrookScale);
}

void SpawnAnimal(const Template* plan, int tile, float z) {
  Global_script::InstantiateStanding(plan, Vec3(TileAt(tile).Self().XY(), z))
      .SetParent(Global_script::BoardGO->Child(Board_script::kAnimalLayer));
}

}  // namespace

void Game_script::PlaceCastle() {
  // Columns count from 0: a board 9 wide gives column 4, one 8 wide gives 3 or 4 by chance.
  const int column = Middle(BoardSizeX);
  const int row = Middle(BoardSizeY);
  Tile_script& castle = TileAt(GetTileInt(column, row));
  castle.RotateDown();
  if (RandomizeCastleBoolInt == 1) castle.RandomizeRotation();
  MapCreator->CastleTileInt = castle.MyInt;

  castle.Activate();
  castle.SetGround(ground::kBuildingLot);
  castle.SetBuilding(building::kCastle);
  castle.Self().Child(Tile_script::kBuildingHolderChild).Child(0).SetLocalRotation(0);
  castle.DeterminEdgeInfo();
  castle.ActivateSurroundings();

  // Bonus tiles come after the castle because some of them are chosen by their distance to it.
  // Entries that find no room are only logged, and the game goes on with the others.
  if (!LoadedInfo().BonusCards.empty() && !PlaceBonusCards()) Log("passt nicht.");
}

// Reserves a tile for each entry first, then reorders the tiles so that position i belongs to
// entry i. The list of entries must therefore be sorted as described below.
bool Game_script::PlaceBonusCards() {
  const List<std::string>& entries = LoadedInfo().BonusCards;
  // Entries get their tiles by place in the list: those for the edge stand first, those for the castle last.
  List<int> positions = ReservePositions(entries.Count());
  // Moves the tiles closest to the edge to the front. With the positions 40, 52, 31, one "Cl"
  // entry and 31 closest to the edge, the list becomes 31, 40, 52 and the first entry gets tile
  // 31.
  for (int tile : TakeNearest(positions, kAtEdge, &Board_script::DistanceFromTileToEndOfMap)) {
    positions.InsertAt(0, tile);
  }
  positions.Append(TakeNearest(positions, kNearCastle, &Board_script::DistanceFromTileToCastle));

  bool allLaid = true;
  for (int i = 0; i < entries.Count(); ++i) {
    const bool isSpacer = entries[i] == kSpacer;
    if (positions[i] == kNoTile) {
      // A spacer without a tile is no failure, since nothing would have been laid there.
      allLaid = allLaid && isSpacer;
    } else if (isSpacer) {
      // The spacer has done its work once all positions are drawn, so its tile is released for
      // play.
      TileAt(positions[i]).Deactivate();
    } else {
      LayBonus(TileAt(positions[i]), BonusOf(entries[i]));
    }
  }
  return allLaid;
}

// On a board 10 wide, columns 1 to 8 are drawn and 1 and 8 rejected, which leaves 2 to 7.
int Game_script::RandomTilePosition(int freeCircles) {
  for (int i = 0; i < kPositionTries; ++i) {
    const int column = Random::Between(1, BoardSizeX - 2);
    const int row = Random::Between(1, BoardSizeY - 2);
    const bool atEdge = column == 1 || column == BoardSizeX - 2 || row == 1 || row == BoardSizeY - 2;
    if (!atEdge && HasRoomAround(column, row, freeCircles)) return GetTileInt(column, row);
  }
  return kNoTile;
}

// The worker appears at the door of one tile but belongs to homeTile, which may be another. That
// home tile keeps a reference to the villager, and a later worker with the same home replaces it.
void Game_script::SpawnWorker(const std::string& type, int tile, int homeTile) {
  if (!nPCsEnabled) return;
  const Vec2 door = TileAt(tile).GetSpawnPointA();
  Object& worker = InstantiateStanding(DefaultWorker, Vec3(door, NewYToZ(door, "Worker")));
  worker.SetName(type);
  // KillAllWorkers empties this layer, so a worker parented elsewhere would escape it.
  worker.SetParent(BoardGO->Child(Board_script::kWorkerLayer));
  // A local scale counts relative to the parent, so it is set after the worker has joined its
  // layer.
  worker.SetLocalScale(TileAt(tile).Self().LocalScale() * 0.5f);

  const auto villager = worker.Get<NPC_GroundLevel_script>();
  villager->HomeTile = homeTile;
  TileAt(homeTile).MyWorkerScript = villager;
}

void Game_script::SpawnFlockOfSheep(int tile) { SpawnAnimal(FlockOfSheepPrefab, tile, kFlockDepth); }

void Game_script::SpawnBoat(int tile) { SpawnAnimal(Boat, tile, kBoatDepth); }

void Game_script::SpawnChicken(int tile) {
  Object& chicken = InstantiateStanding(Resources::LoadTemplate("Prefabs/Chicken"), Vec3(0));
  chicken.Get<Chicken_script>()->Init(tile);
  chicken.SetParent(BoardGO->Child(Board_script::kAnimalLayer));
}

}  // namespace hearthmere
