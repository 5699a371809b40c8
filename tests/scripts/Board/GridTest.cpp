/*
 * Checks how the board builds its grid, turns points into tiles and depths, and comes back from
 * storage. Tests reach the board through the globals of Hub and read single tiles by column and
 * row. In the two tests that save a board, the tiles compared afterwards have passed through the
 * stored text, so these tests pin its format as well as the layout.
 */
#include "scripts/Board/Board_script.h"
#include "scripts/Game_script.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "tests/support/BoardTest.h"

namespace hearthmere {
namespace {

using GridTest = BoardTest;

TEST_F(GridTest, IsCentredInsideItsRingAndBuiltOnceAFrame) {
  Launch();
  Board_script& board = *Hub::BoardScript;
  board.CreateNew(5, 5);
  // The second call comes before a frame has run, and nothing of the 5 by 5 grid may remain: the
  // layer must hold 7 * 9 = 63 tiles.
  board.CreateNew(7, 9);
  game->Frames(1);
  EXPECT_EQ(Hub::BoardGO->ChildCount(), 6);
  EXPECT_EQ(Hub::BoardGO->Child(Board_script::kTileLayer).ChildCount(), 63);
  // The outermost tiles form a ring that is not played on, which leaves (7 - 2) * (9 - 2) = 35
  // turns.
  EXPECT_EQ(board.TurnsLeft(), 35);
  EXPECT_EQ(board.MapSizeString(), "7x5");
  EXPECT_EQ(At(6, 0).Self().Child(0).Sprite().sprite->name, "TopRight");
  // The grid is centred on the origin, so x -2.4 falls in column 1 and y 3.4 in row 1, and 1 * 7 +
  // 1 = 8.
  EXPECT_EQ(Hub::OnTile({-2.4f, 3.4f}), 8);
  EXPECT_EQ(Hub::OnTile({4, 0}), -1);
  // This point lies on the grid, but in the ring's column 6, which counts as off the board just
  // like a point outside.
  EXPECT_EQ(Hub::OnTile({3, 0}), -1);
  // Row 6 is two rows from the last row, 8, which is nearer than either side.
  EXPECT_EQ(board.DistanceFromTileToEndOfMap(At(3, 6).MyInt), 2);
  EXPECT_EQ(board.RandomFreeTileInt(), -1);
}

TEST_F(GridTest, WhatIsLowerOnTheScreenIsNearer) {
  for (const bool landscape : {false, true}) {
    Launch({.landscape = landscape});
    // Taken from the global up vector, so the same depths are expected in both orientations.
    const Vec2 bottomEdge = -Hub::GlobalVectorUp * 6.0f;
    EXPECT_NEAR(Hub::NewYToZ(bottomEdge, "Worker"), -50, 0.01);
    EXPECT_NEAR(Hub::NewYToZ(-bottomEdge, "Worker"), -10, 0.01);
    EXPECT_NEAR(Hub::NewYToZ(-bottomEdge, "MillWings"), -65, 0.01);
  }
}

TEST_F(GridTest, ComesBackFromTheStoreWithBonusRoadsAndABoatUnderItsBridge) {
  StartOnBareBoard();
  Lay(3, 4, ground::kBridge).boatBridge = 1;
  At(3, 4).GroundString = ground::kBoat;
  Lay(2, 3, ground::kMeadow).TilePlusScript->BeGrazed();
  LayBonus(1, 1, ground::kGrainSilo, 3);
  Hub::BoardScript->Save("Test");
  const int freeTiles = Hub::BoardScript->FreeTiles();

  Hub::GameScript->AllBuildings.clear();
  // The prefix picks the slot that Save wrote above. Loading uses it up, so it must be empty again
  // a few frames later.
  Hub::LoadPrefix = "Test";
  Hub::BoardScript->Load();
  game->Frames(4);
  EXPECT_EQ(Hub::LoadPrefix, "");
  EXPECT_EQ(Hub::BoardScript->FreeTiles(), freeTiles);
  EXPECT_EQ(Hub::BoardScript->OpenRoadEnds(), 2);
  EXPECT_EQ(At(1, 1).BorderEastString, edge::kRoadBonus);
  EXPECT_EQ(At(3, 4).BorderSouthString, edge::kRoad);
  EXPECT_EQ(At(3, 4).boatBridge, 1);
  EXPECT_EQ(Hub::GameScript->BoatList.Count(), 1);
  EXPECT_EQ(At(2, 3).TilePlusScript->RegrowthInt, 0);
  EXPECT_EQ(At(3, 3).MyWorker->Name(), "King");
}

TEST_F(GridTest, TheLastMapReturnsBehindTheMainMenu) {
  StartOnBareBoard({.onDisk = true});
  Lay(3, 4, ground::kRoadBend, 3);
  Lay(2, 3, ground::kMeadow, 1).TilePlusScript->BeGrazed();
  Lay(4, 3, ground::kShepherd);
  Lay(2, 4, ground::kWell);
  Lay(1, 4, ground::kBuildingLot, 3).SetBuilding(building::kMill);
  Hub::BoardScript->SaveMainMenuMapString();

  Launch({.onDisk = true});
  // The menu's map is larger, and the saved one sits two columns and two rows further in: the bend
  // laid at (3, 4) is found at (5, 6). The number after the last sign is the rotation. Cells
  // beyond the saved map, such as (1, 1), become forest.
  const std::tuple<int, int, const char*> cells[] = {
      {5, 5, "Building LotCastle>0"}, {5, 6, "Road (Bend)>3"},      {4, 5, "Meadow->1"},
      {6, 5, "Shepherd>0"},           {3, 6, "Building LotMill>3"}, {1, 1, "Forest>0"}};
  for (const auto& [column, row, code] : cells) EXPECT_EQ(Board_script::TileString(At(column, row)), code);
  EXPECT_EQ(At(4, 6).BuildingString, building::kWell);
  EXPECT_FALSE(At(5, 5).Self().Box().enabled);
}

TEST_F(GridTest, ADamagedMenuMapStillLeadsToTheMainMenu) {
  Launch({.prepare = [](Store& store) {
    // Of the five pieces between the stars only the fourth can be read. An unknown ground, an
    // empty one, rotation 9 and a text cut short each give forest, as does column 10, for which
    // there is no piece.
    store.SetString("MainMenuMapString", "Lava>1*>*Water->9*Water->0*Mea");
  }});
  for (const int column : {1, 2, 3, 5, 10}) EXPECT_EQ(At(column, 1).GroundString, ground::kForest);
  EXPECT_EQ(At(4, 1).GroundString, ground::kWater);
}

}  // namespace
}  // namespace hearthmere
