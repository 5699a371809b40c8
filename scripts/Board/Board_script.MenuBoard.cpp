// The landscape behind the main menu: the heart of the last finished map, or a random one.
#include "scripts/Board/Board_script.h"
#include "scripts/Game_script.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"

namespace hearthmere {
namespace {

/// The map string holds a square of this side, with the castle that far from its top and left.
constexpr int kSpan = 10;
constexpr int kCastleInset = 4;
// The square with a ring one tile wide around it: 10 + 2 = 12 a side, 144 tiles.
constexpr int kGridSide = kSpan + 2;
constexpr char kFill[] = "FILL";

constexpr const char* kMenuLandscapes[] = {ground::kWater, ground::kMeadow, ground::kForest,
                                           ground::kMountain};

struct RoadPiece {
  int tile;
  const char* kind;
  int rotation;
};

/// The random board's castle, and the road that leads from it down the screen.
constexpr int kCastleTile = 65;
// Tile numbers count along rows of kGridSide: castle tile 65 is 5 * 12 + 5, row 5 and column 5, so
// 77 lies right below it and 66, the first landscape piece, beside it.
constexpr RoadPiece kPortraitRoad[] = {{77, ground::kRoadStraight, 1},
                                       {89, ground::kRoadBend, 0},
                                       {90, ground::kRoadBend, 2},
                                       {102, ground::kRoadStraight, 1},
                                       {114, ground::kRoadStraight, 1}};
constexpr RoadPiece kLandscapeRoad[] = {{66, ground::kRoadStraight, 0},
                                        {67, ground::kRoadStraight, 0},
                                        {68, ground::kRoadStraight, 0},
                                        {69, ground::kRoadStraight, 0}};

struct Cell {
  std::string kind = ground::kForest;
  std::string building;
  int rotation = 0;
  bool grazed = false;
};

/// "FILL" is a forest, and so is a code that cannot be read.
Cell ParseCell(std::string_view code) {
  const size_t mark = code.rfind('>');
  // The npos test must come first: an empty code has no back(), and npos + 2 wraps round to 1, the
  // size of a code such as "2". What passes ends in '>' and one digit from 0 to 3.
  if (mark == code.npos || mark + 2 != code.size() || code.back() < '0' || code.back() > '3') return {};
  std::string_view head = code.substr(0, mark);
  Cell cell{.rotation = code.back() - '0', .grazed = head.ends_with('-')};
  if (cell.grazed) head.remove_suffix(1);

  const std::string_view lot = ground::kBuildingLot;
  cell.kind = head.starts_with(lot) ? lot : head;
  // A lot's code has the building's name straight after the lot's, so what follows the kind is the
  // building. For other kinds nothing follows, but a well brings its own.
  cell.building = cell.kind == ground::kWell ? building::kWell : head.substr(cell.kind.size());
  return Tile_script::IsGroundKind(cell.kind) ? cell : Cell();
}

void Lay(const Cell& cell, Tile_script& tile) {
  if (cell.kind == ground::kWell) Log("Well!");
  tile.SetGround(cell.kind);
  if (cell.kind == ground::kShepherd) Global_script::GameScript->SpawnFlockOfSheep(tile.MyInt);
  // ParseCell() takes a '-' after any kind, so this may be a tile without a TilePlusScript.
  if (cell.grazed && tile.TilePlusScript) tile.TilePlusScript->BeGrazed();
  tile.SetRotation(cell.rotation);
  if (!cell.building.empty()) tile.SetBuilding(cell.building);
}

void Pave(Tile_script& tile, const char* kind) {
  // Fill() may have made this tile a forest at random, and GroundString tells so only until
  // SetGround() is called.
  if (tile.GroundString == ground::kForest) tile.TilePlusScript->HideForest();
  tile.SetGround(kind);
}

void IgnoreTaps() {
  for (const Ref<Tile_script>& tile : Global_script::Tiles) tile->Self().Box().enabled = false;
}

}  // namespace

void Board_script::SaveMainMenuMapString() const {
  const int castle = GlobalNavigationController->CastleTileIntList[0];
  // Near an edge these go below zero. With BoardSizeX 20 and the castle on tile 47, column 7 and
  // row 2, left is 3 and top is -2, so rows -2 to 0 become "FILL".
  const int left = castle % BoardSizeX - kCastleInset;
  const int top = castle / BoardSizeX - kCastleInset;
  std::string map;
  for (int row = top; row < top + kSpan; ++row) {
    for (int column = left; column < left + kSpan; ++column) {
      const bool onMap = column > 0 && row > 0 && column < BoardSizeX - 1 && row < BoardSizeY - 1;
      map += onMap ? TileString(*Tiles[GetTileInt(column, row)]) : kFill;
      map += '*';
    }
  }
  Storage().SetString(key::kMenuMap, map);
  Storage().Save();
}

std::string Board_script::TileString(const Tile_script& tile) {
  std::string code = tile.GroundString;
  if (code.empty()) return kFill;
  if (code == ground::kMeadow || code == ground::kShepherd) {
    if (tile.TilePlusScript->RegrowthInt < tile.TilePlusScript->GrassGrowthLength) code += '-';
  } else if (code == ground::kBuildingLot) {
    code += tile.BuildingString;
  }
  // ParseCell() reads this back, so the two must change together; it accepts only a rotation from
  // 0 to 3.
  return fmt::format("{}>{}", code, tile.RotationInt);
}

void Board_script::LoadFromString(const std::string& mapString) {
  LoadPrefix = kMenuPrefix;
  std::string_view rest = mapString;
  for (int k = 0; k < kSpan * kSpan; ++k) {
    const size_t end = rest.find('*');
    // Each code ends with '*', so a string that breaks off gives "FILL" for the rest, and an empty
    // one gives 100 forests.
    const std::string_view code = end == rest.npos ? kFill : rest.substr(0, end);
    if (end != rest.npos) rest.remove_prefix(end + 1);
    // The added 1 skips the ring: k = 44, the castle's place in the square, goes to column 5 and
    // row 5.
    Lay(ParseCell(code), *Tiles[GetTileInt(1 + k % kSpan, 1 + k / kSpan)]);
  }
  IgnoreTaps();
}

void Board_script::Fill() {
  for (const Ref<Tile_script>& tile : Tiles) {
    if (tile->Content != state::kFree && tile->Content != state::kLocked) continue;
    tile->SetGround(kMenuLandscapes[Random::Below(0, std::size(kMenuLandscapes))]);
  }
  // The tile numbers of the castle and the road fit only this grid; another size keeps its random
  // landscape.
  if (Tiles.Count() != kGridSide * kGridSide) return;

  Tile_script& castle = *Tiles[kCastleTile];
  Pave(castle, ground::kBuildingLot);
  castle.RotateDown();
  castle.SetBuilding(building::kCastle);
  using Road = std::span<const RoadPiece>;
  for (const RoadPiece& piece : landscape ? Road(kLandscapeRoad) : Road(kPortraitRoad)) {
    Pave(*Tiles[piece.tile], piece.kind);
    Tiles[piece.tile]->SetRotation(piece.rotation);
  }
  IgnoreTaps();
}

}  // namespace hearthmere
