/*
 * Plays through what appears around a marked tile or a snapped card: the building carousel, the
 * turn buttons, the name tag and the buttons to rest a building or follow its villager. Input goes
 * through the driven game as taps, drags and keys, followed by a wait where something has to move
 * into place. The outcome is then read from the tiles, the Hub pointers and what can be tapped or
 * read on screen. Layout checks are repeated in portrait and landscape, since the pieces lie
 * differently in each.
 */
#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Depths.h"
#include "scripts/Economy/InfoPanel_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "tests/support/BoardTest.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

class GameMarkerTest : public BoardTest {
 protected:
  /// A green building lot at the end of a junction, with three buildings on offer.
  Ref<Card_script> SnapLot(Profile profile = {}) {
    // Has to come first, because the unlocked buildings, the goods and the tiles below belong to
    // the board it starts.
    StartOnBareBoard(std::move(profile));
    Game_script::LoadedInfo().UnlockedBuildings = {building::kWoodcutter, building::kStonemason,
                                                   building::kMill};
    Lay(3, 4, ground::kRoadJunction);
    SetStock(good::kWood, 30);
    // Without stone the stonemason cannot be paid for, which gives the carousel test an offer it
    // must refuse.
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
    // The carousel opens on the woodcutter, the first of three, so one step back wraps round to
    // the mill. Two steps forward then pass the woodcutter again and reach the stonemason.
    TapAndWait("PreviousBuilding");
    EXPECT_EQ(Hub::GameMarkerScript->InfoPanel->MyContentString, building::kMill);
    // Tapped without a wait, so the second tap comes while the first step may still be moving, and
    // both have to count.
    game->Tap("NextBuilding");
    TapAndWait("NextBuilding");
    EXPECT_EQ(Hub::GameMarkerScript->InfoPanel->MyContentString, building::kStonemason);
    EXPECT_THAT(game->Cramped(), testing::IsEmpty());

    // With no stone in stock this button stands in place of the one that builds. Tapping it must
    // neither build nor let the tap through to the lot beneath.
    TapAndWait("Cost not Ok");
    EXPECT_FALSE(game->Reach(lot->Self())) << "a slip would lay the bare lot";
    SetStock(good::kStone, 10);
    game->Tap("BuildStonemason");
    EXPECT_EQ(At(2, 4).BuildingString, building::kStonemason);
    // Once the building stands, the carousel has to be gone.
    EXPECT_FALSE(game->CanTap("NextBuilding"));
  }
}

TEST_F(GameMarkerTest, ASnappedLotIsDraggedOnByItsButton) {
  for (const bool fromCarousel : {false, true}) {
    const Ref<Card_script> lot = SnapLot();
    // The lot must be draggable both with the carousel open and without it. With it open, the drag
    // also has to close the carousel and bring the zoom back.
    if (fromCarousel) TapAndWait("BuildMenu");
    game->PressAt(OnScreen(lot->Self()));
    game->MoveTo(OnScreen(At(2, 3).Self()));
    game->Release();
    game->Wait(1);
    // The lot moves one row up from (2, 4) and stays snapped, so the drag neither drops it nor
    // returns it to the hand.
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
    // The middle of the new board: 21 by 21 makes 441 tiles, and column 10 of row 10 is 10 * 21 +
    // 10 = 220.
    Hub::Tiles[220]->Activate();
    const Ref<Card_script> card = Hold(0, ground::kRoadBend);
    card->Self().SetParent(nullptr);
    const Vec2 screen(Screen::Width(), Screen::Height());
    // Places as shares of the screen's width and height, so the same four serve both orientations:
    // two near one side and two close to an edge.
    for (const Vec2& share : {Vec2(0.95f, 0.95f), Vec2(0.95f, 0.75f), Vec2(0.5f, 0.02f), Vec2(0.4f, 0.02f)}) {
      Object& camera = Hub::CameraScript->Self();
      // Takes the point seen at this share of the screen from the camera's own place. What remains
      // is the offset reversed, which brings the world's origin to that spot on the screen.
      camera.SetXY(camera.XY() - Camera::Main()->ScreenToWorld(screen * share));
      card->SnapToTile(220);
      Hub::GameMarkerScript->InstantOn(true);
      game->Wait(1);
      for (Object* piece : {&card->Self(), &Require("RotateLeft"), &Require("RotateRight")}) {
        for (const char* button : {"InGameMenu_Button", "StarInfo_Button", "MapView_Button", "Deselector"}) {
          // Measures in world units from one piece's position to the other's, so the limit does
          // not depend on the screen's resolution.
          EXPECT_GT(glm::distance(piece->XY(), Require(button).XY()), 0.68f)
              << button << " on " << piece->Name();
        }
      }
    }
  }
}

// A points level has its points button and counters at the top of the screen and the goods categories at
// the top left; a card snapped on the tile nearest each of them still shows both turn buttons free.
TEST_F(GameMarkerTest, NoPieceOfTheInterfaceCoversTheTurnButtonsOfACardOnAPointsLevel) {
  // Three screen sizes, two orientations and two buttons make twelve launches, each with a game of
  // its own.
  for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1080, 2400}, std::pair{1536, 2048}}) {
    for (const bool landscape : {false, true}) {
      for (const char* near : {"PointsOverview_Button", "GoodsConstruction"}) {
        SCOPED_TRACE(
            fmt::format("{}x{} {} near {}", width, height, landscape ? "landscape" : "portrait", near));
        Launch({.landscape = landscape, .width = width, .height = height});
        EnterLevel(17);
        const Vec2 button = OnScreen(Require(near));
        Tile_script* nearest = nullptr;
        for (const Ref<Tile_script>& tile : Hub::Tiles) {
          // Tiles that are already set or lie at the end of the map are passed over, as no card
          // can be snapped there.
          if (tile->Content == state::kSet || tile->Content == state::kEndOfMap) continue;
          // Distances are taken on the screen, because the button and the tiles need not share a
          // place in the world. On a tie the tile found first is kept.
          if (!nearest || glm::distance(OnScreen(tile->Self()), button) <
                              glm::distance(OnScreen(nearest->Self()), button)) {
            nearest = tile.Get();
          }
        }
        ASSERT_NE(nearest, nullptr);
        nearest->Activate();
        const Ref<Card_script> card = Hold(0, ground::kRoadBend);
        SnapCard(*game, {.card = card, .tile = nearest->MyInt, .rotation = card->RotationInt});
        // While the camera is still moving, the turn buttons have not reached the place where they
        // must be free.
        game->WaitUntil("the camera to stand", [] { return !Hub::CameraScript->focusing; });
        for (const char* turn : {"RotateLeft", "RotateRight"}) {
          EXPECT_TRUE(game->Reach(Require(turn))) << turn << ": " << game->OutOfReach(Require(turn));
        }
      }
    }
  }
}

TEST_F(GameMarkerTest, ATappedTileIsTaggedWithItsNameInThePlayersLanguage) {
  const struct {
    const char* language;
    std::string road, forest, woodcutter;
  } languages[]{{"EN", "Road", "Forest", "Woodcutter"}, {"DE", "Straße", "Wald", "Holzfäller"}, {"KO"}};
  // Korean names only its language, so its other texts are empty and the comparison below is
  // skipped for them. Such a tag still has to show some text.
  for (const auto& [language, road, forest, woodcutter] : languages) {
    SCOPED_TRACE(language);
    for (const bool landscape : {false, true}) {
      StartOnBareBoard({.landscape = landscape, .language = language});
      Lay(3, 4, ground::kRoadBend);
      Lay(2, 3, ground::kForest);
      Lay(4, 4, ground::kBuildingLot, 1).SetBuilding(building::kWoodcutter);
      Lay(4, 3, ground::kBuildingLot);
      game->Wait(2);
      // Column, row, the expected name, and whether the building there can be put to rest.
      const std::tuple<int, int, std::string, bool> tags[] = {
          {3, 4, road, false}, {2, 3, forest, false}, {4, 4, woodcutter, true}, {3, 3, "", false}};
      List<std::string> shown;
      for (const auto& [column, row, tag, rests] : tags) {
        game->TapTile(column, row);
        game->Wait(1);
        ASSERT_TRUE(At(column, row).marked);
        EXPECT_TRUE(Hub::CardHolderScript->hidden);
        EXPECT_EQ(game->CanTap("Disable"), rests) << column << ", " << row;
        // The magnifying glass is offered for the working building and also for the castle at (3,
        // 3), which cannot rest.
        EXPECT_EQ(game->CanTap("MagnifyingGlass"), rests || (column == 3 && row == 3))
            << column << ", " << row;
        const std::string text = Hub::NameTagText->text;
        if (!tag.empty()) {
          EXPECT_EQ(text, tag);
        }
        // Catches a missing name and one that begins with an underscore, which also covers tiles
        // without an expected text.
        EXPECT_FALSE(text.empty() || text.starts_with("_")) << text;
        EXPECT_THAT(game->Texts(), testing::Contains(text));
        EXPECT_THAT(game->Cramped(), testing::IsEmpty());
        shown.push_back(text);
      }
      // An empty lot has nothing to tell, and puts the marker away.
      game->TapTile(4, 3);
      game->Wait(1);
      EXPECT_FALSE(At(3, 3).marked);
      EXPECT_FALSE(At(4, 3).marked);
      EXPECT_EQ(Hub::GameMarkerScript->Self().Z(), depth::kHidden);
      EXPECT_FALSE(Hub::CardHolderScript->hidden);
      if (std::string(language) == "KO") {
        // The first entry is the road, the first tile tapped. For Korean it is only checked that
        // the English word is not shown.
        EXPECT_NE(shown[0], "Road");
      }
    }
  }
}

TEST_F(GameMarkerTest, OnlyABuildingThatWorksOrHousesAVillagerCanRest) {
  StartOnBareBoard();
  Lay(3, 4, ground::kRoadStraight);
  // One building that can rest, and two kinds of store that can be marked and named but must not
  // offer the button.
  const std::tuple<int, int, const char*, bool> buildings[] = {{4, 4, building::kWoodcutter, true},
                                                               {2, 4, building::kStorehouse, false},
                                                               {4, 3, building::kWheatSilo, false}};
  for (const auto& [column, row, name, rests] : buildings)
    Lay(column, row, ground::kBuildingLot, 1).SetBuilding(name);
  game->Wait(2);
  for (const auto& [column, row, name, rests] : buildings) {
    SCOPED_TRACE(name);
    game->TapTile(column, row);
    game->Wait(1);
    ASSERT_TRUE(At(column, row).marked);
    EXPECT_FALSE(Hub::NameTagText->text.empty());
    EXPECT_EQ(game->CanTap("Disable"), rests);
  }
}

TEST_F(GameMarkerTest, EveryWayOffTheBoardClearsTheMarker) {
  StartOnBareBoard();
  Lay(3, 4, ground::kRoadStraight);
  Lay(4, 4, ground::kBuildingLot, 1).SetBuilding(building::kWoodcutter);
  const Ref<Card_script> card = Hold(0, ground::kRoadStraight);
  game->Wait(2);
  // A tap beside an open menu marks nothing.
  game->Tap("CastleButtonInv");
  game->Wait(1);
  ASSERT_NE(Hub::MenuScript->OpenMenuString, "");
  // The tile below the menu's scroll, where it is in sight.
  Object& camera = Hub::CameraScript->Self();
  // Puts the camera above the building by 0.64 of its size, so the building shows that far below
  // the middle of the screen, clear of the open menu.
  camera.SetXY(At(4, 4).Self().XY() + Hub::GlobalVectorUp * (Camera::Main()->size * 0.64f));
  game->Frames(2);
  // Gives a point where the tile itself can be touched, or nothing when it is covered. Without the
  // assertion that follows, the tap might land on the menu and prove nothing.
  const std::optional<Vec2> beside = game->Reach(At(4, 4).Self());
  ASSERT_TRUE(beside);
  game->TapAt(*beside);
  game->Wait(1);
  EXPECT_FALSE(At(4, 4).marked);
  while (!Hub::MenuScript->OpenMenuString.empty()) game->Key("Escape");
  game->Wait(1);
  // The hand makes way for the marker's buttons once the marker has blinked, so a held card is
  // dragged in that moment.
  const struct {
    const char* way;
    // Set for the drag, which has to start before the hand is hidden. The other ways wait until
    // the marker's buttons are out.
    bool atOnce;
    std::function<void()> clear;
  } ways[]{
      {"a tap on free land", false, [&] { game->TapTile(2, 4); }},
      {"the deselector", false, [&] { game->Tap("Deselector"); }},
      {"Escape", false, [&] { game->Key("Escape"); }},
      {"a dragged card", true, [&] { game->Drag(3, 5, card->Self()); }},
  };
  for (const auto& [way, atOnce, clear] : ways) {
    SCOPED_TRACE(way);
    // Marks the building anew for each way, since the one before has just cleared it.
    game->TapTile(4, 4);
    ASSERT_TRUE(At(4, 4).marked);
    if (!atOnce) {
      game->Wait(1);
      ASSERT_TRUE(game->CanTap("Disable"));
    }
    clear();
    game->Wait(1);
    EXPECT_FALSE(At(4, 4).marked);
    // The shared pointer has to let go of the tile as well as the tile's own flag, or later code
    // would still take it for marked.
    EXPECT_NE(Hub::MarkedTile, &At(4, 4));
    EXPECT_FALSE(game->CanTap("Disable"));
    EXPECT_FALSE(game->CanTap("MagnifyingGlass"));
    EXPECT_EQ(Hub::MenuScript->OpenMenuString, "") << "Escape only puts the marker away";
  }
  // Only the drag lays the card. It is the last of the ways, so the card is still in the hand for
  // the others.
  EXPECT_TRUE(card->snapped);
}

TEST_F(GameMarkerTest, TheMagnifyingGlassFollowsTheVillagerAsADoubleTapDoes) {
  for (const bool byGlass : {false, true}) {
    StartOnBareBoard();
    Lay(3, 4, ground::kRoadStraight);
    Lay(4, 4, ground::kBuildingLot, 1).SetBuilding(building::kStonemason);
    // The villager exists only after a while, and until then there is nobody to follow.
    game->WaitUntil("the stonemason to be home", [&] { return At(4, 4).MyWorker != nullptr; });
    game->TapTile(4, 4);
    if (byGlass) {
      game->Wait(1);
      game->Tap("MagnifyingGlass");
    } else {
      // Comes straight after the first tap with no wait between them, which makes the two a double
      // tap. The other way waits, because the glass appears only once the tile is marked.
      game->TapTile(4, 4);
    }
    game->Wait(1);
    EXPECT_TRUE(Hub::CameraScript->followingWorker);
    EXPECT_EQ(Hub::MarkedObjectIsType, "Worker");
    // The mark has passed from the tile to the villager, so the tile must give up its own mark and
    // its buttons.
    EXPECT_EQ(Hub::MarkedObject, At(4, 4).MyWorker);
    EXPECT_FALSE(At(4, 4).marked);
    EXPECT_FALSE(game->CanTap("Disable"));
  }
}

}  // namespace
}  // namespace hearthmere
