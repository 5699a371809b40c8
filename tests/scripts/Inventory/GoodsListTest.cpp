// The goods list at the top left: its four categories, a building's costs and the chest's prices.
#include "platform/scene/Engine.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/FaithPointsPanel_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Interface/UpDownIndicator_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Inventory/InventoryPlate_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "tests/support/EconomyTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using testing::IsEmpty;

// The order matters: it matches the menu's ButtonsList and the array of lists in the category
// test, so index 0 is construction and index 2 is food.
constexpr std::array kButtons{"GoodsConstruction", "GoodsAdvanced", "GoodsFood", "GoodsTools"};

class GoodsListTest : public EconomyTest {
 protected:
  static InventoryMenu_script& Menu() { return *Hub::InventoryMenuScript; }

  /// A level with its target bar, and a church for the faith counter beside the list.
  void BeginLevel(Profile profile = {}) {
    // The profile is moved from here, so it must not be read further down.
    Launch(std::move(profile));
    EnterLevel(1);
    Hub::GameScript->nPCsEnabled = false;
    Build(1, 1, building::kChurch);
    SetStock({{"Faith", 40}, {"Wood", 30}});
    // The counter is loaded after the stock is set, so that it shows the 40 faith.
    Hub::FaithPointsPanel->LoadScore();
    CloseScrolls();
  }
  /// The church's scroll comes after its button has blinked.
  void CloseScrolls() {
    game->Wait(4);
    while (Hub::ScrollsManager->InfoScroll->shown) game->Tap("09 Close_Button");
  }
  // The second of waiting lets the list finish its layout before a test measures or reads it.
  void TapAndWait(std::string_view button) {
    game->Tap(button);
    game->Wait(1);
  }

  // The names come in the order of the plates, so comparing them with a category's list checks the
  // order as well.
  static List<std::string> Listed() {
    List<std::string> goods;
    for (const auto& plate : Menu().PlateList) goods.push_back(plate->MyIconString);
    return goods;
  }
  /// Which of the four buttons are lit.
  static List<bool> Lit() {
    List<bool> lit;
    // Lit means an alpha of exactly 1, so a button that is still fading counts as unlit.
    for (const auto& button : Menu().ButtonsList) lit.push_back(button->color.a == 1);
    return lit;
  }

  // Takes a box in the object's own space through its world transform and then the camera's, so
  // the result is in the units of Screen::Width() and Screen::Height() and boxes of different
  // objects can be compared.
  static Rect OnScreen(const Object& object, const Rect& extent) {
    return (Camera::Main()->ToScreen() * object.World()).Around(extent);
  }
  /// What the player must see or press: every button in reach but the board's tiles, and the counters.
  List<Rect> Interface() const {
    List<Rect> boxes;
    for (const Ref<Collider>& collider : game->engine().scene.colliders) {
      Object& object = collider->Self();
      const Ref<Tile_script> tile = object.Get<Tile_script>();
      // Cards are tiles with isCard set and do count. The "Goods" buttons are left out because
      // GoodsList() holds them, and they would otherwise overlap themselves.
      if ((tile && !tile->isCard) || object.Name().starts_with("Goods") || !game->Reach(object)) continue;
      boxes.push_back(OnScreen(object, collider->Extent()));
    }
    // The faith counter is added from its sprite, because the loop gathers only colliders that can
    // be reached.
    const Object& faith = Hub::FaithPointsPanel->Self();
    boxes.push_back(OnScreen(faith, faith.Sprite().Extent()));
    return boxes;
  }
  /// The list's plates and the category buttons in view.
  static List<Rect> GoodsList() {
    List<Rect> boxes;
    for (const auto& plate : Menu().PlateList)
      boxes.push_back(OnScreen(plate->Self(), plate->Self().Sprite().Extent()));
    for (Object* button : Hub::CameraScript->CastleButtonHolder->Children()) {
      // Buttons with a Z below the camera's are put away and take up no room on the screen.
      if (button->Z() < depth::kCamera) continue;
      boxes.push_back(OnScreen(*button, button->Sprite().Extent()));
    }
    return boxes;
  }
};

TEST_F(GoodsListTest, EachCategoryLightsItsButtonAndKeepsClearOfTheInterface) {
  // Each language gets one portrait and one landscape screen, and each of the three sizes is tried
  // both ways up.
  const Profile screens[]{{.language = "EN"},
                          {.landscape = true, .language = "DE"},
                          {.language = "KO", .width = 1080, .height = 2400},
                          {.landscape = true, .language = "EN", .width = 1080, .height = 2400},
                          {.language = "DE", .width = 1536, .height = 2048},
                          {.landscape = true, .language = "KO", .width = 1536, .height = 2048}};
  for (const Profile& screen : screens) {
    SCOPED_TRACE(
        fmt::format("{} {}x{} landscape {}", screen.language, screen.width, screen.height, screen.landscape));
    BeginLevel(screen);
    // Taken after BeginLevel, which launches the game anew for every screen, so the pointers
    // belong to the menu in use.
    const std::array lists{&Menu().ConstructionList, &Menu().AdvancedList, &Menu().FoodList,
                           &Menu().ToolsList};
    EXPECT_THAT(Lit(), testing::Each(false));
    for (int category = 0; category < std::ssize(kButtons); ++category) {
      SCOPED_TRACE(kButtons[category]);
      TapAndWait(kButtons[category]);
      EXPECT_EQ(Listed(), *lists[category]);
      // The whole row is compared, so a button of the previous category that stays lit fails the
      // test too.
      List<bool> lit(kButtons.size(), false);
      lit[category] = true;
      EXPECT_EQ(Lit(), lit);
      // The gain and its trend stand on their good's pill, not loose on the board.
      for (const auto& plate : Menu().PlateList) {
        const Rect pill = OnScreen(plate->Self(), plate->Self().Sprite().Extent());
        const Object& gain = plate->GainText->Self();
        // The trend sign is measured as a unit square around its origin, whichever sign is
        // showing, or none.
        const Rect shown[] = {OnScreen(gain, gain.Text().Layout().extent),
                              OnScreen(plate->UpDownIndicator->Self(), Rect({-0.5f, -0.5f}, {0.5f, 0.5f}))};
        for (const Rect& part : shown) {
          // A rectangle lies inside another when both its min and max corners do, so two points
          // are enough.
          EXPECT_TRUE(pill.Contains(part.min) && pill.Contains(part.max)) << plate->MyIconString;
        }
      }
      for (const Rect& goods : GoodsList()) {
        EXPECT_TRUE(Rect({0, 0}, {Screen::Width(), Screen::Height()}).Contains(goods.min));
        EXPECT_TRUE(Rect({0, 0}, {Screen::Width(), Screen::Height()}).Contains(goods.max));
        for (const Rect& piece : Interface()) EXPECT_FALSE(goods.Overlaps(piece));
      }
    }
    // The last category is still open here. A second tap on its button closes the list and puts
    // out its light.
    TapAndWait(kButtons.back());
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_THAT(Lit(), testing::Each(false));
  }
}

TEST_F(GoodsListTest, GoodsThatNothingMakesShowTheirOwnPicturesAndNoStock) {
  BeginLevel();
  SetStock({{"Wood", 30}});
  TapAndWait("GoodsTools");
  // Wood is the one good in stock, so a plate that fell back on wood's entry would show its
  // picture, or a count instead of the dash.
  const Sprite* wood = Hub::IconsResources[Hub::FindIconInt(good::kWood)];
  for (const auto& plate : Menu().PlateList) {
    EXPECT_NE(plate->IconSprite->sprite, wood) << plate->MyIconString;
    EXPECT_EQ(plate->CountText->text, "-") << plate->MyIconString;
  }
}

TEST_F(GoodsListTest, TheChosenCategoryComesBackAfterABuildingChoiceAndTheChest) {
  // Food is chosen first in both orientations. The list must find its way back to it from two
  // different interruptions.
  for (const bool landscape : {false, true}) {
    BeginLevel({.landscape = landscape});
    TapAndWait("GoodsFood");

    Hold(ground::kBuildingLot);
    game->Frames(1);
    // Snaps the held lot onto the first place that will take it, which brings up the choice of
    // buildings.
    SnapCard(*game, Placements(*Hub::CardHolderScript->AllCards[0]).front());
    TapAndWait("BuildMenu");
    // "Custom" marks a list that only stands in for the chosen category. The category is
    // remembered apart from it, for the way back.
    EXPECT_EQ(Menu().Status, "Custom");
    for (const char* button : kButtons) EXPECT_FALSE(game->CanTap(button)) << "the marker's place";
    TapAndWait("Deselector");
    EXPECT_EQ(Listed(), Menu().FoodList);
    // Index 2 is "GoodsFood" in kButtons.
    EXPECT_TRUE(Lit()[2]);

    TapAndWait("TreasuryButton");
    // The chest may bring a scroll that would catch the next tap. With none shown this only waits.
    CloseScrolls();
    EXPECT_EQ(Listed(), Menu().TreasuryList);
    for (const char* button : kButtons) EXPECT_FALSE(game->CanTap(button)) << "the chest's place";
    // The button that opened the chest also closes it, and the food list returns without a tap on
    // its own button.
    TapAndWait("TreasuryButton");
    EXPECT_EQ(Listed(), Menu().FoodList);
    EXPECT_TRUE(Lit()[2]);
  }
}

TEST_F(GoodsListTest, AChosenListMakesWayForAMarkedTileAndComesBackAfter) {
  for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    BeginLevel({.landscape = landscape});
    TapAndWait("GoodsConstruction");
    // The church stands in the board's top corner, where the list is.
    game->TapTile(1, 1);
    game->Wait(1);
    // Stops here if the tap marked another tile or none, as the boxes below are taken from the
    // marked tile.
    ASSERT_EQ(Hub::MarkedTile->MyInt, Hub::GetTileInt(1, 1));
    const Object& tag = Hub::NameTag->Child(0);
    const Rect marked[] = {OnScreen(tag, tag.Sprite().Extent()),
                           OnScreen(Hub::MarkedTile->Self(), Hub::MarkedTile->Self().Box().Extent())};
    for (const auto& plate : Menu().PlateList) {
      // A plate may make way by moving aside or by going behind the camera. One that is put away
      // covers nothing.
      if (plate->Self().Z() < depth::kCamera) continue;
      const Rect shown = OnScreen(plate->Self(), plate->Self().Sprite().Extent());
      for (const Rect& piece : marked) EXPECT_FALSE(shown.Overlaps(piece)) << plate->MyIconString;
    }
    TapAndWait("Deselector");
    EXPECT_EQ(Listed(), Menu().ConstructionList);
    EXPECT_TRUE(Lit()[0]);
    // Listed() reads names only and would not notice plates that were still put away, so their
    // depth is checked as well.
    for (const auto& plate : Menu().PlateList) EXPECT_GT(plate->Self().Z(), depth::kCamera);
  }
}

}  // namespace
}  // namespace hearthmere
