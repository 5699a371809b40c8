// Draws a sprite at its object.
#pragma once

#include "platform/scene/Assets.h"
#include "platform/scene/Pool.h"

namespace platform {

/// "Sprite" in scene files, where `picture` is an id from assets/art.
class SpriteView : public Component, public Pooled<SpriteView> {
 public:
  SpriteView();
  void Configure(Fields& fields) override;

  /// What the sprite covers in its object's space.
  Rect Extent() const;

  /// Null draws nothing.
  const Sprite* sprite = nullptr;
  Color color;
  bool enabled = true;
  /// Drawn with the camera's rotation, whatever the object's.
  bool upright = false;
  /// Repeats the picture over `size` instead of stretching it.
  bool tiled = false;
  /// Drawn at this size around the object, by its nine slices if it has them. Zero: as it was drawn.
  Vec2 size{0};
  Vec2 offset{0};
};

}  // namespace platform
