// A whole village watched for half an hour at a turn a minute, newly built and again after a load.
#include <set>

#include "platform/scene/Engine.h"
#include "platform/sdl/OffscreenHost.h"
#include "scripts/Game_script.h"
#include "scripts/_NPC/NPC_GroundLevel_script.h"
#include "scripts/_NPC/Professions.h"
#include "scripts/_NPC/Tasks.h"
#include "tests/support/VillageTest.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

constexpr float kGlance = 0.2f;
constexpr int kGlancesAMinute = 300;
/// Milling, the longest task, takes a minute at most.
constexpr int kLongestTask = kGlancesAMinute + 10;
/// What a house covers on the screen around its tile's centre, and the same for a well.
constexpr Rect kHouse{{-0.36f, -0.26f}, {0.36f, 0.33f}};
constexpr Rect kWell{{-0.14f, -0.14f}, {0.14f, 0.14f}};

const std::map<std::string, std::string> kTradeTasks = {
    {profession::Of(building::kWoodcutter), task::kShakeTree},
    {"Gatherer", task::kGatherApples},
    {profession::Of(building::kStonemason), task::kCutStone},
    {profession::Of(building::kWheatFarm), task::kHoe},
    {profession::Of(building::kPotatoFarm), task::kHoe},
    {profession::kFisherman, task::kDoFish},
    {"Prospector", task::kDoProspect},
    {"Sawmill Worker", task::kSaw},
    {profession::kMiller, task::kDoMill},
    {profession::kWellWorker, task::kDoIdleAnimation},
    {profession::kKing, task::kDoIdleAnimation}};

/// Whether a building or a well lacked one of the paths that its villager walks.
bool PathMissing(const List<std::string>& log) {
  return std::ranges::any_of(log, [](const std::string& line) {
    return line.ends_with(" not found") && line.find("Path") != std::string::npos;
  });
}

/// What is wrong with the place at which a villager stands, or "".
std::string Trespass(const NPC_GroundLevel_script& villager) {
  const Vec2 position = villager.Self().XY();
  const Tile_script& tile = *Hub::Tiles[Hub::OnTile(position)];
  const Vec2 onScreen = Rotated(position - tile.Self().XY(), -Hub::CurrentQuaternion);
  const bool well = tile.GroundString == ground::kWell || tile.GroundString == ground::kTWell;
  if (tile.BuildingScript && (well ? kWell : kHouse).Contains(onScreen)) {
    return "is on the roof of the " + tile.BuildingString;
  }
  const bool onRoad = IsRoadPiece(tile.GroundString) || tile.GroundString == ground::kBridge;
  if (onRoad && std::min(std::abs(onScreen.x), std::abs(onScreen.y)) < 0.17f) return "";
  if (tile.MyInt == villager.HomeTile || tile.castleCard || well) return "";
  if (villager.Is(profession::kKing) && tile.BuildingScript) return "";
  if (tile.GroundString == ground::kWater && !villager.Is("Prospector")) return "is in the water";
  const float reach = villager.CardinalWorker ? 1.6f : 0.6f;
  const int home = villager.Is(profession::kKing) ? villager.CurrentTile : villager.HomeTile;
  return glm::distance(position, Hub::Tiles[home]->Self().XY()) < reach ? ""
                                                                        : "strays on " + tile.GroundString;
}

struct Layout {
  bool landscape;
  int turn;
};

void PrintTo(const Layout& layout, std::ostream* out) {
  *out << (layout.landscape ? "Landscape" : "Portrait") << "Turn" << layout.turn;
}

class VillageSoakTest : public VillageTest, public testing::WithParamInterface<Layout> {
 protected:
  struct Diary {
    std::set<std::string> tasks;
    std::string task;
    Vec2 position{0};
    int unchanged = 0;
  };

  void Soak() {
    game->Wait(2);
    const List<NPC_GroundLevel_script*> villagers = Villagers();
    ASSERT_EQ(villagers.Count(), 20);
    const int objects = game->engine().scene.ObjectCount();
    std::map<const NPC_GroundLevel_script*, Diary> diaries;
    for (int minute = 0; minute < 30; ++minute) {
      Hub::GameScript->NextTurn();
      for (int glance = 0; glance < kGlancesAMinute; ++glance) {
        game->Wait(kGlance);
        for (const auto* villager : villagers) {
          ASSERT_NO_FATAL_FAILURE(Glance(*villager, diaries[villager])) << "in minute " << minute;
        }
      }
      ASSERT_FALSE(PathMissing(game->host().log));
      // Only the angler's fish comes and goes, and a villager runs a handful of routines at most.
      ASSERT_LE(game->engine().scene.ObjectCount(), objects + 2);
      ASSERT_LE(game->engine().scheduler.Count(), 3 * villagers.Count());
    }
    for (auto& [villager, diary] : diaries) {
      const std::string& name = villager->Self().Name();
      const auto trade = kTradeTasks.find(name);
      EXPECT_THAT(diary.tasks,
                  testing::Contains(trade == kTradeTasks.end() ? task::kGoToIdlePoint : trade->second))
          << name;
    }
  }

  static void Glance(const NPC_GroundLevel_script& villager, Diary& diary) {
    const std::string& name = villager.Self().Name();
    const bool changed = villager.CurrentTask != diary.task || villager.Self().XY() != diary.position;
    // One rest indoors may follow another for as long as the dice will.
    const bool resting = villager.CurrentTask == task::kBeIdleInBuilding;
    diary.unchanged = changed || resting ? 0 : diary.unchanged + 1;
    ASSERT_LT(diary.unchanged, kLongestTask) << name << " is stuck at " << diary.task;
    if (!changed) return;
    diary.task = villager.CurrentTask;
    diary.position = villager.Self().XY();
    diary.tasks.insert(diary.task);
    ASSERT_EQ(Trespass(villager), "") << name << " during " << diary.task;
  }
};

TEST_P(VillageSoakTest, EveryoneWorksAndKeepsToTheWay) {
  Found({.landscape = GetParam().landscape, .onDisk = true}, GetParam().turn);
  LayVillage();
  ASSERT_NO_FATAL_FAILURE(Soak());
  Reload();
  ASSERT_NO_FATAL_FAILURE(Soak());
  EXPECT_EQ(Hub::GameScript->SheepList.Count(), 1);
  EXPECT_EQ(Hub::GameScript->BoatList.Count(), 1);
}

// Between them, every house has its road on each side of the screen.
INSTANTIATE_TEST_SUITE_P(, VillageSoakTest,
                         testing::Values(Layout{false, 0}, Layout{false, 1}, Layout{true, 1},
                                         Layout{true, 2}));

}  // namespace
}  // namespace hearthmere
