// Single villagers: their way home, their choices and the timing of their work.
#include <numbers>
#include <set>

#include "platform/scene/Engine.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Landscape/FlockOfSheep_script.h"
#include "scripts/Landscape/Sheep_script.h"
#include "scripts/Landscape/Tree_script.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/_NPC/MillRotator_script.h"
#include "scripts/_NPC/NPC_Animator_script.h"
#include "scripts/_NPC/NPC_CardinalWorker_script.h"
#include "scripts/_NPC/NPC_GroundLevel_script.h"
#include "scripts/_NPC/Professions.h"
#include "scripts/_NPC/Tasks.h"
#include "tests/support/VillageTest.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

// The helpers look at a villager each time the wait checks its condition, so they see a task only
// if it is current at one of those checks. Villagers take their tasks by themselves; the tests
// only wait and watch.
class VillagerTest : public VillageTest {
 protected:
  // This is met by the task being current, not by its beginning. A test that needs a whole spell
  // of work must first await the task before it.
  void Await(NPC_GroundLevel_script& villager, const std::string& task) {
    game->WaitUntil(
        task, [&] { return villager.CurrentTask == task; }, 600);
  }
  /// The tasks that the villager begins up to that one.
  List<std::string> TasksUpTo(NPC_GroundLevel_script& villager, const std::string& last) {
    List<std::string> tasks;
    game->WaitUntil(last, [&] {
      // Several looks at one task make one entry, while a task that comes back after another is
      // entered again. The list is filled before the end is tested, so the last task is in it too
      // if the villager is working by then.
      if (villager.working && (tasks.empty() || tasks.back() != villager.CurrentTask)) {
        tasks.push_back(villager.CurrentTask);
      }
      return villager.CurrentTask == last;
    });
    return tasks;
  }
  /// Runs to the end of the current task, and tells how often the flag was up meanwhile.
  int CountDuringTask(NPC_GroundLevel_script& villager, const bool& flag) {
    int count = 0;
    game->WaitUntil("the end of the task", [&] {
      // The flag comes by reference, so each check reads its present state and adds 0 or 1. The
      // check that finds the work ended is still counted.
      count += flag;
      return !villager.working;
    });
    return count;
  }
};

// A step towards larger y is called South, so the way from (0, 0) over the bend at (0, 1) to the
// house at (1, 1) reads South, then East.
TEST_F(VillagerTest, WalksFromTheCastleToItsHouseAndWaitsOutAutoComplete) {
  Found();
  Lay(0, 1, ground::kRoadBend);
  const Tile_script& home = Build(1, 1, building::kWoodcutter, 1);
  NPC_GroundLevel_script& villager = Villager(profession::Of(building::kWoodcutter));
  EXPECT_EQ(villager.Self().XY(), At(0, 0).SpawnPointA);
  EXPECT_THAT(TasksUpTo(villager, "Go to next Tile: East"),
              testing::ElementsAre("Exit Building", "Go to next Tile: South", "Go to next Tile: East"));
  EXPECT_EQ(villager.SpriteMain->color.a, 1);

  Hub::GameScript->autocompleting = true;
  // No frame runs between raising the flag and noting the position, so the exact comparison below
  // allows not even one more step.
  const Vec2 halt = villager.Self().XY();
  game->Wait(5);
  EXPECT_EQ(villager.Self().XY(), halt);
  Hub::GameScript->autocompleting = false;

  // The first list ended as the step East began. That step is still current, so this new list
  // opens with it again.
  EXPECT_THAT(
      TasksUpTo(villager, task::kBeIdleInBuilding),
      testing::ElementsAre("Go to next Tile: East", "Go to Door", "Enter Building", "Be Idle in Building"));
  EXPECT_TRUE(Arrived(villager.Self().XY(), home.SpawnPointA));
  EXPECT_EQ(villager.NPCAnimator->ToolSprite->color.a, 0);
  EXPECT_FALSE(villager.SpriteShadow->enabled);
}

// The well at (3, 3) has no road to the castle, so its keeper must appear at the well's own spawn
// point instead of walking there.
TEST_F(VillagerTest, StartsAtHomeWhenNoRoadLeadsThere) {
  Found();
  Lay(3, 3, ground::kWell).SetBuilding(building::kWell);
  NPC_GroundLevel_script& keeper = Villager(profession::kWellWorker);
  Await(keeper, task::kDoIdleAnimation);
  EXPECT_EQ(keeper.Self().XY(), At(3, 3).SpawnPointA);
  EXPECT_EQ(keeper.SpriteMain->color.a, 1);
}

TEST_F(VillagerTest, MinerEntersAMineAtTheCastleGate) {
  Found();
  Build(0, 1, building::kMine, 2);
  NPC_GroundLevel_script& miner = Villager(profession::kMiner);
  Await(miner, task::kBeIdleInBuilding);
  EXPECT_LT(glm::distance(miner.Self().XY(), At(0, 1).SpawnPointA), 0.05f);
}

TEST_F(VillagerTest, TheKingVisitsHousesButNoStores) {
  constexpr Rect kRoof{{-0.3f, 0}, {0.3f, 0.55f}};
  Found();
  LayVillage();
  NPC_GroundLevel_script& king = Villager(profession::kKing);
  std::set<std::string> visited;
  for (int second = 0; second < 900; ++second) {
    game->Wait(1);
    // The king is judged only while he stands idle; on his way he may cross any tile.
    if (king.CurrentTask != task::kDoIdleAnimation) continue;
    const Tile_script& house = *Hub::Tiles[king.CurrentTile];
    visited.insert(house.BuildingString);
    // The rectangle is measured from the tile's centre: an offset of (0, 0.2) would be on the
    // roof, one of (0, -0.1) in front of it.
    ASSERT_FALSE(kRoof.Contains(king.Self().XY() - house.Self().XY())) << house.BuildingString;
  }
  // The set counts a building's name once however often he calls, so at least nine different ones
  // are needed.
  EXPECT_GT(visited.size(), 8u);
  for (const char* passed :
       {"", building::kStorehouse, building::kWheatSilo, building::kWell, building::kMine}) {
    EXPECT_FALSE(visited.contains(passed)) << passed;
  }
}

TEST_F(VillagerTest, OnTheFirstMenuBoardTheKingComesOutAfterOneRestAndStays) {
  for (unsigned seed : {1, 2, 3}) {
    Launch({.seed = seed});
    game->Wait(9);
    NPC_GroundLevel_script& king = Villager(profession::kKing);
    EXPECT_EQ(king.SpriteMain->color.a, 1);
    Await(king, task::kDoIdleAnimation);
    // That the idling task is on his list is taken as the sign that he stays outside; he is not
    // watched any longer.
    EXPECT_THAT(king.ToDoList, testing::Contains(task::kWellWorkerBeIdle));
  }
}

TEST_F(VillagerTest, WorkTakesItsNumberOfStrokesAndTheSailsFollowTheMiller) {
  Found();
  LayVillage();
  NPC_GroundLevel_script& mason = Villager(profession::Of(building::kStonemason));
  Await(mason, task::kCutStone);
  // Fifteen strokes each raise the flag once, and the closing animation raises it once more.
  EXPECT_EQ(CountDuringTask(mason, mason.NPCAnimator->animationFinished), 15 + 1)
      << "and the end of \"Stop\"";

  NPC_GroundLevel_script& farmer = Villager(profession::Of(building::kWheatFarm));
  // The village ran on while the mason worked, so the farmer may be in the middle of hoeing.
  // Waiting for the walk to the field first makes the count start with a new spell.
  Await(farmer, task::kGoToWorkpoint);
  Await(farmer, task::kHoe);
  EXPECT_EQ(CountDuringTask(farmer, farmer.NPCAnimator->animationFinished), 4);

  NPC_GroundLevel_script& miller = Villager(profession::kMiller);
  const auto sails =
      Hub::Tiles[miller.HomeTile]->BuildingScript->Self().Child(0).Child(0).Get<MillRotator_script>();
  Await(miller, task::kExitBuilding);
  EXPECT_EQ(sails->RotationSpeed, 0);
  Await(miller, task::kDoMill);
  // The speed is read after 21 frames of milling, not on the frame in which the task begins.
  game->Frames(21);
  EXPECT_EQ(sails->RotationSpeed, 20);
}

TEST_F(VillagerTest, PosesMoveBodyAndToolAndLeaveNothingBehind) {
  Found();
  Build(0, 1, building::kStonemason, 2);
  NPC_GroundLevel_script& mason = Villager(profession::Of(building::kStonemason));
  // Indoors the mason stands still, which lets the tool's position be compared exactly at the end.
  Await(mason, task::kBeIdleInBuilding);
  NPC_Animator_script& animator = *mason.NPCAnimator;
  const Vec2 toolAtRest = animator.ToolChild->XY();

  animator.SetFrame("CuttingStoneC");
  const Vec2 strike = animator.ToolChild->XY() - mason.Self().XY();
  EXPECT_LT(strike.x, -0.1f);
  animator.SetFrame("CuttingStoneF");
  // The two poses mirror each other across the body: a tool at (-0.12, 0.05) in the one would be
  // at (0.12, 0.05) in the other.
  EXPECT_TRUE(Arrived(animator.ToolChild->XY() - mason.Self().XY(), Vec2(-strike.x, strike.y)));

  // Asking for the running animation again must not hold it at its first pose.
  for (int frame = 0; frame < 5; ++frame) {
    animator.StartAnimation(animation::kStop, false);
    game->Frames(1);
  }
  EXPECT_EQ(animator.ToolChild->XY(), toolAtRest);
}

TEST_F(VillagerTest, ChoosersOfferOnlyWorkThatIsThere) {
  Found();
  Lay(-1, 1, ground::kAppleOrchard);
  Lay(1, 1, ground::kWater);
  Lay(0, 2, ground::kWater);
  Build(0, 1, building::kGatherer, 2);
  NPC_GroundLevel_script& villager = Villager("Gatherer");
  game->Frames(1);
  NPC_CardinalWorker_script& chooser = *villager.CardinalWorker;

  // The orchard's trees are not offered as full-grown trees, though the next loop finds nine of
  // them.
  EXPECT_FALSE(chooser.RandomTree(Tree_script::kFullGrown));
  std::set<Tree_script*> reserved;
  // Each tree handed out is reserved, so the chooser runs dry and ends the loop. A tree offered
  // twice fails the insertion and stops the test instead of looping on.
  while (const Ref<Tree_script> tree = chooser.RandomTreeInOrchards())
    ASSERT_TRUE(reserved.insert(tree.Get()).second);
  EXPECT_EQ(reserved.size(), 9u);

  // The building's own north is the board's south, and its west the board's east.
  std::set<std::string> casts;
  // Two waters adjoin the house, and the second call must pick the one that the first left. The
  // set sorts the casts, so it does not matter which came first.
  for (int spell = 0; spell < 2; ++spell) {
    ASSERT_TRUE(chooser.FindFishingSpot());
    casts.insert(chooser.WorkPointCardinal + " to " + chooser.WorkingCardinalInGameSpace);
  }
  EXPECT_THAT(casts, testing::ElementsAre("North to South", "West to East"));
  EXPECT_FALSE(chooser.FindPanningSpot());

  // This field takes the place of the water laid at (1, 1). Of the two stages tried, only the
  // second may be hoed.
  Lay(1, 1, "FieldWheat03");
  EXPECT_FALSE(chooser.FindFieldToHoe());
  Lay(1, 1, "FieldWheat02");
  ASSERT_TRUE(chooser.FindFieldToHoe());
  EXPECT_EQ(Hub::OnTile(chooser.WorkPoint), At(1, 1).MyInt);
}

TEST_F(VillagerTest, TheFishBitesInTheWaterInBothOrientations) {
  for (const bool landscape : {false, true}) {
    Found({.landscape = landscape});
    LayVillage();
    NPC_GroundLevel_script& angler = Villager(profession::kFisherman);
    std::set<std::string> sides;
    while (sides.size() < 4) {
      // Without this wait, the same spell of fishing, and its fish, could be looked at twice.
      Await(angler, task::kGoToWorkpoint);
      Await(angler, task::kDoFish);
      game->WaitUntil("a fish", [] { return static_cast<bool>(Find("FishPrefab(Clone)")); });
      sides.insert(angler.CardinalWorker->WorkPointCardinal);
      ASSERT_TRUE(Hub::Tiles[Hub::OnTile(Require("FishPrefab(Clone)").XY())]->isWaterTile());
    }
  }
}

/// Which way up each kind of thing on the board stands on the screen, in quarter turns.
std::map<std::string, std::set<int>> StandingOnScreen() {
  // Things of one kind share a set, so a single one standing differently from its fellows adds a
  // second number and shows up when two maps are compared.
  std::map<std::string, std::set<int>> seen;
  const auto look = [&seen](const Object& thing, const std::string& kind) {
    const glm::dvec2 up = (Hub::CameraScript->Cam->ToScreen() * thing.World()).yAxis;
    // The angle of the thing's up direction is rounded to quarter turns: upright gives 1, leaning
    // left 2, upside down -1, which the mask turns into 3. It also makes 2 and -2 the same.
    seen[kind].insert(static_cast<int>(std::lround(std::atan2(up.y, up.x) / (std::numbers::pi / 2))) & 3);
  };
  for (const int layer : {Board_script::kWorkerLayer, Board_script::kAnimalLayer, Board_script::kIconLayer}) {
    for (const Object* thing : Hub::BoardGO->Child(layer).Children()) {
      // A blank only holds a place among the rising icons.
      if (thing->Name() != "Blank") look(*thing, thing->Name());
    }
  }
  for (const auto& flock : Hub::GameScript->SheepList) {
    for (const auto& sheep : flock->MySheep) look(sheep->Self(), "sheep");
  }
  for (const Object* icon : Engine::Current().scene.FindAllWithName("FreeInventoryIcon(Clone)"))
    look(*icon, "icon");
  for (const auto& tile : Hub::Tiles) {
    if (tile->BuildingScript) look(tile->BuildingScript->Self().Child(0), tile->BuildingString);
    if (tile->GroundString.starts_with(ground::kField)) look(tile->Self().Child(0), "field");
  }
  return seen;
}

TEST_F(VillagerTest, AWindowTurnedInPlaceLeavesTheVillageStandingAsAFreshStartThere) {
  Found({.onDisk = true});
  LayVillage();
  game->Wait(2);
  Hub::GameScript->NextTurn();
  game->Wait(0.5f);
  const std::map<std::string, std::set<int>> portrait = StandingOnScreen();
  // Maps that both lacked a kind would still be equal, so the kinds that matter must be there
  // first.
  for (const char* kind : {"King", "Woodcutter", "Chicken(Clone)", "sheep", "icon"}) {
    ASSERT_TRUE(portrait.contains(kind)) << kind;
  }
  ASSERT_EQ(Hub::GameScript->BoatList.Count(), 1);

  game->Reshape(960, 540);
  game->Frames(2);
  // What is made after the turn stands in the new view too.
  Hub::GameScript->NextTurn();
  game->Wait(0.5f);
  const std::map<std::string, std::set<int>> turned = StandingOnScreen();
  game->Reshape(540, 960);
  game->Frames(2);
  // This also covers what was made while the window was wide: it must turn back with the rest.
  EXPECT_EQ(StandingOnScreen(), portrait);

  // Both launches use the disk, so that the new game can load the village as a sandbox.
  Launch({.landscape = true, .onDisk = true});
  game->Tap("CreateMap_Button");
  game->Tap("LoadSandboxButton");
  PlayAimlessly(*game, 0);
  game->Wait(2);
  // Another turn and the same half second bring up the icons that were on the board when the
  // turned view was recorded.
  Hub::GameScript->NextTurn();
  game->Wait(0.5f);
  EXPECT_EQ(turned, StandingOnScreen());
}

TEST_F(VillagerTest, ADoubleTapFollowsTheVillager) {
  Found();
  Lay(0, 1, ground::kRoadBend);
  const Vec2 cell = Hub::GetTileVector(Build(1, 1, building::kBakery, 1).MyInt);
  NPC_GroundLevel_script& baker = Villager(profession::Of(building::kBakery));
  // The taps go to the house, while its baker has yet to walk there from the castle.
  game->TapTile(cell.x, cell.y);
  game->TapTile(cell.x, cell.y);
  Await(baker, task::kBeIdleInBuilding);
  EXPECT_TRUE(Hub::CameraScript->followingWorker);
  EXPECT_LT(glm::distance(Hub::CameraScript->Self().XY(), baker.Self().XY()), 0.5f);
}

}  // namespace
}  // namespace hearthmere
