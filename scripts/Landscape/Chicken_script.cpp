// A chicken's hops and rests.
#include "scripts/Landscape/Chicken_script.h"

#include "scripts/Economy/Building_script.h"
#include "scripts/Landscape/Roaming.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Chicken_script);

namespace {

constexpr float kChickenDepth = -5;
constexpr float kRange = 0.1f;
constexpr float kScale = 0.5f;
constexpr float kHopHeight = 0.03f;
constexpr float kChickenHalfHop = 0.05f;

}  // namespace

void Chicken_script::Init(int TileInt) {
  MyChickenPoint = Vec3(Tiles[TileInt]->BuildingScript->Self().Child("ChickenPoint").XY(), kChickenDepth);
  Self().SetPosition(RandomPoint());
  PlacePicture(0);
  StartRoutine(routine::kAnimationCoroutine, AnimationCoroutine());
}

// Takes turns with Update through the moving flag: this routine picks a goal and raises the flag,
// Update walks there and lowers it, and then the rest of 0.1 to 5 seconds begins.
Routine Chicken_script::AnimationCoroutine() {
  while (true) {
    Destination = RandomPoint();
    moving = true;
    while (moving) co_await NextFrame();
    co_await Seconds(Random::Float(0.1f, 5));
  }
}

void Chicken_script::Update() {
  if (!moving) return;
  MoveTimer += Time::Delta();
  const Vec2 position = Self().XY();
  if (Arrived<Vec2>(position, Destination)) {
    moving = false;
    PlacePicture(0);
    MoveTimer = 0;
    return;
  }
  // The picture faces left, so a negative width turns it to the right.
  Self().Child(0).SetLocalScale({Rightward(position, Destination) >= 0 ? -kScale : kScale, kScale});
  Self().SetLocalPosition(
      {MoveToward<Vec2>(position, Destination, MoveSpeed * Time::Delta()), kChickenDepth});
  // Each half hop lasts just over 0.05 seconds, in which the chicken covers about 0.01 at its
  // speed of 0.2.
  if (MoveTimer <= kChickenHalfHop) return;
  HopBoolInt = -HopBoolInt;
  PlacePicture(HopBoolInt > 0 ? kHopHeight : 0);
  MoveTimer = 0;
}

// The picture takes its place in depth among villagers and houses.
void Chicken_script::PlacePicture(float lift) {
  // Taking off the chicken's own depth cancels it: for a wanted depth of 2 the picture sits at 7
  // within an object at -5.
  Self().Child(0).SetLocalPosition({0, lift, NewYToZ(Self().XY(), "Worker") - kChickenDepth});
}

Vec3 Chicken_script::RandomPoint() const {
  // Measured from the farm's point and not from the chicken, so its hops never add up to a stroll
  // away.
  return MyChickenPoint + Vec3{Random::Float(-kRange, kRange), Random::Float(-kRange, kRange), 0};
}

}  // namespace hearthmere
