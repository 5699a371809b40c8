// A villager: its profession, its home, and the list of tasks that it works off one by one.
#pragma once

#include "scripts/Buildings.h"
#include "scripts/Global_script.h"

namespace hearthmere {

class NPC_Animator_script;
class NPC_CardinalWorker_script;
class NPC_InBuildingWorker_script;
class NPC_Navigator_script;

class NPC_GroundLevel_script : public Global_script {
 public:
  void Start() override;
  void Update() override;

  /// Whether this is a villager of that profession.
  bool Is(std::string_view profession) const { return Self().Name() == profession; }
  /// The record of the building whose villager has this one's profession, or null.
  const building::Record* Trade() const { return building::WithWorker(Self().Name()); }
  /// The site rule of that building.
  building::Site Site() const {
    const building::Record* trade = Trade();
    return trade ? trade->site : building::Site::kNone;
  }
  /// The ground that building works.
  building::Worked Worked() const {
    const building::Record* trade = Trade();
    return trade ? trade->worked : building::Worked::kNone;
  }
  /// Whether the villager's building has been rested, so that the villager stays at home.
  bool HomeRests() const;
  /// Appends to the list of tasks.
  void Queue(std::initializer_list<const char*> tasks);
  /// Appends the steps along the roads from the current tile to `tile`, if any lead there.
  void QueueRoadTo(int tile, const std::string& stepTask);

  void AttachToolIfNeeded();
  void SetSprite(const std::string& Profession);
  void ShadowOnOff(bool OnOff);
  void AddCardinalWorker();
  void AddInBuildingWorker();
  /// Leads round the well of the current tile to the place where its keeper stands.
  void SetPathToWellIdlePoint();

  Ref<SpriteView> SpriteMain, SpriteShadow;
  Ref<NPC_Navigator_script> Navigator;
  Ref<NPC_Animator_script> NPCAnimator;
  /// One of these two chooses the tasks; the keeper of a well has neither.
  Ref<NPC_CardinalWorker_script> CardinalWorker;
  Ref<NPC_InBuildingWorker_script> InBuildingWorker;
  int HomeTile = 0;
  /// The tile that the last road step reached.
  int CurrentTile = 0;
  /// One of `place`, or the side by which the tile was entered.
  std::string StringPositionOnTile;
  /// The side of its home on which it stands, by the building's own sides: the road is to the south.
  std::string RelativeStringPosition;
  List<std::string> ToDoList;
  bool working = false;
  std::string CurrentTask;
  /// Which of the two idle animations comes next.
  bool IdleAOrB = false;

 private:
  void TakeFirstPlace();
  void QueueFirstTasks();

  // The tasks (NPC_GroundLevel_script.Tasks.cpp)
  Routine WorkToDoListCoroutine();
  Routine WellWorkerBeIdleCoroutine();
  Routine RoadStep(std::string toward, bool asMiner);
  Routine GoToIdlePoint();
  Routine GoToDoor();
  Routine EnterBuilding();
  Routine ExitBuilding();
  Routine FadeIn();
  Routine DoIdleAnimation();
  Routine BeIdleInBuilding();
  Routine ContinueTour();
  Routine GoToWorkPoint();
  Routine WaitForNavigator();
  Routine DoNothing();
  Routine DoProspect();
  Routine DoMill();
  Routine Hoe();
  template <void (NPC_CardinalWorker_script::*Work)()>
  Routine DoFieldWork();
  Routine Saw();
  Routine GoToWellIdlePoint();
  Routine BeIdleAtWell();
};

}  // namespace hearthmere
