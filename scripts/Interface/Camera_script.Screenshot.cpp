// Screenshot files, and the view of a finished map with nothing but a watermark on it.
#include "scripts/Interface/Camera_script.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

constexpr auto& kViewMenu = menu::kScreenshotView;
constexpr float kDoubleTapSeconds = 0.4f;
/// From the screen's corner to the watermark's, as a share of the screen's height.
constexpr float kWatermarkInset = 0.02f;

std::string FileName(int number) { return fmt::format("Screenshot{}.png", number); }

}  // namespace

void Camera_script::TakeScreenshot() {
  StartRoutine(routine::kTakeScreenshotCoroutine, TakeScreenshotCoroutine());
}

Routine Camera_script::TakeScreenshotCoroutine() {
  while (Screen::CaptureExists(FileName(ScreenshotNumber))) ++ScreenshotNumber;
  Screen::Capture(FileName(ScreenshotNumber));
  Log("saved screenshot {}", ScreenshotNumber++);
  // The button that takes the picture is not to be in it.
  Require(kViewMenu).SetActive(false);
  co_await EndOfFrame();
  Require(kViewMenu).SetActive(true);
}

void Camera_script::GoToScreenshotView() {
  StartRoutine(routine::kGoToScreenshotViewCoroutine, GoToScreenshotViewCoroutine());
}

void Camera_script::CancelScreenShotView() {
  StopRoutine(routine::kGoToScreenshotViewCoroutine);
  MessageToPlayerSystem->DeleteMessage();
  RefreshFPSCounterZPosition();
}

Routine Camera_script::GoToScreenshotViewCoroutine() {
  MessageToPlayerSystem->DeleteMessage();
  MenuScript->ShowMenu(kViewMenu);
  MessageToPlayerSystem->ShowMessageForSeconds(
      "Screenshot View!\nDouble tap to exit this screen._"
      "Screenshot Ansicht!\nTippe doppelt, um diesen Bildschirm zu verlassen.",
      4);
  HideBottomButtons();
  FinalStarDisplay->Clear();
  FinalStarDisplay->HideScoreThing();
  if (ScrollsManager->InfoScroll->shown) ScrollsManager->InfoScroll->Hide();
  // The map leaves the finished level's framing at once, in one glide, for the room beside the view's
  // button, its message and the watermark, which shows a moment later.
  PlaceWatermark();
  SplashLogo->SetZ(depth::kHidden);
  fpsCounter->SetZ(depth::kHidden);
  co_await Seconds(0.5f);

  SplashLogo->SetZ(depth::kCardHolder);
  co_await WaitForDoubleTap();

  MessageToPlayerSystem->DeleteMessage();
  SplashLogo->SetPosition({0, 0, depth::kHidden});
  if (MenuScript->OpenMenuString == kViewMenu) MenuScript->ShowMenu(menu::kGameFinished);
  // Left by a double tap or by the back key: the stars have gone with the view, and the map takes the
  // room above the buttons.
  if (MenuScript->OpenMenuString == menu::kGameFinished) FrameMapAboveButtons();
  RefreshFPSCounterZPosition();
}

/// The watermark stands in the screen's bottom right corner, and the map is framed clear of it, of the
/// message and of the button.
void Camera_script::PlaceWatermark() {
  const float inset = ScreenHeightWorld * kWatermarkInset;
  SplashLogo->SetPosition(BottomRightOfScreen->XY() + (GlobalVectorUp - GlobalVectorRight) * inset,
                          depth::kCardHolder);
  // On a slender screen the corner is the button's too, and the watermark stands above it.
  float rise = 0;
  const Rect logo = PicturesOnScreen(*SplashLogo);
  for (const Object* piece : MenuScript->OpenMenu->Children()) {
    const Rect button = OnScreen(*piece, Vec2(0), true);
    const float screen = static_cast<float>(Screen::Width()) * Screen::Height();
    if (button.Overlaps(logo) && button.Size().x * button.Size().y < screen / 2) {
      rise = std::max(rise, button.max.y - logo.min.y);
    }
  }
  const float worldPerPixel = 2 * Cam->size / Screen::Height();
  SplashLogo->SetXY(SplashLogo->XY() + GlobalVectorUp * (rise * worldPerPixel + (rise > 0 ? inset : 0)));
  List<Rect> pieces{PicturesOnScreen(*SplashLogo)};
  if (MessageToPlayerSystem->Background)
    pieces.push_back(PicturesOnScreen(MessageToPlayerSystem->Background->Self()));
  FrameMapBeside(pieces);
  framing_ = &Camera_script::PlaceWatermark;
}

Routine Camera_script::WaitForDoubleTap() {
  sinceViewTap_ = kDoubleTapSeconds;
  viewDoubleTapped_ = false;
  // The back key leaves the view by closing its menu.
  while (MenuScript->OpenMenuString == kViewMenu) {
    co_await EndOfFrame();
    sinceViewTap_ += Time::Delta();
    if (!UIButtonPress.empty()) viewPresses_.Run(UIButtonPress);
    if (viewDoubleTapped_) co_return;
  }
}

void Camera_script::TapView() {
  if (sinceViewTap_ <= kDoubleTapSeconds) {
    viewDoubleTapped_ = true;
    return;
  }
  sinceViewTap_ = 0;
  MessageToPlayerSystem->DeleteMessage();
}

Ref<Tile_script> Camera_script::BottomRightTile() const {
  return Tiles[GetTileInt(BoardSizeX - 2, landscape ? 1 : BoardSizeY - 2)];
}

}  // namespace hearthmere
