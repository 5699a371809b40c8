// The box in which an object takes the pointer and is hit by rays.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {

/// "Collider" in scene files. The pointer goes to the nearest one that the camera sees.
class Collider : public Component {
 public:
  Collider();
  void Configure(Fields& fields) override;

  Rect Extent() const { return {offset - size * 0.5f, offset + size * 0.5f}; }
  bool Covers(Vec2 worldPoint) const;

  Vec2 size{1};
  Vec2 offset{0};
  bool enabled = true;
};

}  // namespace platform
