// Walks a villager along way-points, and gathers those of roads and yards.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class NPC_GroundLevel_script;

class NPC_Navigator_script : public Global_script {
 public:
  void Start() override;
  void Update() override;

  /// Appends one road step from the current tile toward that side.
  void MoveToNextTile(const std::string& Cardinal);
  void MoveToIdlePoint();
  /// Leads to the door of the building on the current tile.
  void GoToBuilding();
  /// Puts a named path of a tile's building before the other way-points.
  void AddListAtBeginning(int TileInt, const std::string& ListString, bool reversed);
  /// Ends the walk one way-point early.
  void DropLastPoint();
  /// The ring round the well of the current tile, once round from the point nearest the villager; or nothing.
  List<Vec2> RingAhead() const;
  /// Sets the villager's depth anew from its position.
  void AdjustZ();
  /// The neighbour of the current tile on that side, or -1.
  int NextTileInt(const std::string& Cardinal) const;
  Vec2 FirstPointOnNextTileGoing(const std::string& GoingCardinal) const;
  float MoveSpeed() const;
  /// Pulses `destinationReached`.
  void SendDestinationReachedSignal();

  Ref<NPC_GroundLevel_script> Worker;
  /// The way-points still to walk, in the world.
  List<Vec2> VectorPath;
  /// Tenths of the full speed.
  int Steps = 0;
  /// Up for one frame after the last way-point.
  bool destinationReached = false;
  /// The tile to which a road step leads, and the side by which it is entered.
  int NextTile = -1;
  std::string NextStringPosition;
  /// This walk ends with standing exactly on its last point.
  bool stopAtEndOfPath = false;

 private:
  void CrossTile(const std::string& toward);
  void GoRoundWell(Vec2 exit);
  Vec2 RoyalHalt(Vec2 exit) const;
  void EndWalk(Vec2 lastPoint);
};

}  // namespace hearthmere
