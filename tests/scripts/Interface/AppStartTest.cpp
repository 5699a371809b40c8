// From the launch to the main menu.
#include <fstream>

#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

// Follows the start of the app by waiting for one condition after another and comparing the
// moments at which they come true. Tests that time the intro build the driver themselves, while
// the others launch through the fixture and wait until the start is over before they look at its
// results. Settings are written into the store before the app runs, and a broken save file is laid
// in the test's folder before the launch.
class AppStartTest : public GameTest {
 protected:
  /// The seconds since the launch at which the condition first holds.
  float When(const std::function<bool()>& condition) {
    // The menu script does not exist in the first frames, so it is checked before the condition,
    // which may use it. The result counts from the launch, and callers subtract an earlier moment
    // to get a duration.
    game->WaitUntil(
        "the next moment of the start", [&] { return Hub::MenuScript && condition(); }, 15);
    return Time::Elapsed();
  }

  static bool Shown(std::string_view name) {
    // An object can be active and still lie at a depth that the camera does not show, so both are
    // checked.
    return Require(name).Active() && Require(name).Z() > depth::kCamera;
  }
  static bool MainMenuOpen() { return Hub::MenuScript->OpenMenuString == "Main Menu"; }
};

TEST_F(AppStartTest, TheIntroKeepsTimeWithItsTune) {
  game = std::make_unique<Driver>();
  game->Wait(0.4f);
  EXPECT_THAT(game->Texts(), Contains("loading..."));

  // The first name's appearance is the zero point, which keeps the loading time out of the
  // figures: if it comes at 1.0 s, the logo is due at 7.2 s. The waits below must stay in the
  // order of the events, since a wait cannot go back to a moment that has passed.
  const float tune = When([] { return Shown("CorvanelText"); });
  EXPECT_THAT(game->Clips(), Contains(StartsWith("title-")));
  constexpr float kTwoFrames = 0.07f;
  EXPECT_NEAR(When([] { return Shown("VeshtarogText") && !Shown("CorvanelText"); }) - tune, 2.1f, kTwoFrames);
  EXPECT_NEAR(When([] { return !Shown("VeshtarogText"); }) - tune, 3.9f, kTwoFrames);
  EXPECT_NEAR(When([] { return Shown("MainMenuLogo"); }) - tune, 6.2f, kTwoFrames);
  EXPECT_NEAR(When([] { return Require("MainMenuLogo").Child(1).Active(); }) - tune, 6.72f, kTwoFrames);
  EXPECT_NEAR(When(MainMenuOpen) - tune, 7.24f, kTwoFrames);

  When([] { return !Hub::GameScript->appStarting; });
  EXPECT_TRUE(game->Logged("started Hearthmere Version " + App::Version()));
  EXPECT_THAT(Hub::AchievementManager->ListOfDates, testing::SizeIs(1));
}

TEST_F(AppStartTest, TheIntroIsSkippedOnceAfterASettingAndAlwaysWithoutSound) {
  for (const auto& [key, value, seconds] :
       {std::tuple{"skipIntroBoolInt", 1, 0.5f}, {"SoundBoolInt", 0, 2.5f}}) {
    // The driver of the previous round has to be gone before the next one starts.
    Quit();
    game =
        std::make_unique<Driver>(DriverOptions{.prepare = [&](Store& store) { store.SetInt(key, value); }});
    // A condition that is always true gives the first moment at which the menu script exists.
    const float start = When([] { return true; });
    EXPECT_NEAR(When(MainMenuOpen) - start, seconds, 0.1f) << key;
    EXPECT_THAT(game->Clips(), testing::IsEmpty());
    // The default of -1 tells a missing key from a stored 0. The wish to skip is used up by this
    // start, so it has to be written back as 0.
    EXPECT_EQ(Storage().GetInt("skipIntroBoolInt", -1), 0);
    // Without sound no start has the intro, and a day of play must count all the same.
    When([] { return !Hub::GameScript->appStarting; });
    EXPECT_THAT(Hub::AchievementManager->ListOfDates, testing::SizeIs(1)) << key;
  }
}

TEST_F(AppStartTest, TheSystemsLanguageHoldsUntilOneIsChosen) {
  // French has no translation here and falls back to English.
  for (const auto& [system, expected] : {std::pair{"DE", "DE"}, {"KO", "KO"}, {"FR", "EN"}}) {
    Launch({.language = system});
    EXPECT_EQ(Hub::MyLanguage, expected);
    // The system's language is used but not stored, so that only a choice by the player fixes it.
    EXPECT_FALSE(Storage().HasKey("MyLanguage"));
  }
  Launch({.language = "DE", .prepare = [](Store& store) { store.SetString("MyLanguage", "EN"); }});
  EXPECT_THAT(game->Texts(), Contains("Campaign"));
}

TEST_F(AppStartTest, ADamagedStoreIsToldOnceAndTheGameGoesOn) {
  std::filesystem::create_directories(Folder());
  // Plain text where the store is expected makes the file readable but not a store.
  std::ofstream(Folder() / "hearthmere.db") << "not a store at all";
  Launch({.onDisk = true});
  When([] { return !Hub::GameScript->appStarting; });
  const std::string told = "Your progress was damaged.\nWhat could be read is kept.";
  EXPECT_THAT(game->Texts(), Contains(told));

  // A new language reloads the scene.
  TapAll(*game, {"Settings_Button", "ChangeLanguage_Button", "GermanFlag_Button"});
  // Both parts are needed: the language may change before the reloaded scene has finished its
  // start, and the texts are read after that.
  When([] { return Hub::MyLanguage == "DE" && !Hub::GameScript->appStarting; });
  EXPECT_THAT(game->Texts(), Contains("Kampagne"));
  // Only one word of the German notice is looked for, so any wording that contains it counts as a
  // repetition.
  EXPECT_THAT(game->Texts(), Not(Contains(testing::HasSubstr("beschädigt"))));
}

TEST_F(AppStartTest, AStoreThatCannotBeOpenedIsToldAndNeverWrittenOver) {
  // A folder under the save file's name cannot be opened as a file. The folder inside it shows
  // afterwards whether anything was cleared away or replaced.
  std::filesystem::create_directories(Folder() / "hearthmere.db" / "kept");
  Launch({.onDisk = true});
  When([] { return !Hub::GameScript->appStarting; });
  EXPECT_THAT(game->Texts(),
              Contains("Progress cannot be saved:\nthe save file cannot be opened.\nIt is left as it is."));
  EnterLevel(1);
  TapAll(*game, {"InGameMenu_Button", "Save_Button"});
  // A save by hand has to report the failure too.
  EXPECT_THAT(game->Texts(), Contains("The game could not be saved."));
  EXPECT_TRUE(std::filesystem::is_directory(Folder() / "hearthmere.db" / "kept"));
  EXPECT_FALSE(std::filesystem::exists(Folder() / "hearthmere.db.damaged-1"));
}

TEST_F(AppStartTest, EveryStartTellsThatProgressCannotBeSaved) {
  std::filesystem::create_directories(Folder() / "hearthmere.db");
  // With sound, without it and with the intro skipped, the start takes different ways to the menu,
  // and the notice has to appear on each.
  for (const auto& [key, value] :
       {std::pair{"SoundBoolInt", 1}, {"SoundBoolInt", 0}, {"skipIntroBoolInt", 1}}) {
    Launch({.onDisk = true, .prepare = [&](Store& store) { store.SetInt(key, value); }});
    When([] { return !Hub::GameScript->appStarting; });
    EXPECT_THAT(game->Texts(), Contains(StartsWith("Progress cannot be saved:"))) << key << " " << value;
  }
}

/// Where an object's box lies on the screen.
Rect OnScreen(const Object& object, const Rect& box) {
  // The object's transform takes the box into the scene and the camera's takes it on to pixels, so
  // boxes of objects with different parents can be compared.
  return (Camera::Main()->ToScreen() * object.World()).Around(box);
}

TEST_F(AppStartTest, TheNoticeOfAStoreThatCannotBeOpenedCoversNoButton) {
  // Width and height are the sides of the upright screen, also for landscape: 540 by 960 is then
  // shown as 960 by 540.
  const Profile screens[] = {
      {.landscape = false, .language = "EN", .width = 1080, .height = 2400},
      {.landscape = true, .language = "DE", .width = 540, .height = 960},
      {.landscape = true, .language = "EN", .width = 1080, .height = 2400},
      {.landscape = false, .language = "KO", .width = 1536, .height = 2048},
      {.landscape = true, .language = "KO", .width = 720, .height = 1280},
  };
  std::filesystem::create_directories(Folder() / "hearthmere.db");
  for (Profile screen : screens) {
    screen.onDisk = true;
    Launch(screen);
    When([] { return !Hub::GameScript->appStarting; });
    game->Wait(0.1f);
    const SpriteView& plate = *Hub::MessageToPlayerSystem->Background;
    // A notice that is not drawn would cover nothing, and the overlap checks would pass without
    // testing anything.
    ASSERT_TRUE(plate.enabled);
    const Rect notice = OnScreen(plate.Self(), plate.Extent());
    const List<std::string> buttons = game->Buttons();
    // Guards in the same way against a list of buttons that is empty or belongs to another menu.
    EXPECT_THAT(buttons, Contains("Achievements_Button"));
    for (const std::string& name : buttons) {
      const Object& button = Require(name);
      // The collider is measured rather than the picture, as it is the area that takes the taps.
      EXPECT_FALSE(OnScreen(button, button.Get<Collider>()->Extent()).Overlaps(notice))
          << name << " under the notice at " << screen.width << "x" << screen.height
          << (screen.landscape ? " landscape" : " portrait");
    }
  }
}

}  // namespace
}  // namespace hearthmere
