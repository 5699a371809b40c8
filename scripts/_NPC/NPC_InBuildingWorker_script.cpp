// Chooses between staying indoors and stepping out, works at the bench and plans the King's tour.
#include "scripts/_NPC/NPC_InBuildingWorker_script.h"

#include "scripts/Economy/Building_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/NPC_GroundLevel_script.h"
#include "scripts/_NPC/Professions.h"
#include "scripts/_NPC/Tasks.h"

namespace hearthmere {

// Plans a villager's time by appending batches of tasks to its list, which the villager then works
// off. Stays at home and ordinary outings end with the indoor idle task, while a leg of the King's
// tour ends with the task for another leg, so he stays out. Sawing runs apart from the list: it
// shakes the picture of the home and then pulses a flag.
REGISTER_COMPONENT(NPC_InBuildingWorker_script);

namespace {

constexpr float kRattle = 0.01f;

/// The first menu board is a random one, which has no load prefix; no menu board has a level.
bool OnMenuBoard() { return !Global_script::MenuScript->LoadedLevel; }

}  // namespace

// HomeTile must be set and its building in place by now, since both are read only here.
void NPC_InBuildingWorker_script::Start() {
  Worker = Self().Get<NPC_GroundLevel_script>();
  MyBuilding = Tiles[Worker->HomeTile]->BuildingScript;
}

void NPC_InBuildingWorker_script::PerformIdleAction() {
  const bool king = Worker->Is(profession::kKing);
  // The King goes out on one draw in three, the others on one in five; on a menu board he goes out
  // without a draw. A resting home overrules all of this.
  const bool goesOut = (king && OnMenuBoard()) || Random::Below(0, king ? 3 : 5) == 0;
  const bool rests = Worker->HomeRests();
  if (!goesOut || rests) {
    const building::Record* trade = Worker->Trade();
    if (trade && trade->indoorTask && !rests) Worker->Queue({trade->indoorTask});
    Worker->Queue({task::kDoNothing, task::kBeIdleInBuilding});
    return;
  }
  QueueOuting();
  // The King gets no way back in: his outing passes into the tour, or into idling on a menu board.
  if (king) {
    Worker->Queue({OnMenuBoard() ? task::kWellWorkerBeIdle : task::kKingNotHomeIdleAction});
  } else {
    QueueWayBackIn();
  }
}

void NPC_InBuildingWorker_script::MillerIdleAction() {
  if (Worker->HomeRests()) return Worker->Queue({task::kDoNothing, task::kBeIdleInBuilding});
  Worker->Queue({task::kDoMill, task::kDoNothing});
  QueueOuting();
  QueueWayBackIn();
}

void NPC_InBuildingWorker_script::KingNotHomeIdleAction() {
  // With this place CrossTile adds no corner points, so the next road step leads straight from
  // where he stands to the tile's edge.
  Worker->StringPositionOnTile = place::kOnTour;
  if (const int tile = DrawBuildingToVisit(); tile >= 0) {
    Worker->QueueRoadTo(tile, task::kGoToNextTile);
  } else {
    Worker->Queue({task::kDoNothing});
  }
  QueueLookingAround();
  Worker->Queue({task::kKingNotHomeIdleAction});
}

// Draws once and does not draw again after a miss. Of four buildings, with one a storehouse and
// another on the King's current tile, two draws in four give a destination; the others give -1,
// and he spends that leg where he is.
int NPC_InBuildingWorker_script::DrawBuildingToVisit() const {
  const auto& buildings = GameScript->AllBuildings;
  if (buildings.Count() <= 1 || OnMenuBoard()) return -1;
  const Tile_script& tile = *buildings[Random::Below(0, buildings.Count())]->MyTile;
  const bool inhabited = tile.GroundString == ground::kBuildingLot &&
                         tile.BuildingString != building::kStorehouse &&
                         tile.BuildingString != building::kWheatSilo;
  return inhabited && tile.MyInt != Worker->CurrentTile ? tile.MyInt : -1;
}

void NPC_InBuildingWorker_script::QueueOuting() {
  Worker->Queue({task::kExitBuilding, task::kGoToIdlePoint, task::kDoNothing});
  QueueLookingAround();
}

void NPC_InBuildingWorker_script::QueueLookingAround() {
  for (int round = 0; round < 2; ++round) {
    Worker->Queue({task::kDoIdleAnimation, task::kDoIdleAnimation, task::kDoNothing});
  }
}

void NPC_InBuildingWorker_script::QueueWayBackIn() {
  Worker->Queue({task::kGoToDoor, task::kEnterBuilding, task::kBeIdleInBuilding});
}

void NPC_InBuildingWorker_script::Saw() { StartRoutine(routine::kSawCoroutine, SawCoroutine()); }

// Lasts about nine seconds: twice 1 + 0.5, then 5 + 1, and three frames more.
Routine NPC_InBuildingWorker_script::SawCoroutine() {
  for (int trial = 0; trial < 2; ++trial) {
    co_await Rattle(1);
    co_await Seconds(0.5f);
  }
  co_await Rattle(5);
  co_await Seconds(1);
  for (int frame = 0; frame < 3; ++frame) co_await EndOfFrame();
  StartRoutine(routine::kSendWorkDoneSignal, Pulse(&workDone));
}

Routine NPC_InBuildingWorker_script::Rattle(float seconds) {
  const Ref<Object> picture = MyBuilding->Self().Child(0);
  // Rattles must follow one another, as SawCoroutine awaits them: one begun during another would
  // take a shaken position for the resting one.
  const Vec2 rest = picture->XY();
  for (float time = 0; time < seconds; time += Time::Delta()) {
    // Each offset starts from the resting place, so the shaking cannot add up to a drift.
    picture->SetXY(rest + Random::InUnitCircle() * kRattle);
    co_await NextFrame();
  }
  picture->SetXY(rest);
}

}  // namespace hearthmere
