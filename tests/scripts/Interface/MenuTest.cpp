// The menus outside a game: the way through them, the settings and the transitions.
#include <fstream>
#include <regex>
#include <set>

#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/RewardsManager_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// Taps through the menus of a launched game and compares the open menu, the shown texts and the
// history with what each way should give. MenuOrder is that history, running from the main menu to
// the open one, so a complete way back leaves "Main Menu" alone in it. Some tests write
// Hub::UIButtonPress or call RunPress instead of tapping, to stage a press that arrives when its
// menu is no longer open. Settings are checked across launches that use onDisk.
constexpr char kMoreOptions[] = "<size=26>More Options</size>";

class MenuTest : public GameTest {
 protected:
  static const std::string& Menu() { return Hub::MenuScript->OpenMenuString; }

  /// Taps a button that loads the scene anew, which must go without the intro.
  void TapAndReload(std::string_view button) {
    // This reference turns empty when the old menu script is destroyed. Without that check the
    // wait could end at once on the main menu of the old scene.
    const Ref<Menu_script> before = Hub::MenuScript;
    game->Tap(button);
    // Hub::MenuScript is tested before Menu(), which dereferences it, because the hub can be empty
    // between two scenes.
    game->WaitUntil(
        "a new scene", [&] { return !before && Hub::MenuScript && Menu() == "Main Menu"; }, 2);
    game->Wait(1.1f);
  }

  // Leaves one tile free so that a single move ends the level. A failed ASSERT returns only from
  // this helper, so the calling test still runs on.
  void FinishLevel(int number) {
    EnterLevel(number);
    FillAllButOneTile();
    PlayAimlessly(*game, 1);
    ASSERT_EQ(Menu(), "GameFinishedMenu");
  }
};

TEST_F(MenuTest, EveryMenuFitsEveryScreenInEveryLanguageAndLeadsBack) {
  const List<List<std::string>> ways = {
      {"Campaign_Button"},
      {"CreateMap_Button"},
      {"Quit_Button"},
      {"Heart_Button"},
      {"Settings_Button", "ChangeLanguage_Button"},
      {"Settings_Button", "OrientationChange_Button"},
      {"Settings_Button", kMoreOptions, "ResetApp_Button"},
  };
  // Marks both saves as existing before the launch, so that Campaign_Button leads to the offer of
  // the saved game and not directly to the campaign menu.
  const auto withSavedGames = [](Store& store) {
    store.SetInt("QuicksavegameExists", 1);
    store.SetInt("SandboxgameExists", 1);
  };
  // Three languages, two orientations and two heights make twelve launches, each of which walks
  // all seven ways.
  for (const char* language : {"EN", "DE", "KO"}) {
    for (const bool landscape : {false, true}) {
      for (const int height : {960, 1200}) {
        SCOPED_TRACE(fmt::format("{}, landscape {}, height {}", language, landscape, height));
        Launch({.landscape = landscape, .language = language, .height = height, .prepare = withSavedGames});
        // Suppresses the scroll that Heart_Button would otherwise bring up over its menu.
        Hub::ScrollsManager->DoNotShowAgainList.push_back("Social Media");
        for (const List<std::string>& way : ways) {
          for (const std::string& button : way) {
            game->Tap(button);
            EXPECT_THAT(game->Cramped(), IsEmpty()) << Menu();
            // Texts hold their languages joined by an underscore, as in "lasting_bleibend", so an
            // underscore on the screen means that a text was shown without picking one.
            EXPECT_THAT(game->Texts(), testing::Not(Contains(testing::HasSubstr("_")))) << Menu();
          }
          // One step back for each button tapped must empty the history down to the main menu.
          for (int step = 0; step < way.Count(); ++step) game->Tap("Back_Button");
          ASSERT_THAT(Hub::MenuScript->MenuOrder, ElementsAre("Main Menu"));
        }
      }
    }
  }
}

TEST_F(MenuTest, AnUnknownMenuIsAScriptErrorThatNamesItAndTheOpenOneStays) {
  Launch();
  EXPECT_THAT([] { Hub::MenuScript->ShowMenu("Cellar"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("\"Cellar\"")));
  game->Tap("Settings_Button");
  // The failed call must leave no trace in the history: the next menu follows directly on the main
  // menu.
  EXPECT_THAT(Hub::MenuScript->MenuOrder, ElementsAre("Main Menu", "Options Menu"));
}

TEST_F(MenuTest, EveryMenuThatTheGameNamesIsInTheSceneInBothOrientationsOrForBoth) {
  // Names that stand for no menu of the scene: the bible's open state, which has no panel of its own,
  // and two that nothing opens (the free game's start and the highscores, which the scroll shows).
  const std::set<std::string, std::less<>> kNoPanel = {menu::kBible, menu::kStartFreeGame, menu::kHighscores};
  Launch();
  // Reads the header's source text, so a menu name added there is covered without a change here.
  std::ifstream in(std::string(HEARTHMERE_SOURCE) + "/scripts/Interface/Menus.h");
  const std::regex quoted(R"re("([^"]+)")re");
  int found = 0;
  for (std::string line; std::getline(in, line);) {
    // Skips comment lines and the names of the variant suffixes. A blank line is skipped too,
    // since both searches then give npos.
    if (line.find_first_not_of(' ') == line.find("//") || line.find("Variant") != std::string::npos) continue;
    for (std::sregex_iterator at(line.begin(), line.end(), quoted), end; at != end; ++at, ++found) {
      const std::string name = (*at)[1].str();
      if (kNoPanel.contains(name)) continue;
      EXPECT_TRUE(Find(name) || (Find(name + menu::kPortraitVariant) && Find(name + menu::kLandscapeVariant)))
          << name;
    }
  }
  // Guards against an empty pass: if the header could not be opened, the loop would run zero times
  // and check nothing.
  EXPECT_GT(found, 30);
}

TEST_F(MenuTest, TheAchievementPagesGoRoundAndLeadStraightBack) {
  Launch();
  TapAll(*game, {"Achievements_Button", "PreviousMenu_Button"});
  EXPECT_EQ(Menu(), "Achievements Menu3");
  // From page 3, two steps on lead over page 1 to page 2. Paging must not pile up in the history,
  // so a single Back_Button then reaches the main menu.
  TapAll(*game, {"NextMenu_Button", "NextMenu_Button"});
  EXPECT_EQ(Menu(), "Achievements Menu2");
  game->Tap("Back_Button");
  EXPECT_THAT(Hub::MenuScript->MenuOrder, ElementsAre("Main Menu"));
  EXPECT_FALSE(game->CanTap("NextMenu_Button"));
}

TEST_F(MenuTest, SettingsAreRememberedUntilTheReset) {
  Launch({.onDisk = true});
  TapAll(*game, {"Settings_Button", "OrientationChange_Button"});
  TapAndReload("Landscape_Button");
  EXPECT_TRUE(Hub::landscape);
  // Choosing English here leaves the language menu open, whereas the German flag reloads the
  // scene.
  TapAll(*game, {"Settings_Button", "ChangeLanguage_Button", "EnglishFlag_Button"});
  EXPECT_EQ(Menu(), "Language Selection");
  TapAndReload("GermanFlag_Button");
  TapAll(*game, {"Settings_Button", kMoreOptions, "RandomizeCastleOption", "ShowFrameRate_Button"});
  TapAndReload("BigPictureMode_Button");
  TapAll(*game, {"Settings_Button", "SoundOnOff_Button"});

  // A second launch on the same disk store must come up in German with every changed setting.
  Launch({.onDisk = true});
  game->Tap("Settings_Button");
  EXPECT_THAT(game->Texts(), Contains("Sound: Aus"));
  game->Tap(kMoreOptions);
  EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"Schloss-Rotation: An", "Big-Screen-Modus: An",
                                                    "Framerate anzeigen: An", "30fps"}));

  TapAll(*game, {"ResetApp_Button", "ConfirmReset_Button"});
  // Launches once more, to show that the reset also cleared what was stored and not just the
  // running game.
  Launch({.onDisk = true});
  TapAll(*game, {"Settings_Button", kMoreOptions});
  EXPECT_THAT(game->Texts(),
              testing::IsSupersetOf({"Castle Rotation: Off", "Big Screen Mode: Off", "Show framerate: Off"}));
}

TEST_F(MenuTest, APressThatOutlastsItsSceneIsNotTakenAgainByTheNext) {
  Launch();
  TapAll(*game, {"Settings_Button", kMoreOptions, "ResetApp_Button"});
  // Two presses a frame apart: the second is still pending when the first has the scene replaced.
  Hub::UIButtonPress = "ConfirmReset_Button";
  game->Frames(1);
  Hub::UIButtonPress = "ConfirmReset_Button";
  game->Frames(1);
  // Waits until the new scene has finished starting, by which time a press carried over would have
  // had its effect.
  game->WaitUntil("the main menu", [] { return !Hub::GameScript->appStarting; });
  EXPECT_EQ(Hub::MenuScript->OpenMenuString, "Main Menu");
}

TEST_F(MenuTest, TheGlossaryLeadsBackEvenWhenTheHistoryBeforeItWasClosed) {
  struct Case {
    bool inGame;
    const char* opener;
    const char* back;
  };
  // Outside a game the way back ends at the main menu, inside one at the pause menu, although the
  // history was emptied in both cases.
  for (const auto& [inGame, opener, back] : {Case{false, "<size=26>View Glossary</size>", "Main Menu"},
                                             Case{true, "Glossary Menu", "In Game Menu"}}) {
    SCOPED_TRACE(opener);
    Launch();
    if (inGame) EnterSandbox(0);
    // Opening a realm menu closes the open one and its history; a press that was on its way opens the
    // glossary after it.
    Hub::MenuScript->ShowMenu("");
    // Delivers the press directly, because with no menu open there is no button left to tap.
    Hub::MenuScript->RunPress(opener);
    game->Frames(1);
    // The glossary explains itself once in a game.
    if (Hub::ScrollsManager->InfoScroll->shown) game->Key("Escape");
    game->Tap("Tutorials Glossary");
    ASSERT_EQ(Menu(), "Glossary");
    for (const char* step : {"Glossary Menu", back}) {
      game->Key("Escape");
      EXPECT_EQ(Menu(), step);
    }
  }
}

TEST_F(MenuTest, TheSocialButtonsOpenTheirLinks) {
  Launch();
  // The close button dismisses the scroll that Heart_Button brings up, which lies over the link
  // buttons.
  TapAll(*game, {"Heart_Button", "09 Close_Button", "Facebook_Button", "Twitter_Button", "Instagram_Button"});
  EXPECT_THAT(game->Links(), ElementsAre(EndsWith("/HearthmereFacebook"), EndsWith("/HearthmereTwitter"),
                                         EndsWith("/HearthmereInstagram")));
}

TEST_F(MenuTest, ADiscardedGameIsNotOfferedOnTheWayBack) {
  Launch({.prepare = [](Store& store) { store.SetInt("QuicksavegameExists", 1); }});
  // With the save discarded, the second tap on Campaign_Button must open the campaign menu
  // directly instead of the offer.
  TapAll(*game, {"Campaign_Button", "DiscardQuicksaveButton", "Back_Button"});
  EXPECT_EQ(Menu(), "Main Menu");
  game->Tap("Campaign_Button");
  EXPECT_EQ(Menu(), "Campaign Menu");
}

TEST_F(MenuTest, TheSandboxWarnsOnceAndThenOpensBehindAFadeThatChimesOnce) {
  Launch();
  TapAll(*game, {"CreateMap_Button", "09 Close_Button"});
  EXPECT_EQ(Menu(), "Main Menu");
  game->Tap("CreateMap_Button");
  // While the fade runs nothing may be tappable, so a second tap cannot start it again.
  EXPECT_THAT(game->Buttons(), IsEmpty());
  WaitForMenu(*game, "CreateMapMenu1");
  EXPECT_THAT(game->Clips(), Contains("curtain").Times(1));
}

TEST_F(MenuTest, TheGiftButtonCountsRewardsAndYieldsToTheBonusGift) {
  Launch();
  EXPECT_FALSE(game->CanTap("Gift_Button"));
  // Enough achievements for exactly two rewards, while the finished campaign adds the bonus gift
  // behind Gift_Button2.
  Hub::AchievementManager->UnlockedAchievements = 2 * RewardsManager_script::kAchievementsPerReward;
  Hub::AchievementManager->CampaignFinished = 1;
  // The fields were set directly, so the button has to be brought up to date by hand.
  Hub::MenuScript->UpdateGiftButton();
  EXPECT_FALSE(game->CanTap("Gift_Button"));

  TapAll(*game, {"Gift_Button2", "09 Close_Button"});
  EXPECT_THAT(game->Texts(), Contains("x2"));
  // Takes both ordinary rewards, after which neither gift button may remain.
  TapAll(*game, {"Gift_Button", "09 Close_Button", "Gift_Button", "09 Close_Button"});
  EXPECT_FALSE(game->CanTap("Gift_Button") || game->CanTap("Gift_Button2"));
}

TEST_F(MenuTest, AFinishedLevelsNoticeLeavesItsScoreInSightAndItsListLiesOverItsButtons) {
  const auto area = [](const Object& object) { return object.World().Around(object.Sprite().Extent()); };
  for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    Launch({.landscape = landscape});
    FinishLevel(1);
    Hub::AchievementManager->UnlockAchievement("Woodcutter");
    game->Wait(1.5f);
    const Rect score = area(Require("FinalStarDisplay").Child("Score"));
    // The notice must still be up, or the overlap check below would measure a sheet that is no
    // longer shown.
    ASSERT_TRUE(Hub::AchievementManager->unlockInProgress);
    EXPECT_FALSE(area(Require("AchievementInfo").Child("Sheet")).Overlaps(score));

    game->Tap("HighscoreListButtonCurrent");
    // A smaller z lies nearer to the viewer, so the list covers the row of buttons.
    EXPECT_LT(Hub::ScrollsManager->InfoScroll->Self().Z(), Hub::CameraScript->BottomButtons->Z());
  }
}

TEST_F(MenuTest, TheNextStageIsRefusedWithoutItsStars) {
  Launch();
  FinishLevel(3);
  game->Tap("Next Level");
  EXPECT_THAT(game->Texts(), Contains("Not enough stars."));
  // After a campaign level this button leads to the campaign menu, despite its name.
  game->Tap("MainMenu_Button");
  WaitForMenu(*game, "Campaign Menu");
}

TEST_F(MenuTest, TheLastLevelLeadsThroughTheCreditsToTheMainMenuEvenByTheBackKey) {
  Launch();
  FinishLevel(24);
  EXPECT_EQ(Hub::AchievementManager->CampaignFinished, 1);
  game->Tap("Credits");
  game->Wait(1.5f);
  // Each Escape closes one of the seven credit pages, and the next must be up before the key comes
  // again.
  for (int page = 0; page < 7; ++page) {
    ASSERT_TRUE(Hub::ScrollsManager->InfoScroll->shown) << page;
    game->Key("Escape");
  }
  WaitForMenu(*game, "Main Menu");
  // The menu is open before the fade behind it ends, so the alpha is read only once fading is
  // over.
  game->WaitUntil("the landscape", [] { return !Hub::MenuBackgroundAndAnimation->fading; });
  EXPECT_EQ(Hub::MenuBackgroundAndAnimation->BackgroundBlackOut->color.a, 0);
}

}  // namespace
}  // namespace hearthmere
