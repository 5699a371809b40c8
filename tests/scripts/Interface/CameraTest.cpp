// Panning, zooming, resizing and screenshots.
#include <fmt/ranges.h>

#include "platform/scene/Engine.h"
#include "scripts/Economy/FaithPointsPanel_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/ProgressBar_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
#include "scripts/Levels/LevelStarInfoScreen_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"
#include "tests/support/BoardTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"
#include "tools/drive/State.h"

namespace hearthmere {
namespace {

constexpr int kLargestMap = 23;

class CameraTest : public BoardTest {
 protected:
  static Camera_script& View() { return *Hub::CameraScript; }
  static Vec2 Place() { return View().Self().XY(); }

  /// Drags from the middle of the screen in even steps, and rests that many frames before letting go.
  void Swipe(Vec2 step, int rest) {
    Vec2 point = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
    game->PressAt(point);
    for (int i = 0; i < 6; ++i) game->MoveTo(point += step);
    game->Frames(rest);
    game->Release();
  }

  /// The name of everything that is drawn and not part of the board.
  static List<std::string> InterfaceInView(const Object& object = *View().MyGUIlayer) {
    List<std::string> names;
    if (!object.Active()) return names;
    if (object.Z() > depth::kCamera) names.push_back(object.Name());
    for (const Object* child : object.Children()) names.Append(InterfaceInView(*child));
    std::ranges::sort(names);
    return names;
  }

  /// The box on the screen, in pixels, around the board's playable tiles.
  static Rect BoardOnScreen() {
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Ref<Tile_script>& tile : Hub::Tiles) {
      if (!tile || tile->Content == state::kEndOfMap) continue;
      const Rect seen = (View().Cam->ToScreen() * tile->Self().World()).Around({Vec2(-0.5f), Vec2(0.5f)});
      box = {glm::min(box.min, seen.min), glm::max(box.max, seen.max)};
    }
    return box;
  }
  static Rect ScreenBox(const Object& object) {
    return (View().Cam->ToScreen() * object.World()).Around(object.Box().Extent());
  }

  /// Where each button that a tap reaches lies on the screen, in pixels, what else is shown, and in a
  /// game where its board is.
  struct Layout {
    std::map<std::string, Rect> buttons;
    List<std::string> shown;
    std::optional<Rect> board;
  };
  Layout LayoutNow() const {
    Layout layout{.shown = InterfaceInView()};
    if (Hub::GameScript->gameInProgress) layout.board = BoardOnScreen();
    for (const std::string& name : game->Buttons()) {
      int count = 0;
      for (Object* object : Engine::Current().scene.FindAllWithName(name)) {
        if (!game->Reach(*object)) continue;
        const Rect box = (View().Cam->ToScreen() * object->World()).Around(object->Box().Extent());
        layout.buttons.emplace(fmt::format("{} {}", name, count++), box);
      }
    }
    return layout;
  }
  static void ExpectSameLayout(const Layout& seen, const Layout& fresh, std::string_view where) {
    EXPECT_EQ(seen.shown, fresh.shown) << where;
    ASSERT_EQ(seen.board.has_value(), fresh.board.has_value()) << where;
    if (seen.board) {
      EXPECT_LT(glm::distance(seen.board->min, fresh.board->min), 1.5f) << where << " the board";
      EXPECT_LT(glm::distance(seen.board->max, fresh.board->max), 1.5f) << where << " the board";
    }
    ASSERT_EQ(seen.buttons.size(), fresh.buttons.size()) << where;
    for (auto a = seen.buttons.begin(), b = fresh.buttons.begin(); a != seen.buttons.end(); ++a, ++b) {
      EXPECT_EQ(a->first, b->first) << where;
      EXPECT_LT(glm::distance(a->second.min, b->second.min), 1.5f) << where << " " << a->first;
      EXPECT_LT(glm::distance(a->second.max, b->second.max), 1.5f) << where << " " << a->first;
    }
  }
  /// Every picture and text of the interface that is drawn, by name, with its box on the screen in pixels,
  /// the board's playable tiles and the zoom: what a screen that lays the board out around its pieces shows.
  struct Drawn {
    std::vector<std::pair<std::string, Rect>> pieces;
    Rect board;
    float zoom;
  };
  /// Without the backdrop, which drifts with the board as the view follows a villager.
  static Drawn DrawnNow(bool withBackdrop = true) {
    Drawn drawn{.board = BoardOnScreen(), .zoom = View().Cam->size};
    const std::function<void(const Object&)> visit = [&](const Object& object) {
      if (!object.Active() || (!withBackdrop && &object == View().Background.Get())) return;
      const Affine seen = View().Cam->ToScreen() * object.World();
      if (Camera::Sees(object.Z() - View().Self().Z())) {
        if (const Ref<SpriteView> sprite = object.Get<SpriteView>();
            sprite && sprite->enabled && sprite->color.a > 0) {
          // An upright picture is drawn turned as the view is, whatever its object's turn: its place counts.
          const Vec2 place = View().Cam->WorldToScreen(object.XY());
          drawn.pieces.emplace_back(object.Name(),
                                    sprite->upright ? Rect{place, place} : seen.Around(sprite->Extent()));
        }
        if (const Ref<TextMesh> text = object.Get<TextMesh>(); text && text->enabled && !text->text.empty()) {
          drawn.pieces.emplace_back(object.Name() + " " + text->text, seen.Around(text->Layout().extent));
        }
      }
      for (const Object* child : object.Children()) visit(*child);
    };
    visit(*View().MyGUIlayer);
    // Pieces made again for a new shape of screen come after their siblings; the order says nothing.
    std::ranges::sort(drawn.pieces, [](const auto& a, const auto& b) {
      const auto key = [](const auto& piece) {
        return std::tuple(piece.first, std::round(piece.second.min.x / 8),
                          std::round(piece.second.min.y / 8));
      };
      return key(a) < key(b);
    });
    return drawn;
  }
  /// A board that moves on its own, under a followed villager, is compared by its zoom alone.
  static void ExpectSameDrawn(const Drawn& seen, const Drawn& fresh, std::string_view where,
                              bool boardStands = true) {
    const auto near = [](const Rect& a, const Rect& b) {
      return glm::distance(a.min, b.min) < 1.5f && glm::distance(a.max, b.max) < 1.5f;
    };
    const auto text = [](const Rect& r) {
      return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", r.min.x, r.min.y, r.max.x, r.max.y);
    };
    if (boardStands) {
      EXPECT_TRUE(near(seen.board, fresh.board))
          << where << " the board " << text(seen.board) << " for " << text(fresh.board);
    }
    EXPECT_NEAR(seen.zoom, fresh.zoom, 1e-3f * fresh.zoom) << where << " the zoom";
    const auto names = [](const Drawn& drawn) {
      std::multiset<std::string> all;
      for (const auto& piece : drawn.pieces) all.insert(piece.first);
      return all;
    };
    const std::multiset<std::string> shown = names(seen), expected = names(fresh);
    std::vector<std::string> extra, missing;
    std::ranges::set_difference(shown, expected, std::back_inserter(extra));
    std::ranges::set_difference(expected, shown, std::back_inserter(missing));
    ASSERT_EQ(seen.pieces.size(), fresh.pieces.size())
        << where << ": drawn besides " << fmt::format("{}", fmt::join(extra, ", ")) << "; not drawn "
        << fmt::format("{}", fmt::join(missing, ", "));
    for (std::size_t i = 0; i < seen.pieces.size(); ++i) {
      const auto& [name, box] = seen.pieces[i];
      EXPECT_EQ(name, fresh.pieces[i].first) << where;
      EXPECT_TRUE(near(box, fresh.pieces[i].second))
          << where << " " << name << ": " << text(box) << " for " << text(fresh.pieces[i].second);
    }
  }
  /// Up to the moment when level 1's introduction stands over its map and waits for the tap.
  void EnterIntroduction() {
    game->Tap("Campaign_Button");
    const Ref<Level_script> level = Hub::CampaignScript->GetLevelByIdentifiyer(1);
    Hub::MenuScript->LoadedLevel = level;
    level->FadeOutThenStart();
    game->WaitUntil("the introduction", [] {
      return Hub::LevelStarInfoScreen->shown && Hub::LevelStarInfoScreen->animationDone && !View().focusing;
    });
  }
  /// Up to a finished level 1's stars and map, or its screenshot view.
  void FinishLevel(bool screenshotView) {
    EnterLevel(1);
    FillAllButOneTile();
    PlayAimlessly(*game, 1);
    game->WaitUntil("the finished map", [] { return !View().focusing && !Hub::FinalStarDisplay->Sliding(); });
    if (!screenshotView) return;
    game->Tap("ScreenshotView_Button");
    game->Wait(1);
    game->WaitUntil("the screenshot view", [] { return !View().focusing; });
  }

  /// Taps the button and waits for what it opens to stand.
  void Open(std::string_view button) {
    game->Tap(button);
    Settle();
  }
  /// Until no scroll, menu or view moves any more.
  void Settle() {
    game->Wait(1.5f);
    game->WaitUntil("the view to stand", [] { return !View().focusing; });
  }
  /// Up to the sandbox picker with that map chosen.
  void OpenPicker(int map) {
    Hub::MapCreator->CurrentLevel = map;
    Hub::MenuScript->sandboxWarningshown = true;
    game->Tap("CreateMap_Button");
    WaitForMenu(*game, menu::kMapPicker);
    game->Wait(2);
  }
  /// Up to a sandbox map's own introduction, which waits for the tap that starts the game.
  void EnterSandboxIntroduction(int map) {
    OpenPicker(map);
    game->Tap("StartSandboxGameButton");
    // The view glides from the picker's framing into the introduction's.
    game->WaitUntil("the sandbox's introduction",
                    [this] { return game->Logged("Message now!") && !View().focusing; });
    game->Wait(1);
  }
  /// Up to the camera following the castle's villager, after a double tap on its tile.
  void FollowTheKing() {
    EnterLevel(1);
    const int castle = Hub::GlobalNavigationController->CastleTileIntList.front();
    for (int tap = 0; tap < 2; ++tap) game->TapTile(castle % Hub::BoardSizeX, castle / Hub::BoardSizeX);
    ASSERT_TRUE(View().followingWorker);
    game->Wait(2);
  }
  /// Up to the first page of the credits, standing alone on the screen.
  void ShowCredits() {
    Hub::MenuScript->ShowCredits();
    game->WaitUntil("the credits", [] { return Hub::ScrollsManager->InfoScroll->shown; });
    game->Wait(1.5f);
  }
  /// Up to an info scroll over level 1.
  void ShowScroll(const std::string& key) {
    EnterLevel(1);
    Hub::ScrollsManager->InfoScroll->SetByString(key, kPlainScroll);
    Hub::ScrollsManager->InfoScroll->Show();
    UntilTheScrollStandsStill();
  }
  /// Up to the first page of one of the glossary's categories, opened from the pause menu of level 1.
  void OpenGlossary(std::string_view category) {
    EnterLevel(1);
    for (const std::string_view button : {"InGameMenu_Button", "Glossary Menu", "09 Close_Button"})
      Open(button);
    Open(category);
    UntilTheScrollStandsStill();
  }
  /// A scroll's type line blinks for two seconds after the scroll is filled, and a screen is compared
  /// with it standing.
  void UntilTheScrollStandsStill() {
    game->WaitUntil("the type line to stand",
                    [] { return !Hub::ScrollsManager->InfoScroll->IsRunning(routine::kBlinkNewCoroutine); });
  }
  /// Up to the bible of a sandbox game with a church, with too little faith for a redraw: the price tags
  /// then stand still, where an affordable one pulses.
  void OpenBible() {
    EnterSandbox(9);
    Lay(1, 1, ground::kBuildingLot);
    game->Frames(1);
    At(1, 1).SetBuilding(building::kChurch);
    // The view that a game begun with the church gives: the bible's button is one of those that the
    // board keeps clear of.
    View().ZoomToTheBoard();
    Settle();
    SetStock(good::kFaith, 5);
    Hub::FaithPointsPanel->LoadScore();
    Open("BibleMenuButton");
  }
  /// A building lot snapped beside a road, with the carousel of what it may hold.
  void OpenCarousel() {
    StartOnBareBoardHere();
    Lay(3, 4, ground::kRoadJunction);
    SetStock(good::kWood, 30);
    Snap(Hold(0, ground::kBuildingLot, 3), 2, 4);
    Open("BuildMenu");
  }
  /// Up to level 1 lost, with its scroll shown.
  void LoseLevel() {
    EnterLevel(1);
    LoseTheGame(*game);
    Settle();
  }

  /// The game as the driver tells it, without what depends on the screen.
  nlohmann::json GameInProgress() const {
    nlohmann::json state = DescribeState(*game);
    for (const char* onScreen : {"buttons", "texts", "cramped"}) state.erase(onScreen);
    return state;
  }
};

/// A window dragged to each of these shapes, and back to where it began.
struct Shape {
  int width, height;
};
constexpr Shape kShapes[] = {{1280, 720}, {1080, 2400}, {1536, 2048}, {1024, 768}, {540, 960}};

TEST_F(CameraTest, AThrowGlidesUpToTheBoundsAndAPlacementDoesNot) {
  Launch();
  EnterSandbox(kLargestMap);
  Swipe({0, 30}, 3);
  const Vec2 placed = Place();
  EXPECT_LT(placed.y, -1);
  game->Wait(1);
  EXPECT_EQ(Place(), placed);

  Swipe({0, 30}, 0);
  const Vec2 thrown = Place();
  game->Wait(2.5f);
  EXPECT_LT(Place().y, thrown.y - 1);

  for (int i = 0; i < 12; ++i) Swipe({30, 50}, 0);
  game->Wait(2.5f);
  const Vec2 corner = View().Cam->ScreenToWorld({0, 0});
  EXPECT_NEAR(corner.x, -(Hub::BoardSizeX + 1) / 2.0f, 1e-3);
  EXPECT_NEAR(corner.y, -(Hub::BoardSizeY + 1) / 2.0f, 1e-3);
}

TEST_F(CameraTest, LeavingTheMapViewPansAndZoomsTogetherToAPlaceWithinTheBounds) {
  for (const bool landscape : {false, true}) {
    Launch({.landscape = landscape});
    EnterSandbox(kLargestMap);
    const Vec2 iconSize = View().FreeMenuIcons->Scale() / View().Cam->size;
    game->Tap("MapView_Button");
    game->WaitUntil("the map view", [] { return View().zoomComplete; });
    EXPECT_GE(Hub::ScreenWidthWorld, Hub::BoardSizeX - 1e-3);
    EXPECT_GE(Hub::ScreenHeightWorld, Hub::BoardSizeY - 1e-3);
    EXPECT_TRUE(Arrived(View().FreeMenuIcons->Scale() / View().Cam->size, iconSize));

    View().ZoomInToDefaultOnTransform(View().BottomRightTile()->Self());
    game->WaitUntil("either to arrive", [] {
      return View().Cam->size == View().DesiredZoom || Place() == View().DesiredPosition;
    });
    EXPECT_FALSE(View().focusing);
    const Vec2 tile = View().Cam->WorldToScreen(View().BottomRightTile()->Self().XY());
    EXPECT_NEAR(tile.x, Screen::Width() - 2 * 96, 1);
    EXPECT_NEAR(tile.y, 2 * 96, 1);
  }
}

TEST_F(CameraTest, AfterAResizeExactlyWhatWasShownIsShown) {
  Launch();
  EnterLevel(1);
  PlayAimlessly(*game, 4);
  // A larger window, one of another shape and the first again: in play, then with a menu open.
  for (const char* button : {"", "TreasuryButton"}) {
    if (*button) TapAll(*game, {button, "09 Close_Button"});
    game->Wait(3);
    const List<std::string> shown = InterfaceInView();
    const List<std::string> buttons = game->Buttons();
    const float fill = Hub::InGameLevelTarget->ProgressBar->Self().LocalScale().x;
    for (const Vec2& size : {Vec2(810, 1440), Vec2(600, 960), Vec2(540, 960)}) {
      game->Resize(size.x, size.y);
      game->Frames(2);
      EXPECT_EQ(InterfaceInView(), shown);
      EXPECT_THAT(game->Buttons(), testing::UnorderedElementsAreArray(buttons));
      EXPECT_FALSE(Hub::ScrollsManager->InfoScroll->shown);
    }
    EXPECT_NEAR(Hub::InGameLevelTarget->ProgressBar->Self().LocalScale().x, fill, 1e-3);
  }
}

TEST_F(CameraTest, AWindowDraggedToAnyShapeIsLaidOutAsAFreshStartAtThatSizeIs) {
  std::map<std::pair<int, int>, std::pair<Layout, Layout>> fresh;
  for (const auto& [width, height] : kShapes) {
    Launch(
        {.landscape = width > height, .width = std::min(width, height), .height = std::max(width, height)});
    game->Tap("Campaign_Button");
    const Layout menu = LayoutNow();
    game->Tap("Back_Button");
    EnterLevel(1);
    fresh[{width, height}] = {menu, LayoutNow()};
  }

  Launch();
  game->Tap("Campaign_Button");
  for (const auto& [width, height] : kShapes) {
    game->Reshape(width, height);
    game->Frames(2);
    ExpectSameLayout(LayoutNow(), fresh[{width, height}].first, fmt::format("menu at {}x{}", width, height));
  }
  game->Tap("Back_Button");
  EnterLevel(1);
  const nlohmann::json before = GameInProgress();
  for (const auto& [width, height] : kShapes) {
    game->Reshape(width, height);
    game->Frames(2);
    ExpectSameLayout(LayoutNow(), fresh[{width, height}].second,
                     fmt::format("level at {}x{}", width, height));
    EXPECT_EQ(GameInProgress(), before);
    EXPECT_EQ(Storage().GetInt("ScreenOrientationLandscape"), width > height ? 1 : 0);
  }
}

TEST_F(CameraTest, EveryScreenIsLaidOutAfterAResizeAsAFreshStartLaysItOut) {
  constexpr Shape kTurns[] = {{1024, 768},  {2400, 1080}, {540, 960}, {1280, 720},
                              {1080, 2400}, {768, 1024},  {960, 540}, {720, 1280}};
  const auto inLevel = [this](std::vector<std::string_view> buttons) {
    return [this, buttons] {
      EnterLevel(1);
      for (const std::string_view button : buttons) Open(button);
    };
  };
  const auto inSandbox = [this](std::vector<std::string_view> buttons) {
    return [this, buttons] {
      // Its category buttons come a frame after the game is handed over.
      EnterSandbox(9);
      Settle();
      for (const std::string_view button : buttons) Open(button);
    };
  };
  const auto inMenus = [this](std::vector<std::string_view> buttons) {
    return [this, buttons] {
      for (const std::string_view button : buttons) Open(button);
    };
  };
  const struct {
    const char* screen;
    std::function<void()> reach;
    /// The screen lays the whole map out in the room that its pieces leave.
    bool framesTheMap = false;
    /// The view follows a villager, who walks on: it is to stay in view.
    bool follows = false;
  } kScreens[] = {
      {"the introduction", [this] { EnterIntroduction(); }, true},
      {"the finished level", [this] { FinishLevel(false); }, true},
      {"the screenshot view", [this] { FinishLevel(true); }, true},
      {"the campaign menu", inMenus({"Campaign_Button"})},
      {"the options", inMenus({"Settings_Button"})},
      {"more options", inMenus({"Settings_Button", "<size=26>More Options</size>"})},
      {"the first achievements", inMenus({"Achievements_Button"})},
      {"the last achievements", inMenus({"Achievements_Button", "NextMenu_Button", "NextMenu_Button"})},
      {"the credits", [this] { ShowCredits(); }},
      {"a sandbox game", inSandbox({})},
      {"the chest", inLevel({"TreasuryButton"})},
      {"the castle menu", inSandbox({"CastleButtonInv"})},
      {"the regency menu", inSandbox({"CrownButton"})},
      {"the in-game menu", inLevel({"InGameMenu_Button"})},
      {"the restart question", inLevel({"InGameMenu_Button", "Restart_Button"})},
      {"the abandon question", inLevel({"InGameMenu_Button", "AbandonGameButton"})},
      {"the map view", inLevel({"MapView_Button"})},
      {"the star targets", inLevel({"StarInfo_Button"})},
      {"a lost game", [this] { LoseLevel(); }},
      {"the sandbox's introduction", [this] { EnterSandboxIntroduction(9); }, true},
      {"the sandbox picker, its map with a best score",
       [this] {
         Hub::MapCreator->AllLevels[3]->HighscoreList.front() = 1200;
         OpenPicker(3);
       }},
      {"the bible", [this] { OpenBible(); }},
      {"the building carousel", [this] { OpenCarousel(); }},
      {"a followed villager", [this] { FollowTheKing(); }, false, true},
      {"an info scroll over a level", [this] { ShowScroll(building::kWoodcutter); }},
      {"the glossary", [this] { OpenGlossary("Glossary Buildings"); }},
  };
  for (const auto& [screen, reach, framesTheMap, follows] : kScreens) {
    std::map<std::pair<int, int>, Drawn> fresh;
    for (const auto& [width, height] : kTurns) {
      Launch(
          {.landscape = width > height, .width = std::min(width, height), .height = std::max(width, height)});
      reach();
      fresh[{width, height}] = DrawnNow(!follows);
      if (!framesTheMap) continue;
      // Each of them shows the whole map in the frame that its ring draws, which reaches about this far
      // beyond the outer tiles, as a share of a tile.
      constexpr float kFrameDrawn = 0.3f;
      const Rect& board = fresh[{width, height}].board;
      const float frame = kFrameDrawn * (board.max.x - board.min.x) /
                          (width > height ? Hub::BoardSizeY - 2 : Hub::BoardSizeX - 2);
      const Rect screenBox({0, 0}, {width, height});
      EXPECT_TRUE(screenBox.Contains(board.min - frame) && screenBox.Contains(board.max + frame))
          << screen << " at " << width << "x" << height;
      // ... and in the room that its pieces leave.
      EXPECT_THAT(game->Cramped(), testing::IsEmpty()) << screen << " at " << width << "x" << height;
    }
    Launch();
    reach();
    for (const auto& [width, height] : kTurns) {
      game->Reshape(width, height);
      game->Frames(2);
      const std::string where = fmt::format("{} at {}x{}", screen, width, height);
      ExpectSameDrawn(DrawnNow(!follows), fresh[{width, height}], where, !follows);
      if (follows) {
        EXPECT_TRUE(Rect({0, 0}, {width, height})
                        .Contains(View().Cam->WorldToScreen(View().WorkerToFollowTransform->XY())))
            << where << " the villager";
      }
    }
  }
}

TEST_F(CameraTest, AResizeKeepsAViewThatThePlayerDraggedAwayFromTheDefault) {
  Launch();
  EnterLevel(1);
  game->Wait(1);
  game->Reshape(960, 540);
  game->Frames(2);
  const Rect framed = BoardOnScreen();
  Swipe({12, 0}, 3);
  game->Wait(1);
  const Rect dragged = BoardOnScreen();
  ASSERT_GT(glm::distance(dragged.min, framed.min), 8);
  game->Reshape(1280, 720);
  game->Frames(2);
  // Not framed anew: the board keeps its place in the view's share, which a fresh start would not give.
  const Rect after = BoardOnScreen();
  const float scale = 720.0f / 540;
  EXPECT_GT(glm::distance(after.min, framed.min * scale), 8);
}

TEST_F(CameraTest, InLandscapeTheBoardTakesTheWholeHeightBetweenTheBarAndTheHeldCards) {
  // The shapes of the screen, as their portrait sides, and the tile each gives level 1.
  for (const auto& [width, height] :
       {std::pair{540, 960}, {720, 1280}, {768, 1024}, {1080, 2400}, {1536, 2048}}) {
    for (const bool landscape : {false, true}) {
      SCOPED_TRACE(fmt::format("{}x{}, landscape {}", width, height, landscape));
      Launch({.landscape = landscape, .width = width, .height = height});
      EnterLevel(1);
      game->Wait(2);
      const Rect board = BoardOnScreen();
      const float tile =
          (board.max.x - board.min.x) / (landscape ? Hub::BoardSizeY - 2 : Hub::BoardSizeX - 2);
      std::cout << fmt::format("level 1 at {}x{}: tiles of {:.0f} px\n", landscape ? height : width,
                               landscape ? width : height, tile);
      EXPECT_THAT(game->Covered(), testing::IsEmpty());
      if (!landscape) continue;
      const Object& bar = Hub::InGameLevelTarget->Self().Child(0);
      const float below = (View().Cam->ToScreen() * bar.World()).Around(bar.Sprite().Extent()).min.y;
      const float goods = ScreenBox(Require("GoodsConstruction")).min.y;
      const float above = ScreenBox(View().CardHolder->Child("Tray")).max.y;
      // It reaches at least from the held cards up to the goods buttons, beside which it may reach the
      // bar. Its margin is a tenth of a tile on either side.
      EXPECT_LT(goods, below);
      EXPECT_GT(board.Size().y, 0.95f * (goods - above)) << "tiles of " << tile << " px";
    }
  }
}

TEST_F(CameraTest, TheMainMenuLogoTakesAFreshStartsSizeAfterAResize) {
  // The logo is drawn smaller on a slender portrait screen; leaving that shape must undo it.
  const auto logoOnScreen = [] {
    const Affine seen = View().Cam->ToScreen() * Require("MainMenuLogo").World();
    return glm::length(seen.xAxis);
  };
  std::map<std::pair<int, int>, float> fresh;
  for (const auto& [width, height] : kShapes) {
    Launch(
        {.landscape = width > height, .width = std::min(width, height), .height = std::max(width, height)});
    fresh[{width, height}] = logoOnScreen();
  }
  Launch({.width = 1080, .height = 2400});
  for (const auto& [width, height] : kShapes) {
    game->Reshape(width, height);
    game->Frames(2);
    const float expected = fresh[{width, height}];
    EXPECT_NEAR(logoOnScreen(), expected, 0.03f * expected) << width << "x" << height;
  }
}

TEST_F(CameraTest, TurningTheScreenInPlaceKeepsTheInterfaceUprightAndAtItsSize) {
  Launch();
  game->Tap("Settings_Button");
  View().ChangeToLandscape();
  game->Wait(1.5f);
  ASSERT_TRUE(Hub::landscape);
  game->Tap("Back_Button");
  const Affine turned = View().Cam->ToScreen() * Require("Campaign_Button").World();
  Launch({.landscape = true});
  const Affine fresh = View().Cam->ToScreen() * Require("Campaign_Button").World();
  EXPECT_NEAR(turned.xAxis.x, fresh.xAxis.x, 0.1);
  EXPECT_NEAR(turned.yAxis.y, fresh.yAxis.y, 0.1);
  EXPECT_NEAR(turned.xAxis.y, 0, 1e-3);
}

TEST_F(CameraTest, AVillagerIsFollowedUntilThePlayerCancels) {
  Launch();
  EnterLevel(1);
  Hub::MarkedTile = Hub::Tiles[Hub::GlobalNavigationController->CastleTileIntList.front()];
  Hub::MenuScript->ShowWorker();
  game->Wait(2);
  EXPECT_FLOAT_EQ(View().Cam->size, 2.8f);
  EXPECT_LT(glm::distance(Place(), Hub::MarkedObject->XY()), 0.1f);
  game->Tap("Deselector");
  game->Wait(1);
  EXPECT_FALSE(View().followingWorker);
  EXPECT_EQ(View().Cam->size, View().GetDefaultZoomFloat());
}

TEST_F(CameraTest, ScreenshotsOfAnEarlierRunAreKept) {
  for (int run = 0; run < 2; ++run) {
    Launch({.onDisk = true});
    game->Key("S");
    EXPECT_TRUE(game->Logged(fmt::format("saved screenshot {}", run)));
  }
  EXPECT_TRUE(std::filesystem::exists(Folder() / "Screenshot0.png"));
  EXPECT_TRUE(std::filesystem::exists(Folder() / "Screenshot1.png"));
}

TEST_F(CameraTest, TheScreenshotViewEndsByADoubleTapOrTheBackKey) {
  constexpr char kScreen[] = "ScreenshotTakenFullScreenButton";
  Launch();
  EnterLevel(1);
  FillAllButOneTile();
  PlayAimlessly(*game, 1);
  for (const bool byKey : {false, true}) {
    game->Tap("ScreenshotView_Button");
    for (int slowTap = 0; slowTap < 2; ++slowTap) {
      game->Wait(0.6f);
      game->Tap(kScreen);
    }
    ASSERT_EQ(Hub::MenuScript->OpenMenuString, "WaitForScreenshotMenu");
    EXPECT_GT(Hub::SplashLogo->Z(), depth::kCamera);
    game->Tap("Screenshot");
    EXPECT_TRUE(game->Logged(fmt::format("saved screenshot {:d}", byKey)));
    byKey ? game->Key("Escape") : game->Tap(kScreen);
    EXPECT_EQ(Hub::MenuScript->OpenMenuString, "GameFinishedMenu");
    EXPECT_LT(Hub::SplashLogo->Z(), depth::kCamera);
  }
}

}  // namespace
}  // namespace hearthmere
