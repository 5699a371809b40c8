// The grid of tiles, and the landscape behind the main menu.
#pragma once

#include "scripts/Global_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/TileAndCard/Placement.h"

namespace hearthmere {

class Board_script : public Global_script {
 public:
  /// The children of the board's object.
  enum Layer { kTileLayer, kWorkerLayer, kPackageLayer, kTreeLayer, kAnimalLayer, kIconLayer };
  /// What LoadPrefix holds for a menu board that comes from a map string.
  static constexpr auto& kMenuPrefix = menu::kMain;

  void Configure(Fields& fields) override;

  // ---- The grid (Board_script.cpp)

  /// Begins a grid of that size, ring included. Its tiles exist from the end of this frame.
  void CreateNew(int setX, int setY);
  Routine CreateNewCoroutine();
  void Reset();
  void Resize(int setXCode, int setYCode);
  /// Shows a piece of the ring, such as "Top" or "BottomLeft".
  void SetBorderSprite(Tile_script& tile, std::string_view corner);
  /// The alpha of free tiles and the ring over the present backdrop.
  static float FaintAlpha();

  void Save(const std::string& prefix) const;
  /// Builds the board that is saved under LoadPrefix, and clears that prefix three frame ends later.
  void Load();
  Routine LoadMapCoroutine();

  /// Counts the open road ends, and in OpenBonusRoads those of bonus tiles.
  int OpenRoadEnds();
  /// What the placement rule needs to know of a free tile.
  Site SiteAt(int tileInt);
  /// The same for one of many tiles, with what OpenRoadEnds has just counted.
  Site SiteAt(int tileInt, int openRoadEnds) const;
  List<int> FreeTileInts() const;
  int FreeTiles() const;
  /// The tiles that are free or locked.
  int TurnsLeft() const;
  /// -1 when no tile is free.
  int RandomFreeTileInt() const;
  int DistanceFromTileToEndOfMap(int tileInt) const;
  int DistanceFromTileToCastle(int tileInt) const;
  /// The playable rows and columns, such as "7x5".
  std::string MapSizeString() const;

  /// Offered: empties and locks every tile but the castle's.
  void ClearBoard();
  /// Offered: moves the board behind the camera.
  void HideBoard();
  /// Offered: brings the board back in front of the camera.
  void ShowBoard();
  /// Shows all wheat ripe.
  void MakeBeautiful();

  // ---- The main menu's landscape (Board_script.MenuBoard.cpp)

  /// Keeps the ten by ten tiles around the castle for the main menu.
  void SaveMainMenuMapString() const;
  static std::string TileString(const Tile_script& tile);
  /// Lays a map string on a fresh 12 x 12 grid.
  void LoadFromString(const std::string& mapString);
  /// Lays a random landscape, with a castle and its road on a 12 x 12 grid.
  void Fill();

  int OpenBonusRoads = 0;
  /// Makes FreeTiles report none.
  bool freeTilesOverride = false;
  bool hidden = false;

 private:
  void MakeTile(int column, int row, Object& layer);
};

}  // namespace hearthmere
