// Dresses a tree and plays its small animations.
#include "scripts/Landscape/Tree_script.h"

#include "scripts/Routines.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Tree_script);

namespace {

constexpr int kPicture = 0;
constexpr int kAppleShade = 1;
constexpr float kShadeBehind = 0.001f;
/// The middle of the depths that a card gives its trees, and how they spread from row to row.
constexpr float kDepthOnCard = -1.75f;
constexpr float kDepthPerRow = 0.25f;
constexpr float kSaplingScale = 0.16f;
constexpr float kSaplingBehind = 2.5f;
constexpr float kClearedDepth = -60;

}  // namespace

// Trees are seen from the front. Whatever depth the tree was given, its picture covers what is higher up
// on the screen and nothing lower, or a lumberjack would vanish in his forest.
void Tree_script::Start() {
  const Ref<Object> parent = Self().Parent();
  const bool onBoard = parent->Parent() == BoardGO;
  const float depth = onBoard ? NewYToZ(Self().XY(), "Worker")
                              : kDepthOnCard + kDepthPerRow * glm::dot(Normalized(Self().XY() - parent->XY()),
                                                                       GlobalVectorUp);
  const float lift = depth - Self().LocalPosition().z;
  Self().Child(kPicture).SetLocalZ(lift);
  Self().Child(kAppleShade).SetLocalZ(lift + kShadeBehind);
}

void Tree_script::Set() {
  Status = kFullGrown;
  MySpriteInt = Random::Below(0, TreeSprites.Count() - 1);
  Self().Child(kPicture).Sprite().sprite = TreeSprites[MySpriteInt];
}

void Tree_script::MakeAppleTree() {
  Status = kAppleTree;
  MySpriteInt = TreeSprites.Count() - 1;
  const float turn = Random::Float(0, 360);
  for (const int child : {kPicture, kAppleShade}) {
    Self().Child(child).Sprite().sprite = TreeSprites[MySpriteInt];
    Self().Child(child).SetLocalRotation(turn);
  }
  Self().Child(kAppleShade).Sprite().enabled = true;
}

void Tree_script::SetRotation(int Rot) {
  Self().SetRotation(-90.0f * Rot);
  MyRotation = Rot;
}

void Tree_script::Hide() {
  Self().Child(kPicture).Sprite().enabled = false;
  Status = kHidden;
}

void Tree_script::Show() { Self().Child(kPicture).Sprite().enabled = true; }

void Tree_script::Shake() { Sway(routine::kShakeCoroutine, 0.025f, 0.05f); }

void Tree_script::ShakeLittle() { Sway(routine::kShakeLittleCoroutine, 0.015f, 0.075f); }

void Tree_script::Sway(std::string_view name, float distance, float seconds) {
  // A second shake would take the displaced tree for its resting place and leave it there.
  if (IsRunning(routine::kShakeCoroutine) || IsRunning(routine::kShakeLittleCoroutine)) return;
  StartRoutine(name, SwayCoroutine(GlobalVectorRight * Tiles[0]->Self().LocalScale().x * distance, seconds));
}

Routine Tree_script::SwayCoroutine(Vec2 offset, float seconds) {
  const Vec2 rest = Self().XY();
  Self().SetXY(rest + offset);
  co_await Seconds(seconds);
  Self().SetXY(rest);
  co_await Seconds(seconds / 2);
  Self().SetXY(rest - offset);
  co_await Seconds(seconds);
  Self().SetXY(rest);
}

void Tree_script::MakeSapling() {
  Show();
  Self().SetLocalScale(kSaplingScale);
  Self().SetLocalZ(NewYToZ(Self().XY(), "Worker") + kSaplingBehind);
  Self().Child(kPicture).SetLocalZ(0);
  Status = kGrowing;
}

void Tree_script::Plop() { StartRoutine(routine::kPlopCoroutine, PlopCoroutine()); }

Routine Tree_script::PlopCoroutine() {
  const Vec3 position = Self().LocalPosition();
  const Vec2 scale = Self().LocalScale();
  co_await Seconds(0.075f);
  Self().SetLocalScale(scale * 1.2f);
  co_await Seconds(0.275f);
  Self().SetLocalPosition(position);
  co_await Seconds(0.075f);
  Self().SetLocalScale(scale);
}

void Tree_script::BeDestroyed() {
  Status = kBeingDestroyed;
  StartRoutine(routine::kBeDestroyedCoroutine, BeDestroyedCoroutine());
}

Routine Tree_script::BeDestroyedCoroutine() {
  for (int blink = 0; blink < 4; ++blink) {
    Self().Child(kPicture).Sprite().enabled = false;
    co_await Seconds(0.2f);
    Show();
    co_await Seconds(0.2f);
  }
  Self().SetLocalZ(kClearedDepth);
  Hide();
}

}  // namespace hearthmere
