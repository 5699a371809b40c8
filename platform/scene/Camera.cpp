/*
 * Registers the camera with the current scene and converts between world units and pixels, both
 * directions resting on ToScreen.
 */
#include "platform/scene/Camera.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace platform {

Camera::Camera() { Engine::Current().scene.camera = this; }

void Camera::Configure(Fields& fields) {
  fields.Read("size", size);
  fields.Read("background", background);
}

Ref<Camera> Camera::Main() { return Engine::Current().scene.camera; }

Vec2 Camera::ScreenToWorld(Vec2 point) const { return ToScreen().Inverse().Point(point); }

Vec2 Camera::WorldToScreen(Vec2 point) const { return ToScreen().Point(point); }

Affine Camera::ToScreen() const {
  const glm::dvec2 screen = Engine::Current().ScreenSize();
  // A screen 1000 pixels high with size 5 gives 100 pixels per unit.
  const double pixelsPerUnit = screen.y / (2.0 * size);
  // Built without the object's scale, so scaling the camera does not zoom.
  Affine eye = Affine::Rotation(Self().Rotation());
  eye.origin = Self().World().origin;
  eye.depth = Self().World().depth;
  return Affine{{pixelsPerUnit, 0}, {0, pixelsPerUnit}, screen / 2.0} * eye.Inverse();
}

}  // namespace platform
