#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/InfoPanel_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "tests/support/BoardTest.h"

namespace hearthmere {
namespace {

class GameMarkerTest : public BoardTest {
 protected:
  /// A green building lot at the end of a junction, with three buildings on offer.
  Ref<Card_script> SnapLot(Profile profile = {}) {
    StartOnBareBoard(std::move(profile));
    Game_script::LoadedInfo().UnlockedBuildings = {building::kWoodcutter, building::kStonemason,
                                                   building::kMill};
    Lay(3, 4, ground::kRoadJunction);
    SetStock(good::kWood, 30);
    SetStock(good::kStone, 0);
    const Ref<Card_script> lot = Hold(0, ground::kBuildingLot, 3);
    Snap(lot, 2, 4);
    return lot;
  }
  void TapAndWait(std::string_view button) {
    game->Tap(button);
    game->Wait(1);
  }
};

TEST_F(GameMarkerTest, TheCarouselWrapsRoundAndSellsWhatTheStockPaysFor) {
  for (const bool landscape : {false, true}) {
    const Ref<Card_script> lot = SnapLot({.landscape = landscape});
    TapAndWait("BuildMenu");
    TapAndWait("PreviousBuilding");
    EXPECT_EQ(Hub::GameMarkerScript->InfoPanel->MyContentString, building::kMill);
    game->Tap("NextBuilding");
    TapAndWait("NextBuilding");
    EXPECT_EQ(Hub::GameMarkerScript->InfoPanel->MyContentString, building::kStonemason);
    EXPECT_THAT(game->Cramped(), testing::IsEmpty());

    TapAndWait("Cost not Ok");
    EXPECT_FALSE(game->Reach(lot->Self())) << "a slip would lay the bare lot";
    SetStock(good::kStone, 10);
    game->Tap("BuildStonemason");
    EXPECT_EQ(At(2, 4).BuildingString, building::kStonemason);
    EXPECT_FALSE(game->CanTap("NextBuilding"));
  }
}

TEST_F(GameMarkerTest, ASnappedLotIsDraggedOnByItsButton) {
  for (const bool fromCarousel : {false, true}) {
    const Ref<Card_script> lot = SnapLot();
    if (fromCarousel) TapAndWait("BuildMenu");
    game->PressAt(OnScreen(lot->Self()));
    game->MoveTo(OnScreen(At(2, 3).Self()));
    game->Release();
    game->Wait(1);
    EXPECT_EQ(lot->SnappedToInt, At(2, 3).MyInt);
    EXPECT_TRUE(lot->snapped);
    EXPECT_FALSE(Hub::GameMarkerScript->buildingSelectionShown);
    EXPECT_EQ(Camera::Main()->size, Hub::CameraScript->GetDefaultZoomFloat());
    EXPECT_TRUE(game->CanTap("RotateRight"));
  }
}

TEST_F(GameMarkerTest, TheInterfaceCoversNoCardAndNoTurnButtonAtTheScreensEdges) {
  for (const bool landscape : {false, true}) {
    StartOnBareBoard({.landscape = landscape});
    Hub::GameScript->AllBuildings.clear();
    Hub::BoardScript->CreateNew(21, 21);
    game->Frames(1);
    Hub::Tiles[220]->Activate();
    const Ref<Card_script> card = Hold(0, ground::kRoadBend);
    card->Self().SetParent(nullptr);
    const Vec2 screen(Screen::Width(), Screen::Height());
    for (const Vec2& share : {Vec2(0.95f, 0.95f), Vec2(0.95f, 0.75f), Vec2(0.5f, 0.02f), Vec2(0.4f, 0.02f)}) {
      Object& camera = Hub::CameraScript->Self();
      camera.SetXY(camera.XY() - Camera::Main()->ScreenToWorld(screen * share));
      card->SnapToTile(220);
      Hub::GameMarkerScript->InstantOn(true);
      game->Wait(1);
      for (Object* piece : {&card->Self(), &Require("RotateLeft"), &Require("RotateRight")}) {
        for (const char* button : {"InGameMenu_Button", "StarInfo_Button", "MapView_Button", "Deselector"}) {
          EXPECT_GT(glm::distance(piece->XY(), Require(button).XY()), 0.68f)
              << button << " on " << piece->Name();
        }
      }
    }
  }
}

TEST_F(GameMarkerTest, AMarkedTileIsTaggedWithItsName) {
  StartOnBareBoard({.language = "DE"});
  Lay(3, 4, ground::kRoadBend);
  Lay(2, 3, ground::kForest);
  Lay(4, 4, ground::kBuildingLot, 1).SetBuilding(building::kWoodcutter);
  const std::tuple<int, int, const char*> tags[] = {{3, 4, "Straße"}, {2, 3, "Wald"}, {4, 4, "Holzfäller"}};
  for (const auto& [column, row, tag] : tags) {
    At(column, row).Mark();
    game->Wait(1);
    EXPECT_THAT(game->Texts(), testing::Contains(tag));
    EXPECT_EQ(game->CanTap("Disable"), column == 4);
  }
  game->Tap("Deselector");
  EXPECT_FALSE(At(4, 4).marked);
  EXPECT_FALSE(Hub::CardHolderScript->hidden);
}

}  // namespace
}  // namespace hearthmere
