// One cell of the board: its state, ground, edges, building and way-points.
#pragma once

#include "scripts/Global_script.h"
#include "scripts/TileAndCard/Placement.h"

namespace hearthmere {

class Building_script;
class NPC_GroundLevel_script;
class TilePlus_script;
class Tree_script;

class Tile_script : public Global_script {
 public:
  /// The children of the tile and card templates.
  enum Piece {
    kGroundChild,
    kBuildingHolderChild,
    kOutlineChild,
    kOverlayChild,
    kCardShadowChild,
    kCardTreesChild,
    kRayTargetChild,
    kIndexLabelChild
  };
  static constexpr int kTreeCount = 9;
  /// The trees of the board stand just in front of this depth.
  static constexpr float kForestDepth = -60;

  void Update() override;
  void OnPress() override;
  void OnDrag() override;
  void OnRelease() override;

  // ---- State, ground and rotation (Tile_script.cpp)

  /// Makes the tile free.
  void Activate();
  /// Offered: locks the tile but lets it show faintly.
  void ActivateHalf();
  /// Locks the tile.
  void Deactivate();
  void MarkAsEndOfFile();
  /// Something of it is seen on the board: a laid card, or a free place for one. A locked tile and the
  /// board's ring show only the backdrop.
  bool Shows() const { return Content == state::kSet || Content == state::kFree; }
  /// Frees the locked neighbours.
  void ActivateSurroundings();
  /// Takes the ground, the forest and the building away.
  void Clear();

  /// Whether SetGround knows the kind.
  static bool IsGroundKind(std::string_view kind);
  /// Gives the tile a ground kind; "" locks it.
  void SetGround(std::string setString);
  void SetGroundTexture(int tex);
  /// Shows an upright icon over the ground; null takes it away.
  void SetExtraSprite(const Sprite* spriteToSet, bool withShadow, float shrinkFactor);

  /// Turns the tile to 0 to 3 quarter turns clockwise. Open water and cliffs never turn.
  void SetRotation(int rot);
  void RandomizeRotation();
  /// Squares fields and wells to the screen.
  void AutoRotation();
  /// After the view has turned in place, stands as a tile laid in the new view would.
  void FollowView();
  /// Turns the tile's own south to the bottom of the screen.
  void RotateDown();
  void RotateWater();
  void DeterminEdgeInfo();
  /// The edge code of a side.
  std::string& Border(int side);
  /// Turns every side with the one edge code into the other.
  void ReplaceBorders(std::string_view from, std::string_view to);

  /// The neighbour on a side of an inner tile.
  Ref<Tile_script> Neighbour(int side) const;
  Ref<Tile_script> TileNorth() const { return Neighbour(kNorthSide); }
  Ref<Tile_script> TileEast() const { return Neighbour(kEastSide); }
  Ref<Tile_script> TileSouth() const { return Neighbour(kSouthSide); }
  Ref<Tile_script> TileWest() const { return Neighbour(kWestSide); }
  /// The neighbour on one of the tile's own sides, which turn with it.
  Ref<Tile_script> RotatedNeighbour(int side) const;
  Ref<Tile_script> TileNorthRotated() const { return RotatedNeighbour(kNorthSide); }
  Ref<Tile_script> TileEastRotated() const { return RotatedNeighbour(kEastSide); }
  Ref<Tile_script> TileSouthRotated() const { return RotatedNeighbour(kSouthSide); }
  Ref<Tile_script> TileWestRotated() const { return RotatedNeighbour(kWestSide); }
  /// The edge codes that the neighbours turn toward this tile; valid until one of them changes.
  Edges FacingEdges() const;
  /// The bonus of the first neighbour that has one, clockwise from the north, or "".
  std::string NeighbouringBonus() const;

  bool isWaterTile() const;
  bool isMountainTile() const;
  /// How many tiles of the 3 x 3 block around this one are water that a boat can reach from it.
  int FishingChanceLobster() const;

  // ---- The saved game (Tile_script.Save.cpp)

  void SaveMyself(const std::string& prefix, int ap) const;
  void LoadMyself(const std::string& prefix, int ap);

  // ---- Building, villager and way-points (Tile_script.Building.cpp)

  /// Puts a building on the tile; "" only applies the rotation again.
  void SetBuilding(std::string setString);
  void SetBuildingChild(int buildingInt);
  void SpawnWorkerNow();
  Routine SpawnWorkerAfterSeconds();
  Routine SpawnWorkerNextFrame();
  /// The building's door.
  Vec3 GetSpawnPointA();
  void DetermineStaticPoints();
  void DetermineRotatedPoints();
  Vec2 LocalPositionBoard(Vec2 localPositionTile) const { return Self().XY() + localPositionTile; }
  /// Where a tree stands from the tile's centre, row by row from the top left.
  static Vec2 TreeOffset(int treePoint);
  /// Makes one tree of the tile's forest or orchard.
  Tree_script& PlantTree(Vec3 place, Object& parent) const;

  // ---- Icons and selection (Tile_script.Input.cpp)

  /// Queues a goods icon to rise from the tile; "Blank" only holds a place in the queue.
  void ReleaseFreeInventoryIcon(const std::string& content, int count);
  void ReleaseIconNow(Ref<Object> iconGO, int value);
  /// Offered: empties the queue of icons to release; the queued objects stay where they are.
  void CancelAllIcons();
  /// Makes this tile the selection.
  void Mark();
  /// Whether the tile has a villager, boat or flock that the camera can follow.
  bool HasFollowable() const;
  void Unmark() { marked = false; }
  void UnmarkBuilding() { marked = false; }

  bool isCard = false;
  bool isShopCardToBuy = false;
  bool isFreeShopCard = false;
  /// The tile's index in Tiles.
  int MyInt = 0;
  Ref<Object> MyWorker;
  Ref<NPC_GroundLevel_script> MyWorkerScript;
  /// One of the names in `state`.
  std::string Content = state::kUntouched;
  std::string GroundString;
  std::string BuildingString;
  /// What a bonus tile has yet to pay out.
  std::string BonusString;
  /// Quarter turns clockwise.
  int RotationInt = 0;
  bool hasFlag = false;
  Vec2 RotationVectorRight{1, 0}, RotationVectorUp{0, 1};
  std::string BorderNothString, BorderSouthString, BorderWestString, BorderEastString;

  Vec2 SpawnPointA{0};
  /// From the centre toward each side: A near the edge, C near the centre. They do not turn.
  Vec2 NorthPointA{0}, NorthPointB{0}, NorthPointC{0};
  Vec2 SouthPointA{0}, SouthPointB{0}, SouthPointC{0};
  Vec2 WestPointA{0}, WestPointB{0}, WestPointC{0};
  Vec2 EastPointA{0}, EastPointB{0}, EastPointC{0};
  /// Where a villager who crosses the tile turns.
  Vec2 CornerPointNorth{0}, CornerPointEast{0}, CornerPointSouth{0}, CornerPointWest{0};
  List<Vec2> TreePoints = List<Vec2>(kTreeCount, Vec2(0));

  Ref<TilePlus_script> TilePlusScript;
  Ref<Building_script> BuildingScript;
  Ref<SpriteView> ExtraSprite, ExtraSpriteShadow;
  /// 1 while a boat lies under this tile's bridge; the ground kind then reads "Boat".
  int boatBridge = 0;
  bool castleCard = false;
  bool snapped = false;
  bool marked = false;

  Vec3 DragPositionAlpha{0};
  float DragDistance = 0;
  bool dragAttempt = false;
  /// Seconds since the last tap, counted up to 1.
  float DoubleTapTimer = 1;
  List<Ref<Object>> IconsToReleaseList;
  List<int> IconToReleaseValue;
  /// Seconds since the last icon rose, counted up to 1.
  float IconReleasedTimer = 1;

 protected:
  /// A press that moves further than this is a drag.
  static constexpr float kDragThreshold = 0.2f;

  /// Where the pointer is in the world at this very moment.
  static Vec2 PointerInWorld();
  /// How far the pointer has moved since the press, leaving out what the camera moved.
  Vec2 PointerTravel() const;

  /// Where on the screen the present press began.
  Vec2 pressPoint_{0};

 private:
  SpriteView& GroundSprite() const { return Self().Child(kGroundChild).Sprite(); }
  void SetUnplaced(const char* content, Color color);
  void ShowGround();
  void ShowOverlay(const Sprite* sprite, bool upright);
  void JoinBoard();
  void SendForWorker();
  void OpenBuilding();
  void LoadPlacedTile(const std::string& prefix);
  void OnTap();
};

}  // namespace hearthmere
