// Placements, re-parenting and picking.
#include "tests/support/EngineTest.h"

namespace platform {
namespace {

using SpaceTest = EngineTest;

Object& Box(std::string name, Vec3 position) {
  Object& object = NewObject(std::move(name));
  object.SetPosition(position);
  object.Add<Collider>();
  return object;
}

TEST_F(SpaceTest, ReparentingKeepsThePlacementUnderATurnedUnevenLayer) {
  Object& layer = NewObject("Layer");
  layer.SetParent(camera.Self());
  layer.SetLocalScale({17.78f, 10});
  camera.Self().SetRotation(90);
  camera.Self().SetXY({3, -2});
  // Under a layer scaled unevenly and turned with the camera, a piece at 30 degrees would come out
  // sheared if position, rotation and scale alone were carried over; at 0 and 90 the axes line up.
  // Each piece goes into the layer and out again, and must not drift.
  for (const float rotation : {0.0f, 90.0f, 30.0f}) {
    Object& piece = Box("Piece", {1.3f, 2.7f, -88});
    piece.SetRotation(rotation);
    piece.SetLocalScale({-2, 0.5f});
    const Affine before = piece.World();
    for (const Ref<Object>& parent : {Ref<Object>(layer), Ref<Object>()}) {
      piece.SetParent(parent);
      EXPECT_EQ(piece.Position(), Vec3(1.3f, 2.7f, -88));
      EXPECT_EQ(piece.Rotation(), rotation);
      EXPECT_LT(glm::distance(piece.World().Point({1, 2}), before.Point({1, 2})), 1e-9);
      EXPECT_LT(glm::distance(piece.Scale(), {-2, 0.5f}), 1e-6);
    }
  }
}

TEST_F(SpaceTest, ATurnedCameraShowsTheWorldsLeftAtTheTop) {
  camera.Self().SetRotation(90);
  // The view is 10 units high on 960 pixels, so a unit is 96 pixels. The world's up now points to
  // the right of the screen: 270 + 96 = 366.
  EXPECT_LT(glm::distance(camera.ScreenToWorld({270, 960}), {-5, 0}), 1e-5);
  EXPECT_LT(glm::distance(camera.WorldToScreen({0, 1}), {366, 480}), 1e-3);
}

TEST_F(SpaceTest, ThePointerGoesToTheNearestColliderThatTheCameraSees) {
  // Smaller z is nearer to the camera. The sleeping and the disabled box lie before Near and would
  // win if they counted. Near, centred on 0.4, covers x = 0 but not -0.3, where Far shows.
  Box("Far", {0, 0, 0}).layer = "Ground";
  Box("Near", {0.4f, 0, -50});
  Box("Behind the camera", {0, 0, -200});
  Box("Inactive", {0, 0, -60}).SetActive(false);
  Box("Disabled", {0, 0, -60}).Box().enabled = false;
  EXPECT_EQ(engine.scene.Pick(camera.WorldToScreen({0, 0}))->Name(), "Near");
  EXPECT_EQ(engine.scene.Pick(camera.WorldToScreen({-0.3f, 0}))->Name(), "Far");
  EXPECT_FALSE(engine.scene.Pick(camera.WorldToScreen({0, 0.6f})));
  EXPECT_EQ(RayCast({0, 0}, "Ground")->Name(), "Far");
}

}  // namespace
}  // namespace platform
