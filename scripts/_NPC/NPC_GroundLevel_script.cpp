// Sets a new villager up: its look, its tool, its kind of work and its way home.
#include "scripts/_NPC/NPC_GroundLevel_script.h"

#include "scripts/Economy/Building_script.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"
#include "scripts/_NPC/NPC_Animator_script.h"
#include "scripts/_NPC/NPC_CardinalWorker_script.h"
#include "scripts/_NPC/NPC_InBuildingWorker_script.h"
#include "scripts/_NPC/NPC_Navigator_script.h"
#include "scripts/_NPC/Professions.h"
#include "scripts/_NPC/Tasks.h"

namespace hearthmere {

// Start gathers the villager's components, gives him tool and picture, settles which tile he
// stands on, and from that fills his to-do list with the first tasks. The place must be settled
// before the tasks are queued, because they depend on it. The worker component for his trade may
// follow later, since queueing only stores names that Update works off. `HomeTile` and
// `LoadPrefix` are read here and must be set before Start.
REGISTER_COMPONENT(NPC_GroundLevel_script);

using building::Workplace;

void NPC_GroundLevel_script::Start() {
  SpriteMain = Self().Child(0).Sprite();
  SpriteShadow = Self().Child(1).Sprite();
  Navigator = Self().Get<NPC_Navigator_script>();
  NPCAnimator = Self().Get<NPC_Animator_script>();
  // A boat fisherman gets his references and nothing more: no tool, no first place, no tasks and
  // no entry as his home's worker.
  if (Is(profession::kFishermanBoat)) return;

  AttachToolIfNeeded();
  SetSprite(Self().Name());
  TakeFirstPlace();
  Tiles[HomeTile]->MyWorker = Self();
  QueueFirstTasks();

  const Workplace workplace = Trade() ? Trade()->workplace : Workplace::kNone;
  if (workplace == Workplace::kOutdoors) AddCardinalWorker();
  if (workplace == Workplace::kIndoors) AddInBuildingWorker();
  if (Site() == building::Site::kGoldShore) Tiles[HomeTile]->BuildingScript->CheckGoldShore();
}

bool NPC_GroundLevel_script::HomeRests() const {
  const Ref<Building_script> home = Tiles[HomeTile]->BuildingScript;
  return home && home->resting;
}

void NPC_GroundLevel_script::TakeFirstPlace() {
  const bool loading = !LoadPrefix.empty();
  // When a game is loaded, a miner counts as being on his home tile wherever he stands; the others
  // take the tile under them.
  CurrentTile = loading && Is(profession::kMiner) ? HomeTile : OnTile(Self().XY());
  // A bonus well is won by any card beside it, so a home may have no road from the castle. Its
  // villager starts at home instead of walking across the country.
  if (GlobalNavigationController->DistanceFromTo(CurrentTile, HomeTile) < 0) {
    const Vec2 door = Tiles[HomeTile]->GetSpawnPointA();
    Self().SetPosition(door, NewYToZ(door, "Worker"));
    CurrentTile = HomeTile;
  }
  // Also holds for a villager who still has a road to go: his first task is to come out of a
  // building.
  StringPositionOnTile = place::kInBuilding;
  if (Is(profession::kWellWorker) && CurrentTile == HomeTile) {
    StringPositionOnTile = place::kAtWell;
    // Started here because QueueFirstTasks gives a well worker who is at home only the fade-in,
    // which queues nothing further.
    StartRoutine(routine::kWellWorkerBeIdleCoroutine, WellWorkerBeIdleCoroutine());
  }
}

void NPC_GroundLevel_script::QueueFirstTasks() {
  if (CurrentTile == HomeTile) {
    Queue({StringPositionOnTile == place::kInBuilding ? task::kBeIdleInBuilding : task::kFadeIn});
    return;
  }
  Queue({task::kExitBuilding});
  // Adds one task for each step of the road. A miner's steps have another name, which makes
  // RoadStep drop the last point of each.
  QueueRoadTo(HomeTile, Is(profession::kMiner) ? task::kMinerReachHomeTile : task::kGoToNextTile);
  const std::string& home = Tiles[HomeTile]->BuildingString;
  if (home.empty() || home == building::kWell || home == ground::kTWell) {
    Queue({task::kGoToWellIdlePointInit, task::kWellWorkerBeIdle});
  } else {
    Queue({task::kGoToDoor, task::kEnterBuilding, task::kBeIdleInBuilding});
  }
}

void NPC_GroundLevel_script::Queue(std::initializer_list<const char*> tasks) {
  // New tasks go behind those already waiting, in the order given.
  ToDoList.insert(ToDoList.end(), tasks.begin(), tasks.end());
}

void NPC_GroundLevel_script::QueueRoadTo(int tile, const std::string& stepTask) {
  // Without a route the list is empty and no step is queued.
  const List<int> route = GlobalNavigationController->PathFromTo(CurrentTile, tile).value_or(List<int>());
  for (const std::string& toward : GlobalNavigationController->GetStringPath(route)) {
    ToDoList.push_back(stepTask + toward);
  }
}

void NPC_GroundLevel_script::AttachToolIfNeeded() {
  if (const std::string_view tool = Trade() ? Trade()->tool : ""; !tool.empty())
    NPCAnimator->AttachTool(std::string(tool));
}

void NPC_GroundLevel_script::SetSprite(const std::string& Profession) {
  SpriteMain->sprite = Profession == profession::kKing ? Resources::LoadSprite("Sprites/UpdatedSprites/King")
                                                       : WorkerSprites[FindSpriteInt(Profession)];
}

void NPC_GroundLevel_script::ShadowOnOff(bool OnOff) { SpriteShadow->enabled = OnOff; }

void NPC_GroundLevel_script::AddCardinalWorker() {
  CardinalWorker = Self().Add<NPC_CardinalWorker_script>();
  // The rod is taken as the first child of the body; by now Start has already attached the tool.
  if (Is(profession::kFisherman)) CardinalWorker->FishingRod = Self().Child(0).Child(0);
}

void NPC_GroundLevel_script::AddInBuildingWorker() {
  InBuildingWorker = Self().Add<NPC_InBuildingWorker_script>();
}

void NPC_GroundLevel_script::SetPathToWellIdlePoint() {
  const List<Vec2> ring = Navigator->RingAhead();
  if (ring.empty()) return;
  const Vec2 idlePoint = Tiles[CurrentTile]->BuildingScript->Self().Child("SpawnPointA").XY();
  for (int i = 0; i + 1 < ring.Count(); ++i) {
    Navigator->VectorPath.push_back(ring[i]);
    // Follows the ring until the idle point is nearer than the next ring point, then turns in.
    // With ring points (0, 0), (1, 0), (1, 1) and the idle point at (1, 0.4), he passes the first
    // (1.08 against 1), leaves at the second (0.4 against 1) and never sees the third. With a
    // single ring point he goes straight to the idle point.
    if (glm::distance(ring[i], idlePoint) < glm::distance(ring[i], ring[i + 1])) break;
  }
  Navigator->VectorPath.push_back(idlePoint);
}

}  // namespace hearthmere
