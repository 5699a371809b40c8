// What a building on the board gathers, grows or processes in a turn.
#pragma once

#include "scripts/Buildings.h"
#include "scripts/Global_script.h"

namespace hearthmere {

class Tile_script;

/// A turn runs the passes ProduceFarm, ProduceCardinal and ProduceInBuilding, each over all buildings.
/// What a building takes and makes follows its record in Buildings.h, the recipe that the driver's
/// planner reads too; every good that it moves goes through production::Move, with its icon.
class Building_script : public Global_script {
 public:
  static constexpr char kCardinal[] = "Cardinal", kFarm[] = "Farm";
  static constexpr char kInBuilding[] = "InBuilding", kInBuilding2[] = "InBuilding2";

  // ---- Kinds and surroundings (Building_script.cpp)
  void Start() override;

  /// The good that a kind of building is built for, or "".
  static std::string ProductOf(const std::string& building);
  /// Takes the kind of production, the inputs and the output from `BuildingName`.
  void SetBuildingType();
  /// The tiles on which a gathering building or a farm works. A mine claims its tile by asking.
  List<Ref<Tile_script>> ProducingTiles();
  /// The mine's own tile or the next unclaimed one of its mountains that holds diamonds, or -1.
  int NextDiamondTile();
  /// One of the tiles that belong to the largest water, whose size becomes `FishingChance`.
  Ref<Tile_script> BestFishingChanceFromList(const List<Ref<Tile_script>>& WaterTiles);
  /// The record of its kind, which says where and how it works; an empty one for a name without one.
  const building::Record& Kind() const;
  /// Gives a building on the gold shore its work once both a mountain and water lie beside it.
  void CheckGoldShore();
  /// Each fills its list with the connected region around the tile, in the order of discovery.
  void RecursiveForestSearch(int TileInt);
  void RecursiveWaterSearch(int TileInt);
  void RecursiveMountainSearch(int TileInt);
  /// A rested building produces and takes nothing, and keeps its villager at home, until it is woken.
  void Rest(bool rest);

  // ---- The passes of a turn (Building_script.Production.cpp)
  void ProduceFarm();
  void ProduceCardinal();
  /// Phase 0 serves the kind "InBuilding", phase 1 "InBuilding2", which needs the flour of phase 0.
  void ProduceInBuilding(int Phase);
  /// Manures a field that starts a new crop, if the farm is paired with fish or lobster.
  void DungIf(Tile_script& TileToDung);
  /// Whether the building works in the pass of that kind in this turn.
  bool Works(std::string_view pass) const;

  Ref<Tile_script> MyTile;
  /// A processor's inputs.
  List<std::string> RequiredResources;
  /// What the building is built for; one that works orchards picks apples besides.
  std::string OutputString;
  /// A farm's crop.
  std::string GrowthType;
  /// One of the four kinds above, or "" for no production.
  std::string BuildingType;
  std::string BuildingName;
  List<int> WaterTilesAdded, MountainTilesAdded, ForestTilesAdded;
  int FishingChance = 0;
  /// Whether its site of the gold shore has been found, for good.
  bool goldShoreFound = false;
  bool resting = false;

 private:
  struct Gathering;

  bool Consume(const std::string& good, const std::string& list, int tile);
  bool Consume(const std::string& good, const std::string& list);
  void Boost(Gathering& gathering, const Tile_script& firstTile);
  bool TryLuck(Gathering& gathering, Tile_script& tile);
  bool Forage(Gathering& gathering, bool lucky);
  bool Gather(Gathering& gathering, Tile_script& tile);
  bool HasRoom(const std::string& good) const;
  bool WorthAPie(const Tile_script& field) const;
};

}  // namespace hearthmere
