// Collects input events and hands them to the game one frame at a time.
#pragma once

#include <array>
#include <deque>
#include <string>

#include "platform/scene/List.h"
#include "platform/scene/Math.h"

namespace platform {

class InputState {
 public:
  /// What holds during one frame.
  struct Snapshot {
    Vec2 pointer{-1};
    bool moved = false;
    bool touch = false;
    std::array<bool, 2> down{}, held{}, up{};
    List<std::string> keys;
    Vec2 stick{0};
    bool controllerUsed = false;
  };

  void MovePointer(Vec2 screenPoint);
  /// Button 0 is the primary one; `touch` tells that it is a finger.
  void SetButton(int button, bool pressed, bool touch = false);
  /// A key, or a controller's "Fire1" to "Fire6".
  void PressKey(std::string name);
  /// "Horizontal" or "Vertical".
  void SetAxis(std::string_view axis, float value);

  /// Begins a frame. Every press and release gets a frame of its own, however close they came.
  void Sample();
  const Snapshot& Now() const { return now_; }

 private:
  struct PointerEvent {
    enum class Kind { kMove, kPress, kRelease } kind;
    Vec2 point{0};
    int button = 0;
    bool touch = false;
  };

  void SamplePointer();

  std::deque<PointerEvent> pointerEvents_;
  List<std::string> keys_;
  Vec2 stick_{0};
  Snapshot now_;
};

}  // namespace platform
