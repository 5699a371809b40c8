// The driver's layout check: what covers a button, a card or a tile of a board in view.
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/Achievement_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
#include "scripts/Levels/LevelStarInfoScreen_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::Contains;
using testing::IsEmpty;

// Adds one assertion to the game's fixture. The tests come in two kinds: some push a thing out of
// place and expect the check to report it, the others walk through real screens and expect it to
// report nothing.
class LayoutCheckTest : public GameTest {
 protected:
  void ExpectClear(const std::string& screen) {
    // The message gives both the step that the test had reached and the menu open at that moment,
    // since one walk calls this for many screens. A failure does not stop the walk.
    EXPECT_THAT(game->Cramped(), IsEmpty()) << screen << " of " << Hub::MenuScript->OpenMenuString;
  }
};

TEST_F(LayoutCheckTest, FindsAButtonOverACardAndAPlateOverATile) {
  Launch();
  EnterLevel(1);
  // The screen has to be free of findings at first, so that what is found below comes from the
  // move.
  ASSERT_THAT(game->Covered(), IsEmpty());
  Object& chest = Hub::TreasuryScript->Self();
  const Vec3 home = chest.Position();
  chest.SetXY(Hub::CardHolderScript->AllCards[0]->Self().XY());
  game->Frames(1);
  EXPECT_THAT(game->Covered(), Contains(testing::StartsWith("TreasuryButton covers Card")));

  // The chest goes home first, so that the tray is the one thing out of place.
  chest.SetPosition(home);
  Object& tray = Require("Tray");
  tray.SetXY(Hub::Tiles[Hub::GetTileInt(3, 3)]->Self().XY());
  game->Frames(1);
  EXPECT_THAT(game->Covered(), Contains(testing::StartsWith("Tray covers tile")));
}

TEST_F(LayoutCheckTest, SeesAScrollsTextOverItsPictureOrItsButton) {
  Launch();
  EnterLevel(1);
  InfoScroll_script& scroll = *Hub::ScrollsManager->InfoScroll;
  // Shown as dismissible, because the last case below needs the button 10 DoNotShowAgain_Button to
  // lay a text on.
  scroll.SetByString(scroll::kProduction, kDismissibleScroll);
  scroll.Show();
  game->Frames(1);
  ASSERT_THAT(game->Covered(), IsEmpty());
  // The scroll is a page, and the check still sees its own texts over what they are laid out around.
  for (const auto& [text, onto, found] :
       {std::tuple{scroll.InfoText, "PictureMount", "covers its picture"},
        {scroll.TitleText, "09 Close_Button", "covers 09 Close_Button"},
        {scroll.TypeText, "10 DoNotShowAgain_Button", "covers 10 DoNotShowAgain_Button"}}) {
    Object& line = text->Self();
    // The home is kept relative to the scroll. Each text returns to it before the next case, so
    // that one case's finding cannot stand in for another's.
    const Vec3 home = line.LocalPosition();
    line.SetXY(scroll.Self().Child(onto).XY());
    // The check measures the objects as they stand, so the moved text is found without a frame in
    // between.
    EXPECT_THAT(game->Covered(), Contains(testing::HasSubstr(found)));
    line.SetLocalPosition(home);
  }
}

TEST_F(LayoutCheckTest, SeesAPlateMadeOfAPictureAloneOverTheMap) {
  Launch();
  game->Tap("Campaign_Button");
  game->Tap("Level001");
  game->WaitUntil("the invitation to start", [] { return Hub::MessageToPlayerSystem->messageOn; });
  // The invitation can come before the rest of the screen has settled, so the first look waits two
  // seconds more.
  game->Wait(2);
  ASSERT_THAT(game->Covered(), IsEmpty());
  // The targets' parchment has no collider; moved onto the map, it covers its tiles.
  Object& targets = Hub::LevelStarInfoScreen->Self();
  // The board's own position serves as a spot that is sure to have tiles around it.
  targets.SetXY(Hub::BoardGO->XY());
  game->Frames(1);
  EXPECT_THAT(game->Covered(), Contains(testing::StartsWith("plate Background covers tile")));
}

TEST_F(LayoutCheckTest, ALevelFromItsStartToItsScreenshotCoversNothingOnAnyScreen) {
  // The first entry spells out std::pair so that the list's type can be deduced; the braced
  // entries after it take that type.
  for (const auto& [width, height] :
       {std::pair{540, 960}, {720, 1280}, {768, 1024}, {1080, 2400}, {1536, 2048}}) {
    for (const bool landscape : {false, true}) {
      SCOPED_TRACE(fmt::format("{}x{}, landscape {}", width, height, landscape));
      // One profile serves two launches: the first stops at the level's introduction, the second
      // goes on into play. Width and height are given upright, and the flag alone asks for
      // landscape.
      const Profile profile{.landscape = landscape, .language = "DE", .width = width, .height = height};
      Launch(profile);
      ExpectClear("the main menu");
      TapAll(*game, {"Campaign_Button", "Level001"});
      game->WaitUntil("the invitation to start", [] { return Hub::MessageToPlayerSystem->messageOn; });
      // The map makes room for the targets that have come in, gliding there.
      game->WaitUntil("the map at rest", [] { return !Hub::CameraScript->focusing; });
      ExpectClear("the level's introduction");

      // EnterLevel sets out from the main menu, so the game is started afresh instead of leaving
      // the introduction.
      Launch(profile);
      EnterLevel(1);
      ExpectClear("the level's first move");
      // The text holds both languages, English before the underscore and German after it.
      Hub::MessageToPlayerSystem->ShowMessageForSeconds(
          "Not enough wood to buy this card._Nicht genug Holz, um diese Karte zu kaufen.", 3);
      // Two frames let the message appear, well within the three seconds that it stays.
      game->Frames(2);
      ExpectClear("a warning");
      Hub::MessageToPlayerSystem->ShowMessageForSeconds(
          "Warning! You consume more wood than you earn!_Achtung! Du verbrauchst mehr Holz, als du "
          "einnimmst!",
          3);
      game->Frames(2);
      ExpectClear("a long warning");
      game->Tap("TreasuryButton");
      game->Wait(1);
      // The chest's first visit explains it on a scroll, which the player closes.
      if (game->CanTap("09 Close_Button")) game->Tap("09 Close_Button");
      Hub::MessageToPlayerSystem->ShowMessageForSeconds(
          "Not enough wood to buy this card._Nicht genug Holz, um diese Karte zu kaufen.", 3);
      game->Frames(2);
      ExpectClear("a warning over the chest");
      // Leaves the chest, so that the board is back in play before it is filled.
      game->Key("Escape");
      game->Wait(1);

      FillAllButOneTile();
      // One tile is free, so this single move ends the level and brings up its final menu.
      PlayAimlessly(*game, 1);
      // An assertion here ends the whole test, sizes still to come included, as the steps that
      // follow all work on this menu.
      ASSERT_EQ(Hub::MenuScript->OpenMenuString, "GameFinishedMenu");
      // The map glides up, clear of the buttons that have just come.
      game->Wait(2);
      ExpectClear("the finished map");
      // Turned there and back, it takes the room of each screen.
      for (int turn = 0; turn < 2; ++turn) {
        // Swapping the sides turns the screen: 540x960 becomes 960x540 in the first round and
        // 540x960 again in the second.
        game->Reshape(Screen::Height(), Screen::Width());
        // The map and the stars move separately, so both have to be at rest before the screen is
        // judged.
        game->WaitUntil("the map at rest",
                        [] { return !Hub::CameraScript->focusing && !Hub::FinalStarDisplay->Sliding(); });
        ExpectClear(turn == 0 ? "the finished map turned" : "the finished map turned back");
      }
      game->Tap("ScreenshotView_Button");
      // After one second the view's message is still up; four more let it go, so that the view is
      // checked with and without it.
      game->Wait(1);
      ExpectClear("the screenshot view with its message");
      game->Wait(4);
      ExpectClear("the screenshot view");
      game->Key("Escape");
      // The menu's name alone could be right while the map is still gliding back.
      game->WaitUntil("the finished map again", [] {
        return Hub::MenuScript->OpenMenuString == menu::kGameFinished && !Hub::CameraScript->focusing;
      });
      ExpectClear("the finished map after the screenshot view");
    }
  }
}

TEST_F(LayoutCheckTest, TheSandboxPickersButtonsLeaveEveryMapsTilesInSight) {
  for (const auto& [width, height] :
       {std::pair{540, 960}, {720, 1280}, {768, 1024}, {1080, 2400}, {1536, 2048}}) {
    for (const bool landscape : {false, true}) {
      SCOPED_TRACE(fmt::format("{}x{}, landscape {}", width, height, landscape));
      Launch({.landscape = landscape, .width = width, .height = height});
      // Starts the picker at the first map, so that the loop below passes through the whole list.
      Hub::MapCreator->CurrentLevel = 0;
      // With the warning marked as shown, the tap leads straight to the picker that the next step
      // waits for.
      Hub::MenuScript->sandboxWarningshown = true;
      game->Tap("CreateMap_Button");
      WaitForMenu(*game, "CreateMapMenu1");
      game->Wait(1);
      // The loop ends in its middle, so that the last map is checked but not tapped past: 24 maps
      // take 24 checks and 23 taps.
      for (int map = 0;; ++map) {
        ExpectClear(fmt::format("map {}", map + 1));
        // Pictures are taken only where HEARTHMERE_SHOTS is set, and go into the folder it names;
        // otherwise getenv returns null and the walk just checks.
        if (const char* shots = std::getenv("HEARTHMERE_SHOTS")) {
          game->Shot(
              fmt::format("{}/pick_{}x{}_{}_{}.png", shots, width, height, landscape ? "l" : "p", map + 1));
        }
        if (map + 1 == Hub::MapCreator->AllLevels.Count()) break;
        game->Tap("NextMenu_Button");
        // The tap merely starts the change of map, and a check made during it would see two maps
        // on the move.
        game->WaitUntil("the next map", [] { return Hub::MapCreator->switchCompleted; });
        game->Frames(3);
      }
    }
  }
}

/// Where a notice and the message bar below it stand: the check, and the goods list's plates and the
/// bar, which it does not look at.
/// With `overTheMap`, the notice may lie over the board's tiles, and over nothing else.
void ExpectNoticeClear(Driver& game, const Achievement_script& tile, const std::string& screen,
                       bool overTheMap = false) {
  List<std::string> cramped = game.Cramped();
  if (overTheMap) {
    // Drops findings of this notice over tiles and nothing more. A button over a tile, or this
    // notice over a button, still counts.
    std::erase_if(cramped, [&](const std::string& found) {
      return found.starts_with("notice " + tile.Self().Name() + " covers tile ");
    });
  }
  EXPECT_THAT(cramped, IsEmpty()) << screen;
  Camera_script& camera = *Hub::CameraScript;
  // Measured from the pictures as drawn, so the size that the notice has at this moment of its
  // swell is what counts.
  const Rect notice = camera.PicturesOnScreen(tile.Self());
  const Rect screenBox{{0, 0}, {Screen::Width(), Screen::Height()}};
  // With both its lowest and its highest corner inside the screen, the whole rectangle is inside.
  EXPECT_TRUE(screenBox.Contains(notice.min) && screenBox.Contains(notice.max)) << screen;
  for (const Object* plate : camera.InventoryMenu->Self().Children()) {
    EXPECT_FALSE(notice.Overlaps(camera.PicturesOnScreen(*plate))) << screen << ": " << plate->Name();
  }
  const MessageToPlayerSystem_script& bar = *Hub::MessageToPlayerSystem;
  // A bar without a message is left out, as there is nothing for the notice to cover.
  if (bar.messageOn) {
    EXPECT_FALSE(notice.Overlaps(camera.PicturesOnScreen(bar.Background->Self()))) << screen;
  }
}

/// The notice stands before the camera.
bool NoticeSeen(const Achievement_script& tile) {
  // Judged by depth alone: the distance in Z from the camera tells whether it would be drawn,
  // wherever it stands on the screen.
  return Camera::Sees(tile.Self().Z() - Hub::CameraScript->Self().Z());
}

/// A notice over which a scroll is shown stands beside it, clear of it and of all else, or waits unseen
/// until it closes. True where it stands beside it.
bool ExpectNoticeBesideTheScroll(Driver& game, const Achievement_script& tile, const std::string& screen) {
  if (NoticeSeen(tile)) {
    ExpectNoticeClear(game, tile, screen + ", beside the scroll");
    return true;
  }
  // The waiting notice is not measured, but the rest of the screen still has to be in order.
  EXPECT_THAT(game.Cramped(), IsEmpty()) << screen << ", waiting for the scroll";
  return false;
}

TEST_F(LayoutCheckTest, AnAchievementsNoticeCoversNoButtonCardGoodsOrMessageInPlayAndOverTheChest) {
  for (const auto& [width, height] : {std::pair{540, 960}, {768, 1024}, {1080, 2400}}) {
    for (const bool landscape : {false, true}) {
      const std::string shape = fmt::format("{}x{} {}", width, height, landscape ? "landscape" : "portrait");
      Launch({.landscape = landscape, .language = "KO", .width = width, .height = height});
      EnterLevel(1);
      // Unlocks an achievement by its object's name and waits until its tile hangs on the camera's
      // layer, which is when the notice begins. The tile belongs to the running game, so the
      // reference ends with it. The stages below take tiles 0, 1 and 2, one after another.
      const auto raise = [&](int index) -> Achievement_script& {
        Achievement_script& tile = *Hub::AchievementManager->AllAchievements[index];
        Hub::AchievementManager->UnlockAchievement(tile.Self().Name());
        game->WaitUntil("the notice", [&] { return tile.Self().Parent() == Hub::CameraScript->MyGUIlayer; });
        game->Frames(2);
        return tile;
      };
      const auto shoot = [&](const std::string& name) {
        if (const char* shots = std::getenv("HEARTHMERE_SHOTS")) {
          game->Shot(
              fmt::format("{}/notice_{}x{}_{}_{}.png", shots, width, height, landscape ? "l" : "p", name));
        }
      };
      // In play it keeps off the tiles that the board shows, and the message that follows keeps off it.
      Achievement_script& first = raise(0);
      ExpectNoticeClear(*game, first, shape + ", a notice in play");
      shoot("play");
      // The message comes after the notice has begun, so the same notice is checked once alone and
      // once with the bar below it.
      game->WaitUntil("the message", [] { return Hub::MessageToPlayerSystem->messageOn; });
      game->Frames(2);
      ExpectNoticeClear(*game, first, shape + ", a notice in play and its message");
      shoot("message");
      // The chest opened under it moves it off the chest's cards, once the chest's scroll has gone.
      game->Tap("TreasuryButton");
      game->Wait(1);
      ASSERT_EQ(Hub::MenuScript->OpenMenuString, menu::kTreasury) << shape;
      // Were the notice over by now, the checks that follow would no longer test a chest opened
      // under one.
      ASSERT_TRUE(Hub::AchievementManager->unlockInProgress) << shape;
      // The result is not used, because both outcomes are allowed here: beside the scroll, or
      // waiting for it.
      ExpectNoticeBesideTheScroll(*game, first, shape + ", the chest opened under a notice");
      game->Tap("09 Close_Button");
      game->Frames(2);
      ExpectNoticeClear(*game, first, shape + ", the chest opened under a notice");
      // The next achievement is raised once this one has run its course, so that the two do not
      // overlap.
      game->WaitUntil("the notice's end", [] { return !Hub::AchievementManager->unlockInProgress; });
      // And one that begins over the open chest.
      if (game->CanTap("09 Close_Button")) game->Tap("09 Close_Button");
      ExpectNoticeClear(*game, raise(1), shape + ", a notice over the chest");
      shoot("chest");
      game->WaitUntil("the notice's end", [] { return !Hub::AchievementManager->unlockInProgress; });
      // The same button closes the chest again, so that the third notice comes up in play.
      game->Tap("TreasuryButton");
      // A scroll that opens under a notice in play, as it swells too, has it stand beside the scroll or
      // wait for it.
      Achievement_script& third = raise(2);
      Hub::ScrollsManager->QueueTutorialMessage(scroll::kProduction, kPlainScroll);
      game->WaitUntil("the scroll", [] { return Hub::ScrollsManager->InfoScroll->shown; });
      // Looked at twice, one frame after the scroll appears and again a second later, since the
      // notice may still be swelling at the first look.
      game->Frames(1);
      ExpectNoticeBesideTheScroll(*game, third, shape + ", a scroll opened under a notice");
      game->Wait(1);
      ExpectNoticeBesideTheScroll(*game, third, shape + ", a scroll opened under a notice");
      shoot("scroll");
      // And the check sees a notice over the scroll.
      const Vec3 place = third.Self().Position();
      // Puts the notice back where notices are normally shown, depth included, as it may have been
      // waiting out of sight.
      third.Self().SetPosition(Hub::CameraScript->AchievementUnlockPosition->Position());
      const Camera& camera = *Hub::CameraScript->Cam;
      const Vec2 middle = camera.ScreenToWorld(Hub::CameraScript->PicturesOnScreen(third.Self()).Centre());
      // The tile's origin need not be the middle of its pictures, so it moves by the distance from
      // that middle to the scroll. With the origin at x 2, the middle at 5 and the scroll at 10,
      // the origin goes to 7 and the middle lands on 10.
      third.Self().SetXY(third.Self().XY() + Hub::ScrollsManager->InfoScroll->Self().XY() - middle);
      EXPECT_THAT(game->Covered(), Contains(testing::HasSubstr("covers the scroll \"Production\""))) << shape;
      third.Self().SetPosition(place);
    }
  }
}

// Queues the scroll before the unlock and then follows whichever way the notice takes on this
// screen. A notice that finds room beside the scroll ends the round early; one that waits has to
// outlast the scroll, and its message with it.
TEST_F(LayoutCheckTest, ANoticeRaisedOverAShownScrollStandsBesideItOrWaitsWithItsMessageUntilItCloses) {
  for (const auto& [width, height] : {std::pair{540, 960}, {720, 1280}, {768, 1024}, {1080, 2400}}) {
    for (const bool landscape : {false, true}) {
      const std::string shape = fmt::format("{}x{} {}", width, height, landscape ? "landscape" : "portrait");
      Launch({.landscape = landscape, .language = "KO", .width = width, .height = height});
      EnterLevel(1);
      // As the first wood's turn raises both.
      Hub::ScrollsManager->QueueTutorialMessage(scroll::kProduction, kPlainScroll);
      Achievement_script& tile = *Hub::AchievementManager->AllAchievements[0];
      Hub::AchievementManager->UnlockAchievement(tile.Self().Name());
      game->WaitUntil("the notice", [&] { return tile.Self().Parent() == Hub::CameraScript->MyGUIlayer; });
      // Cut to the language of the running game, so it has to be fetched after the launch.
      const std::string announcement =
          Game_script::LanguageCutout("Achievement unlocked.\n_Erfolg freigeschaltet.\n");
      const auto announced = [&] {
        // Searched for within the text, as the message goes on after this beginning.
        return Hub::MessageToPlayerSystem->MessageText->text.find(announcement) != std::string::npos;
      };
      const auto shoot = [&](const std::string& name) {
        if (const char* shots = std::getenv("HEARTHMERE_SHOTS")) {
          game->Shot(fmt::format("{}/{}_{}x{}_{}.png", shots, name, width, height, landscape ? "l" : "p"));
        }
      };
      // Longer than a notice takes: one that waits neither runs out nor is told of meanwhile.
      bool beside = false;
      // Four looks of two frames and two seconds each make more than eight seconds.
      for (int look = 0; look < 4; ++look) {
        game->Frames(2);
        // The check stands first in the condition so that it runs at each look; once it has been
        // true, the flag stays true.
        beside = ExpectNoticeBesideTheScroll(*game, tile, shape) || beside;
        // The message may come only after the notice has been seen.
        EXPECT_TRUE(beside || !announced()) << shape;
        game->Wait(2);
      }
      shoot("notice_over_scroll");
      // A notice shown beside the scroll has nothing left to wait for, so the steps below do not
      // apply to it.
      if (beside) continue;
      // Still in progress after the eight seconds, so the time spent waiting has not been taken
      // off the notice.
      EXPECT_TRUE(Hub::AchievementManager->unlockInProgress) << shape;
      game->Tap("09 Close_Button");
      game->Frames(2);
      ExpectNoticeClear(*game, tile, shape + ", after the scroll");
      game->WaitUntil("the message", announced);
      shoot("notice_after_scroll");
      game->WaitUntil("the notice's end", [] { return !Hub::AchievementManager->unlockInProgress; });
    }
  }
}

// Unlocks a tile, lets its notice end, and compares where it returned to with a game newly started
// on the same screen. The four rounds combine both orientations with a screen that stays or is
// turned while the notice is out.
TEST_F(LayoutCheckTest, AnUnlockedTileGoesBackToItsPageAsTheScreenStandsThen) {
  for (const bool landscape : {false, true}) {
    for (const bool turned : {false, true}) {
      const std::string shape = fmt::format("{}{}", landscape ? "landscape" : "portrait",
                                            turned ? ", turned during the notice" : "");
      Launch({.landscape = landscape});
      Achievement_script& tile = *Hub::AchievementManager->AllAchievements[0];
      Achievement_script& neighbour = *Hub::AchievementManager->AllAchievements[1];
      Hub::AchievementManager->UnlockAchievement(tile.Self().Name());
      game->WaitUntil("the notice", [&] { return tile.Self().Parent() == Hub::CameraScript->MyGUIlayer; });
      // Turned while the tile is away from its page, so a return to the place it left would be
      // wrong for the new screen.
      if (turned) game->Reshape(Screen::Height(), Screen::Width());
      game->WaitUntil("the notice's end", [] { return !Hub::AchievementManager->unlockInProgress; });
      // Where a fresh start on this screen puts it, beside its neighbour as before.
      const Vec3 place = tile.Self().Position(), beside = neighbour.Self().Position();
      const Vec2 scale = tile.Self().LocalScale();
      const std::string home = tile.Self().Parent()->Name();
      // A turn flips the orientation, so portrait turned and landscape unturned both start in
      // landscape. The smaller side is passed as width and the larger as height, since a profile
      // gives its size upright: 960x540 goes in as 540 and 960.
      Launch({.landscape = landscape != turned,
              .width = std::min(Screen::Width(), Screen::Height()),
              .height = std::max(Screen::Width(), Screen::Height())});
      Achievement_script& fresh = *Hub::AchievementManager->AllAchievements[0];
      EXPECT_EQ(home, fresh.Self().Parent()->Name()) << shape;
      // Compares the distance to the neighbour instead of the place itself, so that it does not
      // matter where the page as a whole lies.
      EXPECT_NEAR(
          glm::distance(place - beside, fresh.Self().Position() -
                                            Hub::AchievementManager->AllAchievements[1]->Self().Position()),
          0.0f, 1e-3f)
          << shape;
      EXPECT_NEAR(glm::distance(scale, fresh.Self().LocalScale()), 0.0f, 1e-4f) << shape;
    }
  }
}

TEST_F(LayoutCheckTest, ANoticeKeepsItsShapeAndItsPlaceOffTheBoardWhenTheScreenTurns) {
  Launch({.language = "KO"});
  EnterLevel(1);
  Achievement_script& tile = *Hub::AchievementManager->AllAchievements[0];
  Hub::AchievementManager->UnlockAchievement(tile.Self().Name());
  game->WaitUntil("the notice", [&] { return tile.Self().Parent() == Hub::CameraScript->MyGUIlayer; });
  // While the notice swells its size keeps changing, so the reference shape is taken once that is
  // over.
  game->WaitUntil("the swell", [&] { return !tile.animating; });
  const auto shape = [&] {
    const Vec2 size = Hub::CameraScript->PicturesOnScreen(tile.Self()).Size();
    // Width over height does not depend on the notice's size: 300 by 100 and 150 by 50 both give
    // 3.
    return size.x / size.y;
  };
  const float upright = shape();
  // Turns to landscape and back, so the second round also shows that nothing is left over from the
  // first.
  for (const auto& [width, height, screen] : {std::tuple{960, 540, "landscape"}, {540, 960, "portrait"}}) {
    game->Reshape(width, height);
    game->Frames(3);
    EXPECT_THAT(game->Cramped(), IsEmpty()) << screen;
    // A fiftieth either way is allowed: a shape of 3 may come out between 2.94 and 3.06.
    EXPECT_NEAR(shape(), upright, 0.02f * upright) << screen;
    if (const char* shots = std::getenv("HEARTHMERE_SHOTS")) {
      game->Shot(fmt::format("{}/notice_turned_{}.png", shots, screen));
    }
  }
}

TEST_F(LayoutCheckTest, ANoticeOverABoardLargerThanTheScreenKeepsOffItsTiles) {
  for (const bool landscape : {false, true}) {
    const std::string shape = landscape ? "landscape" : "portrait";
    Launch({.landscape = landscape, .language = "KO"});
    // This level's board reaches beyond the screen, so there is less free room around it than on
    // the small board of level 1.
    EnterLevel(22);
    Achievement_script& tile = *Hub::AchievementManager->AllAchievements[0];
    Hub::AchievementManager->UnlockAchievement(tile.Self().Name());
    game->WaitUntil("the notice", [&] { return tile.Self().Parent() == Hub::CameraScript->MyGUIlayer; });
    game->Frames(2);
    // Called without leave to lie over the map, so a single covered tile in view fails the test.
    ExpectNoticeClear(*game, tile, shape);
    if (const char* shots = std::getenv("HEARTHMERE_SHOTS")) {
      game->Shot(fmt::format("{}/notice_level22_{}.png", shots, shape));
    }
  }
}

TEST_F(LayoutCheckTest, AFinishedSandboxMapIsFramedAnewWhenTheScreenTurns) {
  for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape ? "turned from landscape" : "turned from portrait");
    Launch({.landscape = landscape, .language = "DE", .width = 768, .height = 1024});
    EnterSandbox(0);
    FillAllButOneTile();
    // The last free tile is filled by this one move, which finishes the sandbox map.
    PlayAimlessly(*game, 1);
    ASSERT_EQ(Hub::MenuScript->OpenMenuString, menu::kGameFinished);
    game->WaitUntil("the map at rest", [] { return !Hub::CameraScript->focusing; });
    ExpectClear("the finished map");
    // The finished map stays open during the turn, so the second check sees it framed anew and not
    // opened anew.
    game->Reshape(Screen::Height(), Screen::Width());
    game->WaitUntil("the map at rest", [] { return !Hub::CameraScript->focusing; });
    ExpectClear("the finished map turned");
  }
}

TEST_F(LayoutCheckTest, ANoticeAndItsMessageOnAFinishedLevelKeepOffItsMapStarsAndButtons) {
  // The message's two lines stand at their full height in English and German, and shrink in Korean.
  for (const auto& [width, height] : {std::pair{540, 960}, {1080, 2400}}) {
    for (const bool landscape : {false, true}) {
      // Each entry sets a level together with a language; level 24 is played in all three, level 1
      // in Korean alone.
      for (const auto& [level, language] : {std::pair{1, "KO"}, {24, "KO"}, {24, "EN"}, {24, "DE"}}) {
        const std::string shape = fmt::format("level {}, {}x{} {} in {}", level, width, height,
                                              landscape ? "landscape" : "portrait", language);
        Launch({.landscape = landscape, .language = language, .width = width, .height = height});
        EnterLevel(level);
        FillAllButOneTile();
        PlayAimlessly(*game, 1);
        ASSERT_EQ(Hub::MenuScript->OpenMenuString, menu::kGameFinished) << shape;
        Achievement_script& tile = *Hub::AchievementManager->AllAchievements[0];
        Hub::AchievementManager->UnlockAchievement(tile.Self().Name());
        game->WaitUntil("the notice", [&] { return tile.Self().Parent() == Hub::CameraScript->MyGUIlayer; });
        // Three things move at once here: the map, the stars and the notice's own swell. Measuring
        // before all have stopped would compare places that none of them keeps.
        game->WaitUntil("the map and the stars at rest", [&] {
          return !Hub::CameraScript->focusing && !Hub::FinalStarDisplay->Sliding() && !tile.animating;
        });
        game->Frames(2);
        // A small upright screen has no room beside its stars, map and buttons for a notice, which
        // lies over the map for its seconds there; its message keeps off the map.
        const bool noRoom = !landscape && height < 1000;
        ExpectNoticeClear(*game, tile, shape + ", a notice", noRoom);
        const Rect notice = Hub::CameraScript->PicturesOnScreen(tile.Self());
        const Object& score = *Hub::FinalStarDisplay->ScoreThing;
        // The score is measured by its own sprite, whose extent is taken through its place in the
        // world and the camera onto the screen.
        EXPECT_FALSE(notice.Overlaps(
            (Hub::CameraScript->Cam->ToScreen() * score.World()).Around(score.Sprite().Extent())))
            << shape << ", the score";
        for (const Ref<SpriteView>& star : Hub::FinalStarDisplay->StarSprites) {
          // A star with an alpha of zero is not to be seen, so the notice may lie over it.
          if (star->color.a > 0) {
            EXPECT_FALSE(notice.Overlaps(Hub::CameraScript->PicturesOnScreen(star->Self())))
                << shape << ", " << star->Self().Name();
          }
        }
        game->WaitUntil("the message", [] { return Hub::MessageToPlayerSystem->messageOn; });
        game->Frames(2);
        // The leave to cover tiles holds for the notice alone, so a message over the map is still
        // reported here.
        ExpectNoticeClear(*game, tile, shape + ", a notice and its message", noRoom);
        if (const char* shots = std::getenv("HEARTHMERE_SHOTS")) {
          game->Shot(fmt::format("{}/finished_{}_{}x{}_{}_{}.png", shots, level, width, height,
                                 landscape ? "l" : "p", language));
        }
        game->WaitUntil("the notice's end", [] { return !Hub::AchievementManager->unlockInProgress; });
        game->Frames(2);
        // The message is checked once more after the notice has gone, and with no findings set
        // aside, even on the small upright screen.
        EXPECT_THAT(game->Cramped(), IsEmpty()) << shape << ", the message alone";
      }
    }
  }
}

}  // namespace
}  // namespace hearthmere
