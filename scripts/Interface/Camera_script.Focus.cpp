// The zoom presets, and the glide that pans and zooms so that both arrive together.
#include "scripts/Interface/Camera_script.h"
#include "scripts/Economy/ScorePanel_script.h"

#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"

namespace hearthmere {
namespace {

constexpr float kWorkerZoom = 2.8f;
constexpr float kMenuZoom = 1.5f;
constexpr float kCastleZoom = 5;
constexpr Vec2 kMenuViewPortrait{0, -0.4f};
constexpr Vec2 kMenuViewLandscape{-1, -1.25f};
/// In landscape the camera looks below the marker, which leaves room for the building's panel.
constexpr float kTileZoomDrop = 0.6f;

constexpr float kPacePortrait = 0.8f * 1.7f;
constexpr float kPaceLandscape = 0.8f * 0.9f;
constexpr float kSlowPace = 0.2f;

/// The size at which that many columns and rows fit on a screen of that height over its width.
float SizeToFit(int columns, int rows, float heightOverWidth) {
  const Vec2 onScreen = Global_script::landscape ? Vec2(rows, columns) : Vec2(columns, rows);
  return std::max(onScreen.y, onScreen.x * heightOverWidth) / 2;
}

void ShowCardHolder(bool shown) {
  CardHolder_script& holder = *Global_script::CardHolderScript;
  shown ? holder.ShowCardHolder0() : holder.HideCardHolder0();
  holder.hidden = !shown;
}

std::string TurnsLeftText(int turns, const std::string& language) {
  if (language == language::kKorean) return fmt::format("{} 턴 남음", turns);
  if (language == language::kGerman) return fmt::format("Noch {} {}.", turns, turns == 1 ? "Zug" : "Züge");
  return fmt::format("{} {} remaining.", turns, turns == 1 ? "turn" : "turns");
}

}  // namespace

float Camera_script::SizeForLongSide(float half) const { return landscape ? half * ResLow / ResHigh : half; }
float Camera_script::SizeForShortSide(float half) const { return landscape ? half : half * ResHigh / ResLow; }

float Camera_script::GetFollowWorkerZoomFloat() const { return SizeForLongSide(kWorkerZoom); }
float Camera_script::GetTileZoomFloat() const { return SizeForShortSide(bigPictureMode ? 2.2f : 2); }
float Camera_script::GetMenuZoomFloat() const { return SizeForShortSide(kMenuZoom); }
// For the screen laid out for, as the other presets are, so that a resize still knows a map view's size
// as the preset that it is.
float Camera_script::GetMapViewZoomFloat() const { return SizeToFit(BoardSizeX, BoardSizeY, LaidOutShape()); }
float Camera_script::GetMapViewZoomFloatOrig() const {
  return SizeToFit(BoardSizeX - 1, BoardSizeY - 1, LaidOutShape());
}
float Camera_script::LaidOutShape() const { return landscape ? ResLow / ResHigh : ResHigh / ResLow; }

float Camera_script::GetDesiredZoomFromString() const {
  if (TargetZoomString == "default") return GetDefaultZoomFloat();
  if (TargetZoomString == "mapview") return GetMapViewZoomFloat();
  if (TargetZoomString == "tilezoom") return GetTileZoomFloat();
  if (TargetZoomString == "worker") return GetFollowWorkerZoomFloat();
  return 0;
}

void Camera_script::GlideTo(Vec2 position, float size) {
  glidingToDefault_ = false;
  framing_ = nullptr;
  DesiredPosition = position;
  DesiredZoom = size;
  focusing = true;
}

void Camera_script::ZoomToDefault() {
  Log("zooming to default");
  GlideToDefault(Self().XY());
  ScreenWidthOnZoomStart = Screen::Width();
}

void Camera_script::ZoomToTheBoard() {
  ZoomToDefault();
  GlideToDefault(std::nullopt);
}

void Camera_script::ZoomInToDefaultOnTransform(Object& target) {
  GlideToDefault(target.XY());
  ShowCardHolder(true);
}

void Camera_script::ZoomInOnTransform(Object& /*target*/) { CloseInOnTheMarker(); }

void Camera_script::CloseInOnTheMarker() {
  // Once put away, the marker leaves the close view where the player has it.
  if (!Camera::Sees(GameMarkerScript->Self().Z() - Self().Z())) return;
  const Vec2 drop = landscape ? GlobalVectorUp * kTileZoomDrop : Vec2(0);
  GlideTo(GameMarkerScript->Self().XY() - drop, GetTileZoomFloat());
  TargetZoomString = "tilezoom";
  // Where the view looks depends on the screen's turn, which a resize may change.
  framing_ = &Camera_script::CloseInOnTheMarker;
}

void Camera_script::KeepTransformInView(Object& target) {
  const Vec2 scale = target.Scale();
  const Vec2 slack = (ViewSize() - (landscape ? Vec2(scale.y, scale.x) : scale)) / 2.0f;
  const Vec2 nearest = glm::min(glm::max(Self().XY(), target.XY() - slack), target.XY() + slack);
  GlideTo(LimitedPosition(Vec3(nearest, 0)), Cam->size);
}

void Camera_script::KeepInPlayRoom(const Object& target) {
  Rect free = PlayRoom();
  // The points and faith counters hang under the bar, over the board's top rows, which they leave in
  // sight; the marker's buttons keep off them too, on the side of them that leaves the most room.
  if (const Rect counters = OnScreen(*ScorePanel->Self().Parent(), Vec2(0), true); counters.Overlaps(free)) {
    const Rect sides[]{{free.min, {free.max.x, counters.min.y}},
                       {{free.min.x, counters.max.y}, free.max},
                       {free.min, {counters.min.x, free.max.y}},
                       {{counters.max.x, free.min.y}, free.max}};
    free = *std::ranges::max_element(sides, {}, [](const Rect& side) {
      return std::max(side.Size().x, 0.0f) * std::max(side.Size().y, 0.0f);
    });
  }
  const Rect room = RoomInWorld(free, Cam->size);
  const Vec2 scale = target.Scale();
  const Vec2 half = (landscape ? Vec2(scale.y, scale.x) : scale) / 2.0f;
  const Vec2 low = target.XY() - half, high = target.XY() + half;
  Vec2 position = Self().XY();
  for (const int axis : {0, 1}) {
    // The camera's places from which the room holds the box; a box larger than the room is centred in it.
    const float least = high[axis] - room.max[axis], most = low[axis] - room.min[axis];
    position[axis] = least <= most ? std::clamp(position[axis], least, most) : (least + most) / 2;
  }
  GlideTo(position, Cam->size);
}

void Camera_script::FollowWorker(Object& worker) {
  WorkerToFollowTransform = worker;
  followingWorker = true;
  GlideTo(worker.XY(), GetFollowWorkerZoomFloat());
  TargetZoomString = "worker";
}

void Camera_script::MapView() { GlideToMapView(GetMapViewZoomFloat()); }
void Camera_script::MapViewOrig() { GlideToMapView(GetMapViewZoomFloatOrig()); }

void Camera_script::GlideToMapView(float size) {
  UnMarkMarkedObject();
  GlideTo(DefaultPosition, size);
  GameScript->mapView = true;
  ShowCardHolder(false);
  HideDeselector();
  ScreenWidthOnZoomStart = Screen::Width();
  TargetZoomString = "mapview";
  HideUIElements();
  MenuScript->CloseAllMenusAndInfoScroll();
  MenuScript->ShowMenu("");
  zoomComplete = false;
  MapViewStatus = "Initiated";
  ClearMomentumList();
}

void Camera_script::JumpTo(Vec2 position, float size) {
  framing_ = nullptr;
  Cam->size = size;
  Self().SetPosition(position, depth::kCamera);
  FitGUI();
}

void Camera_script::ShowCastle() {
  JumpTo(Tiles[GlobalNavigationController->CastleTileIntList.front()]->Self().XY(), kCastleZoom);
}

void Camera_script::CenterDefault() { JumpTo(DefaultPosition, DefaultZoom); }

void Camera_script::MapViewInstant() {
  JumpTo(DefaultPosition, GetMapViewZoomFloat());
  GameScript->mapView = true;
  ShowCardHolder(false);
  TargetZoomString = "mapview";
  // An earlier game's "Reached" would let the back key zoom into a game that has not begun.
  MapViewStatus.clear();
}

Vec2 Camera_script::MenuView() const { return landscape ? kMenuViewLandscape : kMenuViewPortrait; }

void Camera_script::GoToMainMenuZoom() { JumpTo(MenuView(), GetMenuZoomFloat()); }

void Camera_script::ZoomToDefaultInstant() {
  JumpTo(Self().XY(), GetDefaultZoomFloat());
  GameScript->mapView = false;
  Log("zoom to default instant");
}

void Camera_script::StepFocus() {
  // A followed villager may leave the board.
  if (followingWorker && WorkerToFollowTransform) DesiredPosition = WorkerToFollowTransform->XY();
  const float distance = glm::distance(Self().XY(), DesiredPosition);
  const float zoom = std::abs(DesiredZoom - Cam->size);

  // Whichever of the two takes longer sets the pace for both.
  const float pace = (landscape ? kPaceLandscape : kPacePortrait) * (slowFadeOut ? kSlowPace : 1);
  const float secondsLeft = std::max(distance / moveSpeed, zoom / zoomSpeed) / pace;
  const float part = secondsLeft > Time::Delta() ? Time::Delta() / secondsLeft : 1;

  Self().SetPosition(glm::mix(Self().XY(), DesiredPosition, part), depth::kCamera);
  if (zoom > 0 && Screen::Width() == ScreenWidthOnZoomStart) {
    Cam->size = glm::mix(Cam->size, DesiredZoom, part);
    FitGUI();
  }
  ScreenWidthOnZoomStart = Screen::Width();
  if (Cam->size == DesiredZoom && Arrived(Self().XY(), DesiredPosition)) Arrive();
}

void Camera_script::Arrive() {
  framedAt_.reset();
  if (std::exchange(glidingToDefault_, false)) framedAt_ = {{Self().XY(), Cam->size}};
  if (!framedAt_) fromTheMiddle_ = false;
  focusing = false;
  zoomComplete = true;
  slowFadeOut = false;
  if (std::exchange(showTurnsLeftMessage, false)) DoShowTurnsLeftMessage();
  if (GameScript->mapView) MapViewStatus = "Reached";
}

void Camera_script::DoShowTurnsLeftMessage() {
  MessageToPlayerSystem->ShowMessageForSeconds(TurnsLeftText(BoardScript->TurnsLeft(), language::Players()),
                                               3);
}

}  // namespace hearthmere
