/*
 * Queues input as it arrives and turns it into one snapshot per frame. Pointer events are taken in
 * order only up to a button change, and the rest wait for later frames. Keys are handed over all
 * at once, while the stick keeps its last value until SetAxis changes it.
 */
#include "platform/scene/InputState.h"

#include <utility>

namespace platform {
namespace {

// A worn stick at rest must not count as somebody picking up the controller.
constexpr float kDeliberatePush = 0.5f;

}  // namespace

void InputState::MovePointer(Vec2 screenPoint) {
  pointerEvents_.push_back({PointerEvent::Kind::kMove, screenPoint});
}

void InputState::SetButton(int button, bool pressed, bool touch) {
  pointerEvents_.push_back(
      {pressed ? PointerEvent::Kind::kPress : PointerEvent::Kind::kRelease, {}, button, touch});
}

void InputState::PressKey(std::string name) { keys_.push_back(std::move(name)); }

// Index 1 is y; any name but "Vertical" sets x.
void InputState::SetAxis(std::string_view axis, float value) { stick_[axis == "Vertical"] = value; }

void InputState::Sample() {
  SamplePointer();
  now_.keys = std::exchange(keys_, {});
  now_.stick = stick_;
  // Length counts both axes together: a push of (0.4, 0.4) is about 0.57 long and passes, though
  // neither axis does alone.
  now_.controllerUsed =
      glm::length(stick_) > kDeliberatePush ||
      std::ranges::any_of(now_.keys, [](const std::string& key) { return key.starts_with("Fire"); });
}

// Press, move, release queued together take three frames: the press ends the first, the move fills
// the second because the release stays queued behind it, and the third takes the release.
void InputState::SamplePointer() {
  now_.down = now_.up = {};
  now_.moved = false;
  while (!pointerEvents_.empty()) {
    const PointerEvent event = pointerEvents_.front();
    // A drag is seen to arrive before it is seen to end.
    if (event.kind == PointerEvent::Kind::kRelease && now_.moved) return;
    pointerEvents_.pop_front();
    if (event.kind == PointerEvent::Kind::kMove) {
      now_.moved |= std::exchange(now_.pointer, event.point) != event.point;
      continue;
    }
    const bool pressed = event.kind == PointerEvent::Kind::kPress;
    // Pressing a held button or releasing a free one changes nothing, so it is dropped without
    // using up the frame. A button other than 0 or 1 makes at() throw.
    if (std::exchange(now_.held.at(event.button), pressed) == pressed) continue;
    (pressed ? now_.down : now_.up)[event.button] = true;
    now_.touch = event.touch;
    return;
  }
}

}  // namespace platform
