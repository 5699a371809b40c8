/*
 * Lays tiles directly, without cards, and drives their growth, grazing and icons by hand. A tile
 * keeps its kind in GroundString and its picture in a child sprite, and the two may differ for a
 * while: a harvest changes the kind at once, but the picture only when the icons rise. Tests of
 * the picture therefore use Shows and let time pass, while tests of the rules read GroundString
 * and the stock.
 */
#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/IconReleaser_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "tests/support/BoardTest.h"

namespace hearthmere {
namespace {

class TileTest : public BoardTest {
 protected:
  static const SpriteView& Ground(const Tile_script& tile) {
    return tile.Self().Child(Tile_script::kGroundChild).Sprite();
  }
  static bool Shows(const Tile_script& tile, std::string_view texture) {
    // Compares the sprite on screen with the texture's, so it sees a picture that lags behind the
    // tile's kind.
    return Ground(tile).sprite == Hub::GroundTextures[Hub::FindGroundTextureInt(texture)];
  }
  /// A meadow west of the castle, ploughed for a wheat farm north of it.
  static TilePlus_script& PloughField() {
    Lay(2, 2, ground::kBuildingLot, 2).SetBuilding(building::kWheatFarm);
    TilePlus_script& field = *Lay(2, 3, ground::kMeadow).TilePlusScript;
    field.TurnFarmLand(good::kWheat, At(2, 2).MyInt);
    return field;
  }
  static void Grow(TilePlus_script& field, int turns) {
    for (int turn = 0; turn < turns; ++turn) {
      // Emptying the list starts a new turn for the field. GrowOne then runs twice, since a second
      // call in the same turn must not add growth.
      Hub::GameScript->FieldsGrownList.clear();
      field.GrowOne();
      field.GrowOne();
    }
  }
  static int Wheat() { return Hub::InventoryAndStatistics->GetInventoryCount(good::kWheat); }
};

TEST_F(TileTest, RoadsTurnWithTheirTileAndLandscapesStandUpright) {
  StartOnBareBoard({.landscape = true});
  for (const char* kind :
       {ground::kMountain, ground::kMeadow, ground::kCliffs, ground::kField, ground::kWater}) {
    EXPECT_TRUE(Ground(Lay(1, 1, kind, 1)).upright) << kind;
  }
  for (const char* kind : {ground::kRoadBend, ground::kBuildingLot, ground::kMine, ground::kTWell}) {
    const SpriteView& view = Ground(Lay(1, 1, kind, 1));
    EXPECT_FALSE(view.upright) << kind;
    // One clockwise quarter turn takes up, (0, 1), to right, (1, 0).
    EXPECT_EQ(Rotated({0, 1}, view.Self().Rotation()), Vec2(1, 0)) << kind;
  }
  // Relies on the last tile of the loop, still turned once: its own south then points west, to
  // column 0.
  EXPECT_EQ(At(1, 1).TileSouthRotated()->MyInt, At(0, 1).MyInt);
}

TEST_F(TileTest, ABoatCountsACornerOnlyBetweenTwoWaters) {
  StartOnBareBoard();
  const Tile_script& tile = Lay(1, 2, ground::kWater);
  EXPECT_EQ(tile.FishingChanceLobster(), 1);
  Lay(1, 1, ground::kCliffs);
  Lay(2, 1, ground::kWater);
  Lay(1, 3, ground::kPond);
  EXPECT_EQ(tile.FishingChanceLobster(), 2);
  // Unturned, the bridge shows water to the west and east. It raises the count from 2 to 4 in one
  // step: one for the side itself and one for the corner it completes.
  Lay(2, 2, ground::kBridge);
  EXPECT_EQ(tile.FishingChanceLobster(), 4);
  EXPECT_EQ(At(1, 3).FishingChanceLobster(), 0);
}

TEST_F(TileTest, AFieldYieldsEveryFifthTurnAndWaitsForRoom) {
  StartOnBareBoard();
  SetStock(good::kWheat, 0);
  TilePlus_script& field = PloughField();
  Grow(field, 4);
  EXPECT_EQ(At(2, 3).GroundString, "FieldWheat03");
  EXPECT_EQ(Wheat(), 0);
  Grow(field, 1);
  EXPECT_EQ(Wheat(), 1);
  EXPECT_EQ(At(2, 3).GroundString, ground::kField);
  // The kind is bare soil again, but the ripe picture stays until the icons are released.
  EXPECT_TRUE(Shows(At(2, 3), "FieldWheat03"));

  const int capacity = Hub::InventoryAndStatistics->GetStorageMax(good::kWheat);
  SetStock(good::kWheat, capacity);
  // With the storage full, the ripe field neither yields nor starts over, however many turns pass.
  Grow(field, 7);
  EXPECT_EQ(At(2, 3).GroundString, "FieldWheat03");

  // Dung and the double harvest must fill the 7 free places, ending exactly at the capacity.
  SetStock(good::kWheat, capacity - 7);
  field.SuperDungedBoolInt = 1;
  field.doubleHarvest = true;
  Grow(field, 1);
  EXPECT_EQ(Wheat(), capacity);
  Hub::IconReleaser->DoReleaseIcons();
  game->WaitUntil("the soil to show", [] { return Shows(At(2, 3), ground::kField); });
}

TEST_F(TileTest, AHarvestWhoseIconsNeverRoseDoesNotBareTheNextCrop) {
  StartOnBareBoard();
  // Five turns bring a harvest and two more start the next crop, while the icons of that harvest
  // are still unreleased.
  Grow(PloughField(), 7);
  // The late release must not put bare soil over the new crop.
  Hub::IconReleaser->PublicQueue = "HarvestDirect";
  game->Frames(2);
  EXPECT_EQ(At(2, 3).GroundString, "FieldWheat01");
}

TEST_F(TileTest, GrassIsBackAfterFourTurnsUnlessItWasPloughed) {
  StartOnBareBoard();
  for (const bool ploughed : {false, true}) {
    TilePlus_script& meadow = *Lay(2, 3, ground::kMeadow).TilePlusScript;
    meadow.BeGrazed();
    for (int turn = 0; turn < 3; ++turn) meadow.NextTurn();
    game->Wait(1);
    EXPECT_TRUE(Shows(At(2, 3), "Grazed Meadow"));
    meadow.NextTurn();
    // The fourth turn has just begun to bring the grass back. Ploughing at that moment must win,
    // or the meadow would reappear over the soil.
    if (ploughed) meadow.TurnFarmLand(good::kPotato, 0);
    game->Wait(1);
    EXPECT_TRUE(Shows(At(2, 3), ploughed ? ground::kField : ground::kMeadow));
  }
}

TEST_F(TileTest, QueuedIconsRiseOneAfterTheOther) {
  StartOnBareBoard();
  const Object& risen = Hub::BoardGO->Child(Board_script::kIconLayer);
  At(3, 3).ReleaseFreeInventoryIcon(good::kWood, 2);
  At(3, 3).ReleaseFreeInventoryIcon(good::kStone, -12);
  // At 0.7 seconds only the first icon has risen; the second follows within the next 0.3.
  game->Wait(0.7f);
  EXPECT_THAT(game->Texts(), testing::Contains("+2"));
  EXPECT_EQ(risen.ChildCount(), 1);
  game->Wait(0.3f);
  EXPECT_THAT(game->Texts(), testing::Contains("-12"));
  game->Wait(3);
  EXPECT_EQ(risen.ChildCount(), 0);
}

TEST_F(TileTest, OnlyAQuickSecondTapFollowsTheVillager) {
  StartOnBareBoard();
  game->Wait(1.5f);
  game->TapTile(3, 3);
  game->Wait(0.5f);
  // Half a second is too long for a pair, so this tap counts as a new first one, and the tap right
  // after it completes the pair.
  game->TapTile(3, 3);
  EXPECT_FALSE(Hub::CameraScript->followingWorker);
  game->TapTile(3, 3);
  EXPECT_TRUE(Hub::CameraScript->followingWorker);
  EXPECT_EQ(Hub::MarkedObject->Name(), "King");
  game->Tap("Deselector");
  EXPECT_FALSE(Hub::CameraScript->followingWorker);
  EXPECT_FALSE(Hub::CardHolderScript->hidden);
}

}  // namespace
}  // namespace hearthmere
