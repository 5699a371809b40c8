// Looks the road network over: how it can grow, and what it would take to close it.
#pragma once

#include "tools/drive/planner/Map.h"

namespace hearthmere::planner {

struct Roads {
  bool Closed() const { return networkEnds + bonusEnds == 0; }

  /// The open ends of the network, and of the bonus tiles that it has yet to reach.
  int networkEnds = 0, bonusEnds = 0;
  /// The lots that the ends offer; ends that meet on one tile are mostly wasted.
  float lots = 0;
  /// The ends from which a road can go on, a cramped one counting less.
  float spread = 0;
  /// About how many well-chosen cards would close the network.
  float debt = 0;
  /// The empty tiles to which a road could still be led.
  int room = 0;
  /// The bonus ends to which none can, so that the map will never be finished.
  int cutOff = 0;
  /// The tiles between the network and the bonus ends.
  int bonusDistance = 0;
  /// The kinds that fit somewhere.
  PerCard<bool> fits{};
  /// The tiles that would take a lot.
  std::vector<int> sites;
};

class RoadSurveyor {
 public:
  /// The result is valid until the next call.
  const Roads& Survey(const Map& map);

 private:
  void NoteOpening(int tile, const Opening& opening);
  void MeasureDistances(const Map& map);

  Roads roads_;
  std::vector<int> queue_;
  std::vector<short> distance_;
};

}  // namespace hearthmere::planner
