// Acts out a field worker's trade. It is all show: the goods are made by the buildings.
#include "scripts/_NPC/NPC_CardinalWorker_script.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Landscape/Fish_script.h"
#include "scripts/Landscape/Tree_script.h"
#include "scripts/Routines.h"
#include "scripts/_NPC/NPC_Animator_script.h"
#include "scripts/_NPC/NPC_GroundLevel_script.h"
#include "scripts/_NPC/Tasks.h"

namespace hearthmere {
namespace {

// Plays each trade as a routine of timed waits, animations and small effects on trees or fish. A
// public method only starts its routine; the routine drives the worker's animator, mostly through
// Repeat, and ends in SendWorkDoneSignal, whose pulse of `workDone` the villager's waiting task
// watches for. `TreeToWork`, or the rod and the casting side, must be set before the work starts.
constexpr std::array kPausesAfterBlows = {1.2f, 1.2f, 2.0f, 1.2f, 1.2f, 3.0f};
constexpr float kPickaxeReach = 0.2f;
constexpr int kPickaxeBlows = 15;
constexpr int kHoeStrokes = 4;
constexpr int kNibbles = 3;

}  // namespace

void NPC_CardinalWorker_script::ShakeTree() {
  StartRoutine(routine::kShakeTreeCoroutine, ShakeTreeCoroutine());
}

Routine NPC_CardinalWorker_script::ShakeTreeCoroutine() {
  co_await Seconds(1.2f);
  // One shake for each entry. With the 1.2 s before the first, the six pauses add 9.8 s, so the
  // signal comes after about 11 s.
  for (const float pause : kPausesAfterBlows) {
    TreeToWork->Shake();
    co_await Seconds(pause);
  }
  SendWorkDoneSignal();
}

void NPC_CardinalWorker_script::CutStone() { StartRoutine(routine::kCutStoneCoroutine, CutStoneCoroutine()); }

Routine NPC_CardinalWorker_script::CutStoneCoroutine() {
  bool toTheRight = Random::Between(0, 1) == 1;
  const Vec2 reach = GlobalVectorRight * (toTheRight ? kPickaxeReach : -kPickaxeReach);
  // Keeps the blows over the tile he stands on: if the point 0.2 to the drawn side is on another
  // tile, he turns to the other side. Standing 0.1 from the right edge, a draw of right becomes
  // left.
  if (OnTile(Self().XY() + reach) != OnTile(Self().XY())) toTheRight = !toTheRight;
  co_await Repeat(toTheRight ? animation::kCuttingStoneReversed : animation::kCuttingStone, kPickaxeBlows);
  co_await Seconds(0.8f);
  Worker->NPCAnimator->Stop();
  co_await Seconds(0.2f);
  SendWorkDoneSignal();
}

void NPC_CardinalWorker_script::Hoe() { StartRoutine(routine::kHoeCoroutine, HoeCoroutine()); }

Routine NPC_CardinalWorker_script::HoeCoroutine() {
  co_await Repeat(animation::kHoeing, kHoeStrokes);
  Worker->NPCAnimator->Stop();
  SendWorkDoneSignal();
}

void NPC_CardinalWorker_script::DoIdleFishing() {
  StartRoutine(routine::kDoIdleFishingCoroutine, DoIdleFishingCoroutine());
}

Routine NPC_CardinalWorker_script::DoIdleFishingCoroutine() {
  Worker->NPCAnimator->Stop();
  co_await Seconds(0.5f);
  co_await Repeat(animation::kThrowFishingRod + WorkingCardinalInGameSpace, 1);

  const Ref<Fish_script> fish = InstantiateStanding(FishPrefab, Vec3(0)).Get<Fish_script>();
  fish->Self().SetParent(BoardGO->Child(Board_script::kAnimalLayer));
  fish->SetPosition(FishingRod->Child("SwimmerPosition" + WorkingCardinalInGameSpace).XY());
  for (int nibble = 0; nibble < kNibbles; ++nibble) {
    co_await Seconds(Random::Float(2, 5));
    fish->DoBubble();
  }
  co_await Seconds(1);
  fish->Self().Destroy();

  Worker->NPCAnimator->Stop();
  co_await Seconds(0.5f);
  SendWorkDoneSignal();
}

void NPC_CardinalWorker_script::GatherApples() {
  StartRoutine(routine::kGatherApplesCoroutine, GatherApplesCoroutine());
}

Routine NPC_CardinalWorker_script::GatherApplesCoroutine() {
  Worker->NPCAnimator->Stop();
  co_await Seconds(1.2f);
  for (int shake = 0; shake < 2; ++shake) {
    TreeToWork->ShakeLittle();
    co_await Seconds(1);
  }
  const char* pickingUp = Random::Between(0, 1) == 0 ? animation::kIdle1Low : animation::kIdle2Low;
  co_await Repeat(pickingUp, 1);
  Worker->NPCAnimator->Stop();
  co_await Seconds(1);
  // Ends the reservation made by RandomTreeInOrchards. That search passes over reserved trees, so
  // without this line it would never offer the tree again.
  TreeToWork->Status = Tree_script::kAppleTree;
  SendWorkDoneSignal();
}

// Loops all runs but the last, then clears the repeat flag so that the last is not followed by
// another: 15 blows are 14 ends with repeat on and 1 with it off. The name is taken by value, so
// the routine owns it across its waits.
Routine NPC_CardinalWorker_script::Repeat(std::string name, int times) {
  const Ref<NPC_Animator_script> animator = Worker->NPCAnimator;
  animator->StartAnimation(name, true);
  co_await animator->CountEnds(times - 1);
  animator->animationRepeat = false;
  co_await animator->CountEnds(1);
}

void NPC_CardinalWorker_script::SendWorkDoneSignal() {
  // The flag has to fall again before the next piece of work, or the wait for that piece would end
  // at once.
  StartRoutine(routine::kSendWorkDoneSignal, Pulse(&workDone));
}

void NPC_CardinalWorker_script::SetFishingRodAnimation(const std::string& Cardinal, int Frame) {
  const std::string shown = Cardinal + std::to_string(Frame);
  // A name that matches no child hides them all.
  for (Object* pose : FishingRod->Children()) pose->SetActive(pose->Name() == shown);
}

}  // namespace hearthmere
