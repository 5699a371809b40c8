// Works off a villager's tasks, one at a time and each to its end.
#include "scripts/_NPC/NPC_GroundLevel_script.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Game_script.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/MillRotator_script.h"
#include "scripts/_NPC/NPC_Animator_script.h"
#include "scripts/_NPC/NPC_CardinalWorker_script.h"
#include "scripts/_NPC/NPC_InBuildingWorker_script.h"
#include "scripts/_NPC/NPC_Navigator_script.h"
#include "scripts/_NPC/Professions.h"
#include "scripts/_NPC/Tasks.h"

namespace hearthmere {

// Starts a routine for the next task whenever the list has one and none is running, except while
// the game autocompletes. The routine takes the first name off the list, finds the matching method
// and waits for it to end; `working` is the guard that keeps a second task from starting
// meanwhile. Most methods set the navigator, the animator or a worker component going and then
// wait for its flag. The list is kept alive by the tasks themselves, as work and rest end by
// asking for the next action.
void NPC_GroundLevel_script::Update() {
  if (working || ToDoList.empty() || GameScript->autocompleting) return;
  StartRoutine(routine::kWorkToDoListCoroutine, WorkToDoListCoroutine());
}

Routine NPC_GroundLevel_script::WorkToDoListCoroutine() {
  using Villager = NPC_GroundLevel_script;
  using FieldWorker = NPC_CardinalWorker_script;
  static const std::map<std::string_view, Routine (Villager::*)()> kTasks = {
      {task::kGoToIdlePoint, &Villager::GoToIdlePoint},
      {task::kGoToDoor, &Villager::GoToDoor},
      {task::kEnterBuilding, &Villager::EnterBuilding},
      {task::kExitBuilding, &Villager::ExitBuilding},
      {task::kFadeIn, &Villager::FadeIn},
      {task::kDoIdleAnimation, &Villager::DoIdleAnimation},
      {task::kBeIdleInBuilding, &Villager::BeIdleInBuilding},
      {task::kKingNotHomeIdleAction, &Villager::ContinueTour},
      {task::kGoToWorkpoint, &Villager::GoToWorkPoint},
      {task::kWaitForNavigator, &Villager::WaitForNavigator},
      {task::kDoNothing, &Villager::DoNothing},
      {task::kDoFish, &Villager::DoFieldWork<&FieldWorker::DoIdleFishing>},
      {task::kDoProspect, &Villager::DoProspect},
      {task::kDoMill, &Villager::DoMill},
      {task::kHoe, &Villager::Hoe},
      {task::kCutStone, &Villager::DoFieldWork<&FieldWorker::CutStone>},
      {task::kShakeTree, &Villager::DoFieldWork<&FieldWorker::ShakeTree>},
      {task::kGatherApples, &Villager::DoFieldWork<&FieldWorker::GatherApples>},
      {task::kSaw, &Villager::Saw},
      {task::kGoToWellIdlePointInit, &Villager::GoToWellIdlePoint},
      {task::kWellWorkerBeIdle, &Villager::BeIdleAtWell},
  };

  CurrentTask = ToDoList.front();
  ToDoList.RemoveAt(0);
  working = true;
  const bool asMiner = CurrentTask.starts_with(task::kMinerReachHomeTile);
  if (asMiner || CurrentTask.starts_with(task::kGoToNextTile)) {
    // The direction travels inside the task's name, as the text after its last space. A name
    // without a space would be passed on whole, because npos + 1 is 0.
    co_await RoadStep(CurrentTask.substr(CurrentTask.rfind(' ') + 1), asMiner);
  } else if (const auto found = kTasks.find(CurrentTask); found != kTasks.end()) {
    co_await (this->*found->second)();
  }
  // Reached only when the task has ended, so a task whose flag never comes up holds back all that
  // follow it.
  working = false;
  CurrentTask.clear();
}

Routine NPC_GroundLevel_script::RoadStep(std::string toward, bool asMiner) {
  Navigator->MoveToNextTile(toward);
  if (asMiner) Navigator->DropLastPoint();
  // Unlike WaitForNavigator, this does not call Stop, so he is not put to rest at each tile of the
  // road.
  co_await Until([this] { return Navigator->destinationReached; });
  CurrentTile = std::exchange(Navigator->NextTile, -1);
  StringPositionOnTile = std::exchange(Navigator->NextStringPosition, "Not Set");
  // Having come in by the road, he stands on the south side of his home. AddPathToWorkSide later
  // starts from there.
  if (Tiles[CurrentTile]->GroundString == (asMiner ? ground::kMine : ground::kBuildingLot)) {
    RelativeStringPosition = side::kSouth;
  }
}

Routine NPC_GroundLevel_script::WaitForNavigator() {
  co_await Until([this] { return Navigator->destinationReached; });
  NPCAnimator->Stop();
}

Routine NPC_GroundLevel_script::GoToIdlePoint() {
  Navigator->MoveToIdlePoint();
  Navigator->stopAtEndOfPath = true;
  co_await WaitForNavigator();
  StringPositionOnTile = place::kIdlePoint;
}

Routine NPC_GroundLevel_script::GoToDoor() {
  Navigator->GoToBuilding();
  if (Is(profession::kMiner)) Navigator->DropLastPoint();
  Navigator->stopAtEndOfPath = true;
  co_await WaitForNavigator();
}

Routine NPC_GroundLevel_script::GoToWorkPoint() {
  // The path is laid when the task runs, not when it is queued, so the chosen point and side must
  // stay unchanged until then.
  CardinalWorker->GoToWorkPoint();
  co_await WaitForNavigator();
}

Routine NPC_GroundLevel_script::GoToWellIdlePoint() {
  SetPathToWellIdlePoint();
  co_await WaitForNavigator();
}

Routine NPC_GroundLevel_script::EnterBuilding() {
  NPCAnimator->Stop();
  NPCAnimator->FadeOut();
  // The flag is up for a single frame, so the wait has to follow the start of the fade directly.
  // Only after it does he count as indoors.
  co_await Until([this] { return NPCAnimator->fadeComplete; });
  StringPositionOnTile = place::kInBuilding;
}

Routine NPC_GroundLevel_script::ExitBuilding() {
  // The place on the tile is not changed by this task. GoToWorkPoint, running next, still finds
  // him indoors and so takes the path that leads out of the building.
  co_await FadeIn();
  Navigator->Steps = 0;
}

Routine NPC_GroundLevel_script::FadeIn() {
  NPCAnimator->FadeIn();
  co_await Until([this] { return NPCAnimator->fadeComplete; });
}

Routine NPC_GroundLevel_script::DoIdleAnimation() {
  Navigator->AdjustZ();
  NPCAnimator->Stop();
  co_await Seconds(0.4f);
  NPCAnimator->StartAnimation(IdleAOrB ? animation::kIdle2 : animation::kIdle1, false);
  // The two idle animations take turns.
  IdleAOrB = !IdleAOrB;
  co_await NPCAnimator->CountEnds(1);
}

Routine NPC_GroundLevel_script::BeIdleInBuilding() {
  const bool miller = Is(profession::kMiller);
  co_await Seconds(miller ? 1 : Random::Float(0, 7));
  if (CardinalWorker) {
    // Forgets the last side, so that a fisherman may return to the water he has just left.
    CardinalWorker->WorkPointCardinal.clear();
    CardinalWorker->NextIdleAction();
  } else if (miller) {
    InBuildingWorker->MillerIdleAction();
  } else if (InBuildingWorker) {
    InBuildingWorker->PerformIdleAction();
  }
}

Routine NPC_GroundLevel_script::ContinueTour() {
  InBuildingWorker->KingNotHomeIdleAction();
  // Makes the method a coroutine, as the task table needs, though there is nothing to wait for.
  co_return;
}

Routine NPC_GroundLevel_script::DoNothing() { co_await Seconds(3); }

// The trade's method is a template argument, so one body serves fishing, stone cutting, tree
// shaking and apple picking, and each version still fits the table's signature without parameters.
template <void (NPC_CardinalWorker_script::*Work)()>
Routine NPC_GroundLevel_script::DoFieldWork() {
  (*CardinalWorker.*Work)();
  co_await Until([this] { return CardinalWorker->workDone; });
  CardinalWorker->NextIdleAction();
}

Routine NPC_GroundLevel_script::Hoe() {
  CardinalWorker->Hoe();
  co_await Until([this] { return CardinalWorker->workDone; });
  // While the field under him is not ripe, he stays on it three times out of four. The ripeness is
  // read after the hoeing, as the field may have changed meanwhile.
  if (Random::Between(0, 3) != 0 && !NPC_CardinalWorker_script::IsRipe(*Tiles[OnTile(Self().XY())])) {
    CardinalWorker->HoeSameTile();
  } else {
    CardinalWorker->NextIdleAction();
  }
}

Routine NPC_GroundLevel_script::DoProspect() {
  NPCAnimator->Stop();
  co_await Seconds(0.5f);
  NPCAnimator->StartAnimation(animation::kProspect, true);
  co_await NPCAnimator->CountEnds(Random::Between(3, 14));
  NPCAnimator->Stop();
  co_await Seconds(0.5f);
  CardinalWorker->NextIdleAction();
}

Routine NPC_GroundLevel_script::DoMill() {
  const Ref<MillRotator_script> sails =
      Tiles[HomeTile]->BuildingScript->Self().Child(0).Child(0).Get<MillRotator_script>();
  sails->rotating = true;
  // Holds the list for 20 to 60 s. Nothing is queued at the end, so he goes on with whatever is
  // already listed.
  co_await Seconds(Random::Float(20, 60));
  sails->rotating = false;
}

Routine NPC_GroundLevel_script::Saw() {
  InBuildingWorker->Saw();
  co_await Until([this] { return InBuildingWorker->workDone; });
}

Routine NPC_GroundLevel_script::BeIdleAtWell() {
  // Not awaited, so this task ends at once and the list stays free during the pause.
  StartRoutine(routine::kWellWorkerBeIdleCoroutine, WellWorkerBeIdleCoroutine());
  co_return;
}

Routine NPC_GroundLevel_script::WellWorkerBeIdleCoroutine() {
  if (Random::Between(0, 1) == 0) {
    Queue({task::kDoIdleAnimation, task::kDoIdleAnimation});
  } else {
    const float pause = Is(profession::kKing) ? Random::Float(2, 5) : Random::Float(1, 3);
    co_await Seconds(pause);
  }
  // Queued on both branches, and this keeps the idling going: the list becomes two idle animations
  // and then this task, or after a pause this task alone.
  Queue({task::kWellWorkerBeIdle});
}

}  // namespace hearthmere
