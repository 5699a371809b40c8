/*
 * Builds the grid of tiles, saves and reloads it, and answers questions about what lies on it.
 * Tiles is one list, row after row from the top left, and its outermost ring is border, not
 * playing field. CreateNew() returns before the tiles exist: a routine drops the old ones, waits
 * for the end of the frame and then makes the new, and loading waits for that before it fills
 * them. Counts are made afresh at each call; only the number of open bonus roads is kept, by
 * OpenRoadEnds() for SiteAt().
 */
#include "scripts/Board/Board_script.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Routines.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Board_script);

namespace {

constexpr const char* kLayerNames[] = {"00 Tiles", "01 Workers",     "02 Packages",
                                       "03 Trees", "04 Other Stuff", "05 TmpIcons"};
/// In the order of BorderSprites.
constexpr std::string_view kBorderNames[] = {"Bottom", "BottomLeft", "BottomRight", "Left",
                                             "Right",  "Top",        "TopLeft",     "TopRight"};
constexpr float kRingDepth = 90;
constexpr float kAlphaOverMeadow = 0.21f;

/// The piece of the ring at a place of the grid, or "" inside it.
std::string RingPiece(int column, int row) {
  // The vertical part comes first, to match kBorderNames: on a 12 by 12 grid, row 0 and column 0
  // give "TopLeft", row 5 and column 11 give "Right".
  const char* vertical = row == 0 ? "Top" : row == Global_script::BoardSizeY - 1 ? "Bottom" : "";
  const char* horizontal = column == 0 ? "Left" : column == Global_script::BoardSizeX - 1 ? "Right" : "";
  return std::string(vertical) + horizontal;
}

int CountTiles(std::string_view content) {
  return static_cast<int>(std::ranges::count_if(
      Global_script::Tiles, [&](const Ref<Tile_script>& tile) { return tile->Content == content; }));
}

}  // namespace

void Board_script::Configure(Fields& fields) { fields.Read("freeTilesOverride", freeTilesOverride); }

void Board_script::CreateNew(int setX, int setY) {
  BoardSizeX = setX;
  BoardSizeY = setY;
  if (!MenuScript->LoadedLevel) MenuBackgroundAndAnimation->SetBackground(ground::kForest);
  // Of two grids asked for in one frame, only the later is built.
  StopRoutine(routine::kCreateNewCoroutine);
  StartRoutine(routine::kCreateNewCoroutine, CreateNewCoroutine());
}

Routine Board_script::CreateNewCoroutine() {
  Reset();
  // Fills Tiles with null, and so it stays until MakeTile() runs after the wait; a method that
  // does not test for null must not go through the tiles in between.
  Resize(BoardSizeX, BoardSizeY);
  co_await EndOfFrame();

  // The old layers may still be waiting for their removal, so the new ones go in front of them.
  for (int index = 0; const char* name : kLayerNames) {
    Object& layer = NewObject(name);
    layer.SetParent(Self());
    layer.SetSiblingIndex(index++);
  }
  for (int row = 0; row < BoardSizeY; ++row) {
    for (int column = 0; column < BoardSizeX; ++column) MakeTile(column, row, Self().Child(kTileLayer));
  }
}

void Board_script::MakeTile(int column, int row, Object& layer) {
  const int index = GetTileInt(column, row);
  // Centres the grid on the board's origin, with rows running downwards: at 12 by 12, tile 0 lies
  // at -5.5, 5.5 and tile 65 at -0.5, 0.5.
  const Vec3 place(column + 0.5f - BoardSizeX / 2.0f, BoardSizeY / 2.0f - 0.5f - row, 0);
  Object& object = Instantiate(EmptyTile, place, 0);
  object.SetParent(layer);
  object.SetName(fmt::format("Tile{}", index));
  object.Child(Tile_script::kIndexLabelChild).Text().text = std::to_string(index);
  Tile_script& tile = *object.Get<Tile_script>();
  tile.MyInt = index;
  Tiles[index] = tile;

  const std::string ringPiece = RingPiece(column, row);
  if (ringPiece.empty()) return tile.Deactivate();
  tile.MarkAsEndOfFile();
  SetBorderSprite(tile, ringPiece);
  object.Child(Tile_script::kGroundChild).Sprite().color = kWhite.WithAlpha(FaintAlpha());
  object.SetLocalZ(kRingDepth);
}

void Board_script::Reset() {
  DestroyAllChildren(Self());
  Self().SetPosition(Vec3(0));
  Self().SetLocalScale(1);
}

void Board_script::Resize(int setXCode, int setYCode) {
  BoardSizeX = setXCode;
  BoardSizeY = setYCode;
  Tiles.assign(BoardSizeX * BoardSizeY, nullptr);
}

void Board_script::SetBorderSprite(Tile_script& tile, std::string_view corner) {
  const auto found = std::ranges::find(kBorderNames, corner);
  if (found == std::end(kBorderNames)) return;
  // A name's place in the list is the index of its sprite: "TopLeft" gives 6.
  const int index = static_cast<int>(found - std::begin(kBorderNames));
  tile.Self().Child(Tile_script::kGroundChild).Sprite().sprite = BorderSprites[index];
}

float Board_script::FaintAlpha() {
  const bool overMeadow =
      MenuScript->LoadedLevel && Game_script::LoadedInfo().LevelBackground == ground::kMeadow;
  return overMeadow ? kAlphaOverMeadow : UnlockColorAlpha;
}

void Board_script::Save(const std::string& prefix) const {
  Storage().SetInt(key::InSlot(prefix, key::kBoardSizeX), BoardSizeX);
  Storage().SetInt(key::InSlot(prefix, key::kBoardSizeY), BoardSizeY);
  // Storage().Save() is not called here; until it is, SetInt() changes only what is in memory.
  for (int i = 0; i < Tiles.Count(); ++i) Tiles[i]->SaveMyself(prefix, i);
}

void Board_script::Load() { StartRoutine(routine::kLoadMapCoroutine, LoadMapCoroutine()); }

Routine Board_script::LoadMapCoroutine() {
  Log("loading map: {}", LoadPrefix);
  // Sizes that are not in the store read as 0, which gives a board without tiles.
  CreateNew(Storage().GetInt(key::InSlot(LoadPrefix, key::kBoardSizeX)),
            Storage().GetInt(key::InSlot(LoadPrefix, key::kBoardSizeY)));
  // The routine begun by CreateNew() waits for an end of frame too and was started first; its
  // tiles must be there before LoadMyself() is called on them.
  co_await EndOfFrame();

  // A castle left from the last map would stay at index 0, the one that distances are measured to.
  GlobalNavigationController->CastleTileIntList.clear();
  for (int i = 0; i < Tiles.Count(); ++i) Tiles[i]->LoadMyself(LoadPrefix, i);
  // Villagers, flocks and boats still have to see that they are loaded and not new.
  co_await EndOfFrame();
  co_await EndOfFrame();
  LoadPrefix.clear();
}

int Board_script::OpenRoadEnds() {
  int count = 0;
  OpenBonusRoads = 0;
  for (const Ref<Tile_script>& tile : Tiles) {
    if (tile->Content != state::kSet) continue;
    for (int side = 0; side < kSideCount; ++side) {
      const bool bonusRoad = tile->Border(side) == edge::kRoadBonus;
      if (!bonusRoad && tile->Border(side) != edge::kRoad) continue;
      // A plain road on the neighbour's facing side, two turns on from this one, closes the end.
      // The ring gives every inner tile a neighbour to ask.
      if (tile->Neighbour(side)->Border(Turned(side, 2)) == edge::kRoad) continue;
      ++count;
      if (bonusRoad) ++OpenBonusRoads;
    }
  }
  return count;
}

Site Board_script::SiteAt(int tileInt) { return SiteAt(tileInt, OpenRoadEnds()); }

// Lets a caller ask about many tiles after one count. OpenBonusRoads is read as well, so
// OpenRoadEnds() must have run since the tiles last changed; the overload above sees to that
// itself.
Site Board_script::SiteAt(int tileInt, int openRoadEnds) const {
  const Tile_script& tile = *Tiles[tileInt];
  return {tile.FacingEdges(), openRoadEnds, OpenBonusRoads, tile.NeighbouringBonus() == ground::kWell};
}

int Board_script::FreeTiles() const { return freeTilesOverride ? 0 : CountTiles(state::kFree); }

// Locked tiles count as well, and freeTilesOverride has no say here.
int Board_script::TurnsLeft() const { return CountTiles(state::kFree) + CountTiles(state::kLocked); }

List<int> Board_script::FreeTileInts() const {
  List<int> free;
  for (const Ref<Tile_script>& tile : Tiles) {
    if (tile->Content == state::kFree) free.push_back(tile->MyInt);
  }
  return free;
}

int Board_script::RandomFreeTileInt() const {
  const List<int> free = FreeTileInts();
  // The -1 stands for no free tile and must be tested for before the result is used as an index.
  return free.empty() ? -1 : free[Random::Below(0, free.Count())];
}

int Board_script::DistanceFromTileToEndOfMap(int tileInt) const {
  const int column = tileInt % BoardSizeX;
  const int row = tileInt / BoardSizeX;
  // Gives 0 on the ring and 1 on the outermost inner tiles; tile 65 of a 12 by 12 grid gives
  // min(5, 5, 6, 6) = 5.
  return std::min({column, row, BoardSizeX - 1 - column, BoardSizeY - 1 - row});
}

int Board_script::DistanceFromTileToCastle(int tileInt) const {
  // Measured along rows and columns, with no diagonals, to the first castle; the list must not be
  // empty.
  const Vec2 way = GetTileVector(tileInt) - GetTileVector(GlobalNavigationController->CastleTileIntList[0]);
  return static_cast<int>(std::abs(way.x) + std::abs(way.y));
}

std::string Board_script::MapSizeString() const {
  // Rows come first and the ring is left out: BoardSizeX 14 and BoardSizeY 12 give "10x12".
  return fmt::format("{}x{}", BoardSizeY - 2, BoardSizeX - 2);
}

void Board_script::ClearBoard() {
  for (const Ref<Tile_script>& tile : Tiles) {
    if (tile->Content == state::kEndOfMap || tile->BuildingString == building::kCastle) continue;
    tile->Clear();
    // Switched off but not destroyed, so Tiles keeps its size and its indices.
    tile->Deactivate();
  }
  DestroyAllChildren(Self().Child(kTreeLayer));
}

void Board_script::HideBoard() {
  Self().SetPosition({0, 0, depth::kHiddenMenu});
  hidden = true;
}

void Board_script::ShowBoard() {
  Self().SetPosition(Vec3(0));
  hidden = false;
}

void Board_script::MakeBeautiful() {
  for (const Ref<Tile_script>& tile : Tiles) {
    // The debug key may come in the one frame in which a new board has no tiles.
    if (tile && tile->TilePlusScript && tile->TilePlusScript->GrowthType == good::kWheat) {
      tile->SetGroundTexture(FindGroundTextureInt("FieldWheat03"));
    }
  }
}

}  // namespace hearthmere
