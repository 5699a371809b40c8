// Flocks, boats and trees.
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Landscape/Boat_script.h"
#include "scripts/Landscape/FlockOfSheep_script.h"
#include "scripts/Landscape/Sheep_script.h"
#include "scripts/Landscape/Tree_script.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "tests/support/VillageTest.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

class LandscapeTest : public VillageTest {
 protected:
  // The game is founded on disk because some tests save and load it through Reload().
  LandscapeTest() { Found({.onDisk = true}); }

  static int Stock(const std::string& good) { return Hub::InventoryAndStatistics->GetInventoryCount(good); }
  static int Capacity(const std::string& good) { return Hub::InventoryAndStatistics->GetStorageMax(good); }
  // Takes out the whole stock before adding the new count. The addition is not logged, so setting
  // up a test does not count as production.
  static void SetStock(const std::string& good, int count) {
    Hub::InventoryAndStatistics->RemoveFromInventory(good, Stock(good));
    Hub::InventoryAndStatistics->AddToInventory(good, count, false);
  }
  // Lays the shepherd's tile first and spawns the flock on that tile's number. After one frame the
  // newest flock is the last in SheepList.
  FlockOfSheep_script& AddFlock(int x, int y) {
    Hub::GameScript->SpawnFlockOfSheep(Lay(x, y, ground::kShepherd).MyInt);
    game->Frames(1);
    return *Hub::GameScript->SheepList.back();
  }
  // Laying the tile is enough to bring a boat; unlike a flock it needs no spawn call.
  Boat_script& AddBoat(int x, int y) {
    Lay(x, y, ground::kBoat);
    game->Frames(1);
    return *Hub::GameScript->BoatList.back();
  }
  void PlayTurn() {
    Hub::GameScript->NextTurn();
    // Long enough for the flocks and boats to finish their way before a test reads where they are.
    game->Wait(8);
  }
};

TEST_F(LandscapeTest, AFlockGrazesAndWalksOnToTheGreenestFreeMeadow) {
  Lay(3, 2, ground::kMeadow).TilePlusScript->RegrowthInt = 2;
  // The greener of the two free meadows, 3 against 2. The forest and the other shepherd's tile
  // close off the remaining sides.
  Lay(4, 3, ground::kMeadow).TilePlusScript->RegrowthInt = 3;
  Lay(3, 4, ground::kForest);
  Lay(2, 3, ground::kShepherd);
  const FlockOfSheep_script& flock = AddFlock(3, 3);
  SetStock(good::kWool, 0);

  PlayTurn();
  EXPECT_EQ(Stock(good::kWool), 1);
  EXPECT_EQ(At(3, 3).GroundString, ground::kMeadow);
  // The flock takes its ground along: the tile it left is a meadow again and the new one becomes
  // the shepherd's.
  EXPECT_EQ(At(4, 3).GroundString, ground::kShepherd);
  for (const auto& sheep : flock.MySheep) EXPECT_EQ(Hub::OnTile(sheep->Self().XY()), At(4, 3).MyInt);

  // With the store full it leaves the grass standing, but still moves on.
  SetStock(good::kWool, Capacity(good::kWool));
  PlayTurn();
  EXPECT_EQ(Stock(good::kWool), Capacity(good::kWool));
  EXPECT_EQ(At(4, 3).TilePlusScript->RegrowthInt, 4);
  for (const auto& sheep : flock.MySheep) EXPECT_EQ(Hub::OnTile(sheep->Self().XY()), At(3, 3).MyInt);
}

TEST_F(LandscapeTest, SheepCaughtOnTheWayByAutoCompleteLandInTheirQuartersOfTheFlocksTile) {
  Lay(4, 3, ground::kMeadow);
  Lay(5, 3, ground::kMeadow);
  FlockOfSheep_script& flock = AddFlock(3, 3);
  flock.MoveToTile(At(4, 3).MyInt);
  game->Wait(1);
  // Makes sure the sheep really are between two tiles, as the second move is meant to catch them
  // there.
  for (const auto& sheep : flock.MySheep) ASSERT_TRUE(sheep->switchingTiles);

  // Set only around the second move, which must then put the sheep in place at once. Their
  // positions are read below without any wait.
  Hub::GameScript->autocompleting = true;
  flock.MoveToTile(At(5, 3).MyInt);
  Hub::GameScript->autocompleting = false;
  const Vec2 centre = At(5, 3).Self().XY();
  for (const auto& sheep : flock.MySheep) {
    const std::size_t index = sheep->Self().SiblingIndex();
    SCOPED_TRACE(fmt::format("sheep {}", index));
    // Children 0 and 2 keep to the left half of the tile, 0 and 1 to the upper half.
    const Vec2 inward = (sheep->Self().XY() - centre) * Vec2(index % 2 == 0 ? -1 : 1, index < 2 ? 1 : -1);
    // The signs turn each sheep's own quarter into the positive one. Sheep 3 belongs to the lower
    // right, so an offset of (0.2, -0.1) becomes (0.2, 0.1). A sheep in the wrong quarter gives a
    // negative number. The bounds are 0.05 and 0.3 with a little slack for rounding.
    EXPECT_THAT(inward.x, testing::AllOf(testing::Ge(0.0499f), testing::Le(0.3001f)));
    EXPECT_THAT(inward.y, testing::AllOf(testing::Ge(0.0499f), testing::Le(0.3001f)));
  }
  // Their next wander keeps them there.
  game->Wait(12);
  for (const auto& sheep : flock.MySheep) EXPECT_EQ(Hub::OnTile(sheep->Self().XY()), At(5, 3).MyInt);
}

TEST_F(LandscapeTest, ForagersBringStorageOnceAndNotAgainWithALoad) {
  // Noted before the flock and the boat exist. Each brings 10, so a load that granted it again
  // would show 20.
  const int wool = Capacity(good::kWool), lobster = Capacity(good::kLobster);
  AddFlock(3, 3);
  AddBoat(5, 3);
  Reload();
  EXPECT_EQ(Capacity(good::kWool), wool + 10);
  EXPECT_EQ(Capacity(good::kLobster), lobster + 10);
  EXPECT_TRUE(Hub::GameScript->BoatList[0]->Buoy->Active());
}

TEST_F(LandscapeTest, JamSavesAMissAndPieDoublesACatch) {
  Boat_script& boat = AddBoat(3, 3);
  struct Case {
    const char* paired;
    int room;
    /// The lobsters landed and the bait spent, on a hit and on a miss.
    std::pair<int, int> hit, miss;
  };
  // Wheat has no effect and shows the plain rule. Jam is spent only on a miss and lands one
  // lobster. Pie is spent on a hit and lands two, but is kept when there is room for just one.
  // With no room nothing is landed or spent.
  const Case cases[] = {{good::kWheat, 5, {1, 0}, {0, 0}},
                        {good::kJam, 5, {1, 0}, {1, 1}},
                        {good::kApplePie, 2, {2, 1}, {0, 0}},
                        {good::kApplePie, 1, {1, 0}, {0, 0}},
                        {good::kJam, 0, {0, 0}, {0, 0}}};
  for (const Case& rule : cases) {
    SCOPED_TRACE(fmt::format("{} with room for {}", rule.paired, rule.room));
    // The two lists belong together by index: the boat's tile is paired with the good beside it.
    Hub::RegencyMenu->PairingListBuilding = {ground::kBoat};
    Hub::RegencyMenu->PairingListGood = {rule.paired};
    std::map<std::pair<int, int>, int> outcomes;
    for (int turn = 0; turn < 450; ++turn) {
      // Stock and bait are set again before every turn, so each of the 450 turns starts with the
      // same room and one bait.
      const int before = Capacity(good::kLobster) - rule.room;
      SetStock(good::kLobster, before);
      SetStock(rule.paired, 1);
      boat.NextTurn();
      // The key is what was landed and what was spent, so 2 lobsters for 1 pie count under {2, 1}.
      ++outcomes[{Stock(good::kLobster) - before, 1 - Stock(rule.paired)}];
    }
    // A lone tile of water gives one catch in nine.
    EXPECT_NEAR(outcomes[rule.hit], rule.hit == rule.miss ? 450 : 50, 25);
    // Rules out any third outcome, such as bait spent without a catch.
    EXPECT_THAT(outcomes, testing::Each(testing::Key(testing::AnyOf(rule.hit, rule.miss))));
  }
}

TEST_F(LandscapeTest, ABoatSailsAfterItsCatchAndLeavesTheBridgeStanding) {
  Lay(4, 3, ground::kBridge);
  Boat_script& boat = AddBoat(3, 3);
  // The only way on is the bridge's tile, so the boat sails from (3, 3) to (4, 3) and then back
  // again.
  for (const int x : {4, 3}) {
    const int before = Stock(good::kLobster);
    while (Stock(good::kLobster) == before) PlayTurn();
    EXPECT_EQ(boat.Self().XY(), At(x, 3).Self().XY());
    // While the boat is under the bridge the tile counts as the boat's, and the bridge has to be
    // restored when it leaves.
    EXPECT_EQ(At(x, 3).GroundString, ground::kBoat);
    EXPECT_TRUE(boat.Buoy->Active());
  }
  EXPECT_EQ(At(4, 3).GroundString, ground::kBridge);
  EXPECT_EQ(At(4, 3).boatBridge, 0);
}

TEST_F(LandscapeTest, ALoadedBoatUnderABridgeKeepsOthersAway) {
  Lay(4, 3, ground::kBridge);
  // The first boat must really be under the bridge, or the second would find the tile free for
  // other reasons.
  ASSERT_TRUE(AddBoat(3, 3).Move());
  AddBoat(4, 4);
  Reload();
  ASSERT_EQ(Hub::GameScript->BoatList.Count(), 2);
  // Move tells whether the boat found a place to go. The bridge beside it is taken, and a load
  // must not forget that.
  EXPECT_FALSE(Hub::GameScript->BoatList[1]->Move());
}

TEST_F(LandscapeTest, TreesCoverWhatStandsBehindThemAndComeToRestWhereTheyGrew) {
  const auto trees = Lay(3, 3, ground::kForest).TilePlusScript->Trees;
  game->Frames(1);
  // The trees stand in rows of three, so tree i + 3 is the one in front of tree i and has the
  // smaller Z.
  for (int i = 0; i < 6; ++i) EXPECT_GT(trees[i]->Self().Child(0).Z(), trees[i + 3]->Self().Child(0).Z());

  const Vec2 root = trees[0]->Self().XY();
  trees[0]->Shake();
  EXPECT_NE(trees[0]->Self().XY(), root);
  // The second shake starts while the first has the tree out of place. It must still end at the
  // root and not where it began.
  trees[0]->ShakeLittle();
  game->Wait(1);
  EXPECT_EQ(trees[0]->Self().XY(), root);
}

}  // namespace
}  // namespace hearthmere
