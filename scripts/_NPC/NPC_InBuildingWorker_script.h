// A villager who works indoors and steps out now and then; also the King, who tours his realm.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Building_script;
class NPC_GroundLevel_script;

class NPC_InBuildingWorker_script : public Global_script {
 public:
  void Start() override;

  /// Queues what follows a rest: more time indoors, or an outing.
  void PerformIdleAction();
  /// Queues the miller's round: milling, then an outing.
  void MillerIdleAction();
  /// Queues one leg of the King's tour.
  void KingNotHomeIdleAction();
  /// Shakes the home for a while, as a saw does, and then pulses `workDone`.
  void Saw();

  Ref<NPC_GroundLevel_script> Worker;
  Ref<Building_script> MyBuilding;
  bool workDone = false;

 private:
  void QueueOuting();
  void QueueLookingAround();
  void QueueWayBackIn();
  /// The tile of a building worth a visit, or -1 if the lot falls on none.
  int DrawBuildingToVisit() const;
  Routine SawCoroutine();
  Routine Rattle(float seconds);
};

}  // namespace hearthmere
