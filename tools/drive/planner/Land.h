// Estimates what the works on a board yield, counting on some of the empty tiles beside them.
#pragma once

#include "tools/drive/planner/Situation.h"

namespace hearthmere::planner {

/// What works of one kind make in a turn without a paired good.
struct Output {
  float count = 0, yield = 0;
  /// What foragers would find if they never missed.
  float tries = 0;
};

struct Land {
  std::array<Output, kProducerCount> outputs{};
  /// What the mountains around the mines held at first.
  float diamonds = 0;
  int churches = 0;
  /// The silos that the roads have yet to reach.
  int silos = 0;
  /// The pairs of neighbours with the same landscape.
  int likeNeighbours = 0;
  /// The tiles between the realm and the bonus tiles that need no road.
  int bonusDistance = 0;
};

class LandSurveyor {
 public:
  /// Works out how likely each landscape is to come in time.
  explicit LandSurveyor(const Situation& situation);

  Land Survey(const Map& map);
  /// What a work would make on that tile of the map last surveyed.
  Output OutputAt(int tile, Work work);
  /// The chance that an empty tile gets the terrain which a neighbour wants of it.
  float Hope(Terrain terrain) const { return hope_[terrain]; }

 private:
  Terrain TerrainAt(int tile) const { return map_->cells[tile].terrain; }
  /// Whether the tile is empty and no road claims it.
  bool Awaits(int tile) const;
  /// The neighbours of that terrain, those hoped for in part.
  float Beside(int tile, Terrain terrain) const;
  /// The size of the tile's connected terrain, with what may yet join it.
  float RegionSize(int tile);
  float LargestRegionBeside(int tile, Terrain terrain);
  float Fields(int tile, Work farm) const;
  float LobsterChance(int tile) const;
  Output Berries(int tile);
  int DistanceToRealm(int tile) const;
  void NoteBonus(Land& land, int tile);
  void NoteWork(Land& land, int tile);

  std::array<float, kTerrainCount> hope_{};
  const Map* map_ = nullptr;
  std::vector<float> regionSize_;
  std::vector<int> region_;
};

}  // namespace hearthmere::planner
