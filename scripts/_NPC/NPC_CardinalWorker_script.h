// A villager who works on the tiles beside its home: chooses a spot, walks there and acts out the work.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class NPC_GroundLevel_script;
class Tile_script;
class Tree_script;

class NPC_CardinalWorker_script : public Global_script {
 public:
  void Start() override;

  // Choosing work. Sides are the building's own: its road is to the south.
  /// Queues the next piece of work, or the way home.
  void NextIdleAction();
  /// Lays the way round the house to `WorkPoint`.
  void GoToWorkPoint();
  void HoeSameTile();
  Ref<Tree_script> RandomTree(const std::string& Status);
  /// A tree in the forests or orchards beside the home; reserves it if it bears apples.
  Ref<Tree_script> RandomTreeInOrchards();
  bool FindMountain();
  bool FindFieldToHoe();
  bool FindFishingSpot();
  /// Once the home has found its gold shore, a spot on a side with water, or the road side's.
  bool FindPanningSpot();
  /// Whether the tile is a field that stands ready for the harvest.
  static bool IsRipe(const Tile_script& tile);
  static Vec2 RandomPointOnTile(int Tile);
  /// The next side clockwise.
  static std::string RotateStringCardinal(const std::string& StringCardinal);

  // The work (NPC_CardinalWorker_script.Work.cpp). Each piece ends with a pulse of `workDone`.
  void ShakeTree();
  void CutStone();
  void Hoe();
  void DoIdleFishing();
  void GatherApples();
  /// Shows one of the rod's poses.
  void SetFishingRodAnimation(const std::string& Cardinal, int Frame);

  Ref<NPC_GroundLevel_script> Worker;
  bool workDone = false;
  Ref<Tree_script> TreeToWork;
  Vec2 WorkPoint{0};
  /// The side of `WorkPoint`; "" for none.
  std::string WorkPointCardinal;
  Ref<Object> FishingRod;
  /// The side of the screen to which the fisherman casts.
  std::string WorkingCardinalInGameSpace;
  bool workingOnBridge = true;

 private:
  using Names = std::initializer_list<const char*>;

  void WorkOrGoHome(bool found, const char* work);
  void GoToTree();
  void GoOut();
  void GoHome();
  void AddPathToWorkSide();
  Tile_script& Home() const;
  Tile_script& Neighbour(std::string_view ownSide) const;
  Vec2 EndOfPath(const std::string& from) const;
  bool Indoors() const;
  bool StandsOn(const Tile_script& tile) const;
  bool PickSide(Names sides, const std::function<bool(Tile_script&)>& suits);
  Ref<Tree_script> PickTree(Names grounds, const std::function<bool(const Tree_script&)>& suits);
  std::string CastingSide() const;

  Routine ShakeTreeCoroutine();
  Routine CutStoneCoroutine();
  Routine HoeCoroutine();
  Routine DoIdleFishingCoroutine();
  Routine GatherApplesCoroutine();
  Routine Repeat(std::string name, int times);
  void SendWorkDoneSignal();
};

}  // namespace hearthmere
