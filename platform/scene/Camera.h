// The view onto the scene.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {

/// "Camera" in scene files: orthographic, seeing from its own depth to 1000 beyond.
/// Screen points are pixels from the bottom left corner.
class Camera : public Component {
 public:
  Camera();
  void Configure(Fields& fields) override;

  /// The scene's camera.
  static Ref<Camera> Main();

  Vec2 ScreenToWorld(Vec2 point) const;
  Vec2 WorldToScreen(Vec2 point) const;
  /// The placement that takes world points to screen points, and depths to distances.
  Affine ToScreen() const;
  static bool Sees(double distance) { return distance > 0 && distance <= 1000; }

  /// Half the visible height in world units.
  float size = 5;
  Color background = kBlack;
};

}  // namespace platform
