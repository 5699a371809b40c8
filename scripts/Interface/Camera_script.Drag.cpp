// Panning by hand, the glide that follows it, and the bounds of both.
#include "scripts/Interface/Camera_script.h"

namespace hearthmere {
namespace {

/// A drag that ends slower than this, in units a frame, is a placement and not a throw.
constexpr float kLeastThrow = 0.1f;
// Serves two tests in StepGlide: the least average momentum that still moves the camera, and the
// least Fader before the glide ends.
constexpr float kLeastGlide = 0.01f;
// Applied once a frame, not scaled by time: from 1, Fader falls below 0.01 after 60 steps.
constexpr float kGlideDecay = 0.925f;

}  // namespace

void Camera_script::StartDrag() {
  if (dragging) return;
  CamPositionOnTouch = Self().XY();
  TouchPointScreen = Input::PointerPosition();
  dragging = true;
  // The player takes the view out of any framing.
  framing_ = nullptr;
  ClearMomentumList();
}

void Camera_script::StepDrag() {
  if (!Input::PointerHeld()) {
    dragging = false;
    if (glm::length(MomentumAverage()) < kLeastThrow) ClearMomentumList();
  }
  // Both points are converted with the present view, so the camera's own movement cancels out. The
  // pull is measured from the start of the drag: a pointer 2 units to the right puts the camera 2
  // units left of CamPositionOnTouch.
  const Vec2 pulled = Cam->ScreenToWorld(TouchPointScreen) - Cam->ScreenToWorld(Input::PointerPosition());
  LastPoint = Self().XY();
  Self().SetPosition(LimitedPosition({CamPositionOnTouch + pulled, depth::kCamera}));
  // Taken after the limit, so a drag against the edge of the bounds adds no momentum in that
  // direction.
  Momentum = Self().XY() - LastPoint;
  std::shift_left(MomentumList.begin(), MomentumList.end(), 1);
  MomentumList.back() = Momentum;
}

void Camera_script::StepGlide() {
  const Vec2 average = MomentumAverage();
  if (dragging || glm::length(average) <= kLeastGlide) return;
  Self().SetPosition(LimitedPosition({Self().XY() + average * Fader, depth::kCamera}));
  Fader *= kGlideDecay;
  if (Fader < kLeastGlide) ClearMomentumList();
}

void Camera_script::Stop() { ClearMomentumList(); }

void Camera_script::ClearMomentumList() {
  MomentumList.fill(Vec2(0));
  Fader = 1;
}

Vec2 Camera_script::MomentumAverage() const {
  return (MomentumList[0] + MomentumList[1] + MomentumList[2]) / 3.0f;
}

Vec2 Camera_script::ViewSize() { return {ScreenWidthWorld, ScreenHeightWorld}; }

Vec3 Camera_script::LimitedPosition(Vec3 position) const {
  if (FramesThePlayRoom()) return {FramedIn(RoomInWorld(PlayRoom(), Cam->size), position), position.z};
  return {LimitedFor(position, ViewSize()), position.z};
}

Vec2 Camera_script::LimitedFor(Vec2 position, Vec2 view) const {
  // Half of what the board, with one unit added, exceeds the view by. For a board 9 wide and a
  // view 6 wide it is 2, so x may lie 2 either side of the centre. For a view 12 wide it is -1,
  // and the default position is used, since std::clamp needs its lower bound not to exceed the
  // upper.
  const Vec2 slack = (Vec2(BoardSizeX + 1, BoardSizeY + 1) - view) / 2.0f;
  const Vec2 centre = BoardGO->XY();
  for (const int axis : {0, 1}) {
    position[axis] = slack[axis] < 0
                         ? DefaultPosition[axis]
                         : std::clamp(position[axis], centre[axis] - slack[axis], centre[axis] + slack[axis]);
  }
  return position;
}

void Camera_script::ScrollLeft() { Log("scroll left"); }
void Camera_script::ScrollRight() { Log("scroll right"); }
void Camera_script::ScrollUp() { Log("scroll up"); }
void Camera_script::ScrollDown() { Log("scroll down"); }

}  // namespace hearthmere
