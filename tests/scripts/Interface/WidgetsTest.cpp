// Fill bars, rising icons, trend signs, the arrow and the backdrop's cross-fade.
#include "scripts/Game_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/ProgressBar_script.h"
#include "scripts/Interface/UpAndDissolve_script.h"
#include "scripts/Interface/UpDownIndicator_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Inventory/InventoryPlate_script.h"
#include "scripts/Levels/Level_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

using WidgetsTest = GameTest;

// WidthMax is the width at a factor of 1. A good with a storage of 0 must give a scale of 0, since
// the share in store cannot be worked out by dividing by that storage.
TEST_F(WidgetsTest, AGoodsBarGrowsFromItsLeftEdgeAndIsEmptyWithoutCapacity) {
  Launch();
  Object& fill = NewObject("Fill");
  ProgressBar_script& bar = fill.Add<ProgressBar_script>();
  bar.WidthMax = 2;
  bar.MyInventoryPlate = fill.Add<InventoryPlate_script>();
  bar.MyInventoryPlate->MyIconString = good::kWood;
  Hub::InventoryAndStatistics->ClearEverything();
  ASSERT_EQ(Hub::InventoryAndStatistics->GetStorageMax(good::kWood), 0);
  bar.RefreshInventory();
  EXPECT_EQ(fill.LocalScale().x, 0);

  // A factor of 0.25 gives 0.25 * 2 = 0.5, and 1.5 is held at the full width of 2.
  for (const auto& [factor, width] : {std::pair{0.25f, 0.5f}, {1.5f, 2}}) {
    bar.SetPercentInstant(factor);
    EXPECT_EQ(fill.LocalScale().x, width);
    // The centre shifts with the width to keep the left edge at -1: it is -0.75 for a width of 0.5
    // and 0 for a width of 2.
    EXPECT_EQ(fill.XY().x - width / 2, -1);
  }
}

TEST_F(WidgetsTest, AnIconRisesUpTheTurnedScreenAndGoes) {
  Launch({.landscape = true});
  const Ref<Object> icon = NewObject("Icon");
  icon->Add<UpAndDissolve_script>();
  game->Wait(2);
  // In landscape the icon's way up is towards negative x, so y must stay where it was.
  EXPECT_NEAR(icon->XY().x, -1.2f, 0.03f);
  EXPECT_NEAR(icon->XY().y, 0, 1e-4);
  game->Wait(0.5f);
  // The Ref turns false once the object it refers to is destroyed.
  EXPECT_FALSE(icon);
}

TEST_F(WidgetsTest, ATrendSignShowsOneChildUntilItsTimeIsUp) {
  Launch();
  Object& holder = NewObject("Trend");
  for (int i = 0; i < 4; ++i) NewObject("Sign").SetParent(holder);
  UpDownIndicator_script& sign = holder.Add<UpDownIndicator_script>();
  game->Frames(2);
  sign.Set("RedArrow");
  sign.CloseAfterSeconds();
  game->Wait(6.4f);
  // The four children share one name, so "RedArrow" can only pick its sign by position, which is
  // index 2.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(holder.Child(i).Active(), i == 2);
  game->Wait(0.2f);
  EXPECT_FALSE(holder.Child(2).Active());
}

TEST_F(WidgetsTest, TheArrowGoesWithALevelThatIsLeftWhileItPoints) {
  Launch();
  Hub::GameScript->LevelList[0]->LevelInfo->LevelName = "Fish";
  TapAll(*game, {"Campaign_Button", "Level001"});
  WaitForMenu(*game, "GameStartMenu");
  // Without this the last check would also pass for an arrow that had never come into view.
  ASSERT_GT(Require("DancingArrow").Z(), depth::kCamera);
  game->Tap("MainMenu_Button");
  WaitForMenu(*game, "Campaign Menu");
  game->Tap("Level002");
  WaitForMenu(*game, "GameStartMenu");
  // The arrow is put away by depth, not destroyed, so it can still be found here.
  EXPECT_LT(Require("DancingArrow").Z(), depth::kCamera);
}

TEST_F(WidgetsTest, ANewBackdropFadesInOverTheOldOne) {
  Launch();
  const Object& backdrops = Require("TilesBackground");
  Hub::MenuBackgroundAndAnimation->ChangeBackgroundTo(ground::kWater);
  game->Wait(0.2f);
  EXPECT_TRUE(backdrops.Child("Forest").Sprite().enabled);
  // A smaller Z is nearer to the camera, so the new picture covers the old one, which stays
  // enabled until the fade ends.
  EXPECT_LT(backdrops.Child("Water").Z(), backdrops.Child("Forest").Z());
  game->Wait(0.3f);
  EXPECT_FALSE(Hub::MenuBackgroundAndAnimation->backgroundChanging);
  EXPECT_FALSE(backdrops.Child("Forest").Sprite().enabled);
  EXPECT_EQ(backdrops.Child("Water").Sprite().color.a, 1);
}

}  // namespace
}  // namespace hearthmere
