// Buttons, the back key and the controller.
#include "scripts/Game_script.h"
#include "scripts/Interface/Button_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/MenuGO_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/ButtonLevelPlus_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/Level_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using Direction = MenuGO_script::Direction;

// Drives a launched game with simulated taps, keys and stick axes, and checks which menu is open,
// which button is lit and whether the program has quit. Results are read from the shared Hub:
// OpenMenuString names the open menu and is empty when there is none, while the open menu's
// MenuGO_script holds the button the controller stands on. A controller test launches first and
// then calls WakeController, because the first controller input only lights a button. After that,
// stick moves change the lit button, Fire1 presses it and Fire2 goes back.
class InputTest : public GameTest {
 protected:
  static const std::string& Menu() { return Hub::MenuScript->OpenMenuString; }
  // Dereferences the open menu and its MenuGO_script unchecked, so a menu that carries one must be
  // open.
  static MenuGO_script& Navigation() { return *Hub::MenuScript->OpenMenu->Get<MenuGO_script>(); }
  static std::string Lit() { return Navigation().CurrentButton->Self().Name(); }

  void WakeController() {
    game->Key("Fire1");
    game->Wait(0.2f);
  }

  // Lets the axis go without a wait in between, so it counts as one step and not as a held stick,
  // which repeats.
  void Flick(std::string_view axis, float value) {
    game->SetAxis(axis, value);
    game->SetAxis(axis, 0);
  }

  /// The names of the buttons that some sequence of moves reaches in the open menu.
  static List<std::string> ReachableByStick() {
    // A breadth-first search in which this list is both the result and the queue. It grows during
    // the loop, so Count() has to be read on each pass, and the search ends because no button
    // enters twice.
    List<Ref<Button_script>> reached = {Navigation().CurrentButton};
    List<std::string> names;
    for (int i = 0; i < reached.Count(); ++i) {
      names.push_back(reached[i]->Self().Name());
      for (const Direction way : {Direction::kUp, Direction::kDown, Direction::kLeft, Direction::kRight}) {
        // Each direction starts from the button under study again, since the previous Move may
        // have left it. The last Move is not undone, so a caller must Select its own button before
        // it goes on.
        Navigation().Select(reached[i]);
        Navigation().Move(way);
        if (!reached.Contains(Navigation().CurrentButton)) reached.push_back(Navigation().CurrentButton);
      }
    }
    return names;
  }

  void ExpectTheStickToReachEveryButton() {
    const List<std::string> reached = ReachableByStick();
    for (const std::string& tappable : game->Buttons()) {
      if (tappable == "CampaignStarsDisplay") continue;  // Only a hidden input.
      // Only tappable objects with a Button_script have to be reachable; others pass. Buttons that
      // the stick reaches but a tap does not are not reported.
      EXPECT_TRUE(reached.Contains(tappable) || !Require(tappable).Get<Button_script>()) << tappable;
    }
  }
};

TEST_F(InputTest, AReleaseIsSeenForOneFrameUnlessThePointerSlidOff) {
  Launch();
  Object& button = Require("Settings_Button");
  const Vec2 point = *game->Reach(button);
  const float size = button.Scale().x;

  game->PressAt(point);
  EXPECT_FLOAT_EQ(button.Scale().x, size * 1.15f);
  // Sliding away before the release drops the press, yet the button must still shrink back from
  // 1.15 times its size.
  game->MoveTo({270, 900});
  game->Release();
  EXPECT_EQ(Hub::UIButtonPress, "");
  EXPECT_FLOAT_EQ(button.Scale().x, size);

  game->PressAt(point);
  game->Release();
  // The release publishes the name at once, but the menu changes only in the next frame, which
  // also clears the name.
  EXPECT_EQ(Hub::UIButtonPress, "Settings_Button");
  EXPECT_EQ(Menu(), "Main Menu");
  game->Frames(1);
  EXPECT_EQ(Hub::UIButtonPress, "");
  EXPECT_EQ(Menu(), "Options Menu");
}

TEST_F(InputTest, AButtonThatTheLayoutMovedKeepsItsSizeThroughAPress) {
  Launch();
  game->Tap("Achievements_Button");
  // Measured once the menu is open, so a press that restored a scale from before the layout would
  // fail the comparison.
  const Vec2 size = Require("NextMenu_Button").Scale();
  game->Tap("NextMenu_Button");
  EXPECT_EQ(Require("NextMenu_Button").Scale(), size);
}

TEST_F(InputTest, EscapeLeavesOneThingAtATimeAndThenTheProgram) {
  Launch();
  game->Tap("Heart_Button");
  ASSERT_TRUE(Hub::ScrollsManager->InfoScroll->shown);
  // The first Escape closes only the scroll, the second the menu beneath it, and the third, on the
  // main menu, quits.
  game->Key("Escape");
  EXPECT_FALSE(Hub::ScrollsManager->InfoScroll->shown);
  EXPECT_EQ(Menu(), "SocialMediaMenu");
  game->Key("Escape");
  EXPECT_EQ(Menu(), "Main Menu");
  EXPECT_FALSE(game->HasQuit());
  game->Key("Escape");
  EXPECT_TRUE(game->HasQuit());
  EXPECT_FALSE(game->Logged("Could not shut down"));
}

TEST_F(InputTest, EscapeInAGameTogglesThePauseAndLeavesTheMapView) {
  Launch();
  EnterLevel(1);
  // The first Escape opens the pause menu, the second closes it, which leaves the name empty.
  for (const char* menu : {"In Game Menu", ""}) {
    game->Key("Escape");
    EXPECT_EQ(Menu(), menu);
  }
  game->Tap("MapView_Button");
  game->WaitUntil("the map view", [] { return Hub::CameraScript->MapViewStatus == "Reached"; });
  EXPECT_THAT(game->Texts(), testing::Contains(testing::EndsWith(" turns remaining.")));
  game->Key("Escape");
  EXPECT_FALSE(Hub::GameScript->mapView);
  EXPECT_TRUE(game->CanTap("InGameMenu_Button"));
}

TEST_F(InputTest, EscapeTakesNeitherTheMapPickerNorTheMainMenuForAnEarlierGamesMapView) {
  Launch();
  EnterLevel(1);
  game->Tap("MapView_Button");
  game->WaitUntil("the map view", [] { return Hub::CameraScript->MapViewStatus == "Reached"; });
  game->Key("Escape");
  TapAll(*game, {"InGameMenu_Button", "SaveAndQuit_Button"});
  WaitForMenu(*game, "Main Menu");
  // The first tap on CreateMap_Button only brings up a warning scroll. Once that is closed, the
  // second tap starts the way to the picker.
  TapAll(*game, {"CreateMap_Button", "09 Close_Button", "CreateMap_Button"});
  WaitForMenu(*game, "CreateMapMenu1");

  game->Key("Escape");
  // The map picker has mapView set as well, so Escape must not mistake it for the view that was
  // left in the earlier game.
  EXPECT_TRUE(Hub::GameScript->mapView);
  game->Tap("MainMenu_Button");
  WaitForMenu(*game, "Main Menu");
  game->Key("Escape");
  EXPECT_TRUE(game->HasQuit());
}

TEST_F(InputTest, EscapeOpensNothingDuringTheIntroOrAFade) {
  // Creates the driver directly so that the intro is still running when the keys arrive.
  game = std::make_unique<Driver>();
  for (int second = 0; second < 7; ++second) {
    game->Wait(1);
    game->Key("Escape");
    ASSERT_EQ(Menu(), "");
  }
  WaitForMenu(*game, "Main Menu");
  TapAll(*game, {"Campaign_Button", "Level001"});
  // The tap on Level001 has started the fade, and the campaign menu is still the open one. Escape
  // must neither leave it nor open another.
  game->Key("Escape");
  EXPECT_EQ(Menu(), "Campaign Menu");
}

TEST_F(InputTest, TheFirstControllerInputOnlyLightsTheDefaultButton) {
  Launch();
  WakeController();
  EXPECT_EQ(Menu(), "Main Menu");
  EXPECT_TRUE(Require<Button_script>("Campaign_Button")->MyGlow);

  // Two steps down lead from Campaign_Button over CreateMap_Button to Achievements_Button.
  Flick("Vertical", -1);
  Flick("Vertical", -1);
  EXPECT_FALSE(Require<Button_script>("Campaign_Button")->MyGlow);
  game->Key("Fire1");
  EXPECT_EQ(Menu(), "Achievements Menu1");
  game->Key("Fire2");
  // Going back lights the button that led into the submenu, not the menu's default one.
  EXPECT_EQ(Lit(), "Achievements_Button");
}

TEST_F(InputTest, TheGlowOfAButtonAsLargeAsTheScreenStaysInSight) {
  for (const bool landscape : {false, true}) {
    Launch({.landscape = landscape});
    WakeController();
    TapAll(*game, {"Campaign_Button", "Level001"});
    WaitForMenu(*game, "GameStartMenu");
    const Ref<Object> glow = Require<Button_script>("TapToStart_Button")->MyGlow;
    ASSERT_TRUE(glow);
    const Object& frame = glow->Child(0);
    const Rect seen = frame.World().Around(frame.Sprite().Extent());
    // World y grows upwards, so the lower edge is compared with the bottom right corner and the
    // upper edge with the top left.
    const Vec2 topLeft = Hub::GlobalTopLeft->XY();
    const Vec2 bottomRight = Hub::GlobalBottomRight->XY();
    EXPECT_GT(seen.min.x, topLeft.x) << landscape;
    EXPECT_LT(seen.max.x, bottomRight.x) << landscape;
    EXPECT_GT(seen.min.y, bottomRight.y) << landscape;
    EXPECT_LT(seen.max.y, topLeft.y) << landscape;
  }
}

TEST_F(InputTest, AHeldStickRepeatsAndGoesDownRatherThanSideways) {
  Launch();
  WakeController();
  game->SetAxis("Vertical", -1);
  EXPECT_EQ(Lit(), "CreateMap_Button");
  game->SetAxis("Horizontal", 1);
  // The first step comes at once and the repeat between 0.2 and 0.4 seconds later. The sideways
  // push in the meantime must not win over the held downward one.
  game->Wait(0.2f);
  EXPECT_EQ(Lit(), "CreateMap_Button");
  game->Wait(0.2f);
  EXPECT_EQ(Lit(), "Achievements_Button");
}

TEST_F(InputTest, TheGlowLeavesALevelButtonThatTheStageHides) {
  Launch();
  WakeController();
  game->Key("Fire1");
  // Sets the stage behind the menu's back while a level button is lit, then refreshes, so that the
  // lit button may be hidden under the glow.
  Hub::CampaignScript->CurrentCampaignStage = 3;
  Hub::CampaignScript->RefreshCampaignMenu(true);
  game->Frames(1);
  EXPECT_TRUE(game->CanTap(Lit()));
}

TEST_F(InputTest, TheStickReachesEveryButtonOfEveryMenu) {
  for (const bool landscape : {false, true}) {
    Launch({.landscape = landscape});
    WakeController();
    for (const Object* menu : Require("Menu").Children()) {
      // Cuts a variant suffix that starts with " (". Without one, find gives npos and substr keeps
      // the whole name.
      const std::string name = menu->Name().substr(0, menu->Name().find(" ("));
      // The end of a map and the realm's menus cannot be shown without one.
      if (name == "GameFinishedMenu" || name == "CastleMenu" || name == "TreasuryMenu" ||
          name == "RegencyMenu" || !menu->Get<MenuGO_script>()) {
        continue;
      }
      SCOPED_TRACE(name);
      Hub::GameScript->GameMode = kSandbox;
      // Clears the switch buttons before each menu, so that those shown for one do not count as
      // tappable in the next.
      Hub::CameraScript->HideMenuSwitchButtons();
      Hub::MenuScript->ShowMenu(name);
      game->Frames(1);
      ExpectTheStickToReachEveryButton();
    }
  }
}

TEST_F(InputTest, AControllerPagesThroughTheRealmsMenusAndLeavesThem) {
  Launch();
  EnterSandbox(0);
  WakeController();
  game->Tap("CastleButtonInv");
  EXPECT_EQ(Lit(), "NextMenu_Button");
  // The pages form a ring: three presses lead from the castle through treasury and regency back to
  // the castle, with the glow staying on NextMenu_Button.
  for (const char* next : {"TreasuryMenu", "RegencyMenu", "CastleMenu"}) {
    game->Key("Fire1");
    EXPECT_EQ(Menu(), next);
  }
  Flick("Horizontal", -1);
  EXPECT_EQ(Lit(), "PreviousMenu_Button");
  game->Key("Fire1");
  EXPECT_EQ(Menu(), "RegencyMenu");
  game->Key("Fire2");
  EXPECT_EQ(Menu(), "");
}

TEST_F(InputTest, APressMadeOnAMenuThatAnEarlierPressClosesFirstIsDropped) {
  Launch();
  EnterSandbox(0);
  WakeController();
  game->Key("Escape");
  ASSERT_EQ(Menu(), "In Game Menu");
  Navigation().Select(Require<Button_script>("Glossary Menu"));
  // The pause menu closes in the very frame in which the controller presses its lit button.
  game->PressAt(*game->Reach(Require("Continue_Button")));
  game->Release();
  // Goes straight to the engine's input, so that the key is handled together with the tap just
  // released. Had it still counted, the glossary would be open at the end.
  game->engine().input.PressKey("Fire1");
  game->Frames(3);
  EXPECT_EQ(Menu(), "");
  EXPECT_TRUE(game->CanTap("InGameMenu_Button"));
}

TEST_F(InputTest, TheBackKeyOnTheBoardOpensThePauseMenuAfterAQuestionWasLeftForTheGame) {
  Launch();
  EnterSandbox(0);
  TapAll(*game, {"InGameMenu_Button", "Restart_Button"});
  ASSERT_EQ(Menu(), "RestartQuestionMenu");
  // A press on the pause menu's way on that was made just before the question came.
  Hub::UIButtonPress = "Continue_Button";
  // One frame lets the menus act on the planted name, which is then cleared by hand so that it is
  // not taken again.
  game->Frames(1);
  Hub::UIButtonPress.clear();
  game->Frames(3);
  ASSERT_EQ(Menu(), "");
  game->Key("Escape");
  EXPECT_EQ(Menu(), "In Game Menu");
  for (const char* hidden : {"InGameMenu_Button", "CastleButtonInv", "TreasuryButton"})
    EXPECT_FALSE(game->CanTap(hidden)) << hidden;
}

TEST_F(InputTest, TheStickLeadsFromAFinishedLevelToTheNext) {
  for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape);
    Launch({.landscape = landscape});
    EnterLevel(1);
    // With one tile left free, a single aimless move ends the level.
    FillAllButOneTile();
    PlayAimlessly(*game, 1);
    WakeController();
    ASSERT_EQ(Menu(), "GameFinishedMenu");
    EXPECT_TRUE(game->CanTap("ScreenshotView_Button"));
    ExpectTheStickToReachEveryButton();

    // The search above left the selection on an arbitrary button, so the wanted one is selected
    // explicitly.
    Navigation().Select(Require<Button_script>("ScreenshotView_Button"));
    game->Key("Fire1");
    ASSERT_EQ(Menu(), "WaitForScreenshotMenu");
    EXPECT_EQ(Lit(), "Screenshot");
    game->Key("Fire1");
    EXPECT_TRUE(game->Logged("saved screenshot"));
    game->Key("Fire2");
    ASSERT_EQ(Menu(), "GameFinishedMenu");

    Navigation().Select(Require<Button_script>("Next Level"));
    game->Key("Fire1");
    WaitForMenu(*game, "GameStartMenu");
    EXPECT_EQ(Hub::MenuScript->LoadedLevel->Identifyer, 2);
  }
}

}  // namespace
}  // namespace hearthmere
