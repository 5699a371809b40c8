// The camera's start, its frame and its answer to a changed screen.
#include "scripts/Interface/Camera_script.h"

#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Button_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/NewSinusScaler_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
#include "scripts/Levels/LevelStarInfoScreen_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "scripts/Routines.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileAndCard/Card_script.h"

namespace hearthmere {
namespace {

constexpr float kBackdropParallax = 1.2f;
constexpr float kBackdropDepth = 500;
/// A scaled window rounds its sides to whole pixels, which is no change of shape.
constexpr float kAspectTolerance = 0.02f;

float ScreenAspect() { return static_cast<float>(Screen::Width()) / Screen::Height(); }

}  // namespace

REGISTER_COMPONENT(Camera_script);

void Camera_script::Start() {
  Cam = Self().Get<Camera>();
  ReadDisplaySettings();
  FindUIElements();
  InventoryMenu->Hide();
  HideCreateGameHeader();
  MyResolutionChangeCode();
  MenuScript->ShowMenu("");
  HideUIElements();
  startUp = false;
  DefaultZoom = DefaultZoomUser;
}

void Camera_script::ReadDisplaySettings() {
  bigPictureMode = Storage().GetInt(key::kBigPicture, pcVersion) != 0;
  Log("big picture mode {}", bigPictureMode ? "on" : "off");
  DefaultZoomInit = bigPictureMode ? 5.5f : 5;
  DefaultZoomUser = bigPictureMode ? 7 : 5;
  DefaultZoom = DefaultZoomInit;
  ResHigh = std::max(Screen::Width(), Screen::Height());
  ResLow = std::min(Screen::Width(), Screen::Height());
}

void Camera_script::Update() {
  if (Input::KeyDown("S")) TakeScreenshot();
  MousePoint = Vec3(Cam->ScreenToWorld(Input::PointerPosition()), 0);
  if (dragging) StepDrag();
  StepGlide();
  if (focusing || followingWorker) StepFocus();
  // The map selection slides the camera, and its backdrop goes along.
  if (MenuScript->OpenMenuString != menu::kMapPicker) {
    Background->SetPosition(Self().XY() * kBackdropParallax, kBackdropDepth);
  }
}

void Camera_script::OnPause(bool paused) { doNotRotate = paused; }

void Camera_script::OnScreenChange() {
  const bool wide = Screen::Width() > Screen::Height();
  if (wide != landscape && !doNotRotate) {
    // A window dragged into the other orientation keeps it at the next start.
    Storage().SetInt(key::kLandscape, wide);
    MyOrientationChangeCode(wide ? Orientation::kLandscape : Orientation::kPortrait);
  }
  MyResolutionChangeCode();
}

void Camera_script::MyResolutionChangeCode() {
  if (doNotRotate) return;
  if (startUp) return LayOut();
  // The moves below are the resize's own; the framing that the screen asked for is taken up again.
  const Framing framing = framing_;
  // The interface layer follows the view, so a screen of the same shape needs no new layout.
  if (std::abs(ScreenAspect() / laidOutAspect_ - 1) < kAspectTolerance) return FitGUI();

  const std::optional<int> shown = PresetOf(Cam->size), sought = PresetOf(DesiredZoom);
  const bool atMenuView = shown == kMenuPreset && glm::distance(Self().XY(), MenuView()) < 1e-3f;
  const float size = Cam->size, defaultBefore = GetDefaultZoomFloat();
  // A view that the player left at the default framing takes the new screen's, as a fresh start would.
  const bool framed = GameScript->gameInProgress && AtDefaultFraming();
  barLowered_ = BarLowered();
  // The layout and the zoom presets take the new screen as a fresh start would.
  ResHigh = std::max(Screen::Width(), Screen::Height());
  ResLow = std::min(Screen::Width(), Screen::Height());
  LayOut();
  // A view of a preset takes that preset on the new screen, as it would have been asked for there;
  // another size keeps its share of the default view.
  const float reframe = GetDefaultZoomFloat() / defaultBefore;
  Cam->size = shown ? Presets()[*shown] : size * reframe;
  DesiredZoom = sought ? Presets()[*sought] : DesiredZoom * reframe;
  FitGUI();
  if (atMenuView) {
    JumpTo(MenuView(), Cam->size);
  } else if (GameScript->gameInProgress) {
    // The board stays within the view's reach, as a drag would keep it.
    JumpTo(LimitedPosition(Self().Position()), Cam->size);
    if (focusing) DesiredPosition = LimitedFor(DesiredPosition, ViewSize() * DesiredZoom / Cam->size);
  }
  // These two remember a scale within the layer, which has changed.
  MenuScript->DefaultLocalScaleForAllMenusTransform = Vec2(0);
  MainMenuLogo->Get<NewSinusScaler_script>()->DefaultScale = Vec2(-1);
  MenuScript->PlaceOpenMenu();
  for (RealmMenu_script* menu : std::initializer_list<RealmMenu_script*>{
           CastleButton.Get(), TreasuryScript.Get(), RegencyMenu.Get()}) {
    menu->FollowOrientation();
  }
  if (CastleButton->open) CastleButton->PlaceMenuArrows();
  InventoryMenuScript->PlaceAgain();
  ScrollsManager->InfoScroll->PlaceAgain();
  AchievementManager->FollowOrientation();
  LevelStarInfoScreen->Place();
  // The picker's highscore button keeps to the screen's corner.
  MapCreator->UpdateHighscoresButton();
  if (followingWorker) DesiredZoom = GetFollowWorkerZoomFloat();
  // Framed once the interface stands where it will, since the framing measures it.
  if (framed) TakeTheDefaultFraming();
  // A level's introduction, a finished level's map and stars, the screenshot view and the sandbox
  // picker lay the board out in the room that the new screen leaves them.
  if (framing) Reframe(framing);
  if (SnappedCard) SnappedCard->SnapToTile(SnappedCard->SnappedToInt);
}

void Camera_script::TakeTheDefaultFraming() {
  // A glide on its way there goes on to the new framing; a view standing in it jumps there.
  const bool standing = !focusing;
  GlideToDefault(fromTheMiddle_ ? std::nullopt : std::optional(Self().XY()));
  if (!standing) return;
  JumpTo(DesiredPosition, DesiredZoom);
  Arrive();
}

void Camera_script::Reframe(Framing framing) {
  const bool standing = !focusing;
  (this->*framing)();
  if (!standing) return;
  // A framing that glides is taken at once by a view that stood; one that jumps, as the picker's, has
  // taken it already, and the goal of the last glide is no part of it.
  if (focusing) {
    JumpTo(DesiredPosition, DesiredZoom);
    Arrive();
  }
  framing_ = framing;
  FinalStarDisplay->EndSlide();
}

float Camera_script::BarLowered() const {
  const Vec2 hidden = LevelTargetHiddenTransform->XY();
  const float travel = glm::distance(LevelTargetDefaultTransform->XY(), hidden);
  if (travel < 1e-4f) return 0;
  return std::clamp(glm::distance(InGameLevelTarget->Self().XY(), hidden) / travel, 0.0f, 1.0f);
}

std::array<float, Camera_script::kPresetCount> Camera_script::Presets() const {
  return {GetDefaultZoomFloat(), GetFollowWorkerZoomFloat(), GetTileZoomFloat(),
          GetMenuZoomFloat(),    GetMapViewZoomFloat(),      GetMapViewZoomFloatOrig()};
}

std::optional<int> Camera_script::PresetOf(float size) const {
  const std::array<float, kPresetCount> presets = Presets();
  const auto found =
      std::ranges::find_if(presets, [size](float preset) { return std::abs(preset - size) < 1e-4f; });
  if (found == presets.end()) return std::nullopt;
  return static_cast<int>(found - presets.begin());
}

void Camera_script::LayOut() {
  // The layout measures in the units of the view at the scene's start, whatever the zoom is now.
  MyGUIlayer->SetLocalScale(laidOutScale_);
  ReleaseUIElements();
  const float turnedFrom = CurrentQuaternion;
  const std::vector<StandingPiece> standing = StandingPieces();
  landscape = Screen::Width() > Screen::Height();
  CurrentQuaternion = landscape ? 90 : 0;
  Self().SetRotation(CurrentQuaternion);
  Cam->size = SizeForLongSide(DefaultZoomInit);
  FitGUI();
  RotateEverythingBut();
  if (CurrentQuaternion != turnedFrom) TurnTheBoardAlong(standing, CurrentQuaternion - turnedFrom);
  PositionUIElements();
  AttachUIElements();
  InGameLevelTarget->SetWidth(landscape ? ScreenHeightWorld : ScreenWidthWorld);
  Deselector->Get<Button_script>()->Reset();
  laidOutScale_ = MyGUIlayer->LocalScale();
  laidOutAspect_ = ScreenAspect();
}

void Camera_script::RotateEverythingBut() {
  for (Object* object : FindAllWithTag(kToBeRotated)) object->SetRotation(CurrentQuaternion);
}

std::vector<Camera_script::StandingPiece> Camera_script::StandingPieces() {
  std::vector<StandingPiece> standing;
  for (Object* piece : FindAllWithTag(kStandsWithView)) {
    int generations = 0;
    for (Ref<Object> above = piece->Parent(); above; above = above->Parent()) ++generations;
    standing.push_back({piece, piece->Rotation(), generations});
  }
  // A piece turns before what it carries, which then only keeps its own turn.
  std::ranges::sort(standing, {}, &StandingPiece::generations);
  return standing;
}

void Camera_script::TurnTheBoardAlong(const std::vector<StandingPiece>& standing, float degrees) {
  // What was made standing in the old view stands in the new one as if it had been made there,
  // keeping whatever turn or pose it has of its own.
  for (const StandingPiece& piece : standing) piece.object->SetRotation(piece.rotation + degrees);
  // Fields and wells lie with their rows down the screen, and yards lay their paths for the view.
  for (const Ref<Tile_script>& tile : Tiles) {
    if (tile && !tile->isCard && tile->Content == state::kSet) tile->FollowView();
  }
}

void Camera_script::ChangeToPortrait() {
  StartRoutine(routine::kChangeOrientationCoroutine, ChangeOrientationCoroutine(Orientation::kPortrait));
}

void Camera_script::ChangeToLandscape() {
  StartRoutine(routine::kChangeOrientationCoroutine, ChangeOrientationCoroutine(Orientation::kLandscape));
}

Routine Camera_script::ChangeOrientationCoroutine(Orientation orientation) {
  UnMarkMarkedObject();
  Screen::SetOrientation(orientation);
  co_await Seconds(1);
  MyResolutionChangeCode();
}

}  // namespace hearthmere
