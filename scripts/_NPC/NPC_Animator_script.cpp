// Plays a villager's animations, fades it in and out and gives it its tool.
#include "scripts/_NPC/NPC_Animator_script.h"

#include <glm/trigonometric.hpp>

#include "scripts/Game_script.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/NPC_CardinalWorker_script.h"
#include "scripts/_NPC/NPC_GroundLevel_script.h"
#include "scripts/_NPC/NPC_Navigator_script.h"
#include "scripts/_NPC/Poses.h"
#include "scripts/_NPC/Professions.h"
#include "scripts/_NPC/Tasks.h"

namespace hearthmere {

REGISTER_COMPONENT(NPC_Animator_script);

namespace {

// Opacity per second: a full fade takes 0.4 seconds.
constexpr float kFadeSpeed = 2.5f;
constexpr float kNearlyOpaque = 0.9f;
constexpr Vec3 kToolPlace{0, 0, -0.0001f};
constexpr Vec3 kRodPlace{0, 0, -0.001f};

}  // namespace

void NPC_Animator_script::Configure(Fields& fields) { fields.Read("FrameDuration", FrameDuration); }

// Remembers how the body hangs on the villager as the base from which each pose is measured. All
// but the boat's fisherman begin invisible and appear with FadeIn.
void NPC_Animator_script::Start() {
  Worker = Self().Get<NPC_GroundLevel_script>();
  Child = Self().Child(0);
  ChildDefaultPosition = Child->LocalPosition();
  ChildDefaultRotation = Child->LocalRotation();
  if (!Worker->Is(profession::kFishermanBoat)) TurnInvisible();
}

void NPC_Animator_script::Update() {
  if (CurrentAnimation.empty() || GameScript->autocompleting) return;
  AnimationTimer += Time::Delta();
  // Advances by one frame at most per update. Time beyond the frame's duration is dropped, so a
  // slow game slows the animation instead of skipping frames.
  if (AnimationTimer <= FrameDuration) return;
  StepFrame();
  AnimationTimer = 0;
}

void NPC_Animator_script::StepFrame() {
  if (++FrameListIndex < FrameList.Count()) return SetFrame(FrameList[FrameListIndex]);
  // Raises the flag that CountEnds watches, at the end of every pass of a repeated animation as
  // well.
  StartRoutine(routine::kSendAnimationFinishedSignalCoroutine, Pulse(&animationFinished));
  if (animationRepeat) {
    // The next step raises this to 0 and shows the first frame; until then the last one stays in
    // view.
    FrameListIndex = -1;
  } else {
    // An empty name idles Update and lets the same animation be started again.
    CurrentAnimation.clear();
  }
}

void NPC_Animator_script::StartAnimation(const std::string& DesiredAnimation, bool repeat) {
  // Asking again for the running animation does not set it back to its beginning, but a different
  // `repeat` is ignored too.
  if (CurrentAnimation == DesiredAnimation) return;
  FrameList = FramesOf(DesiredAnimation, Worker->Is(profession::kKing));
  FrameListIndex = 0;
  if (DesiredAnimation == animation::kStop || DesiredAnimation == animation::kHop) {
    Worker->Navigator->AdjustZ();
  }
  CurrentAnimation = DesiredAnimation;
  animationRepeat = repeat;
  AnimationTimer = 0;
}

void NPC_Animator_script::Stop() { StartAnimation(animation::kStop, false); }

// Waits for `count` ends of the running animation by looking at the flag once per frame. It
// finishes at once for 0 or less.
Routine NPC_Animator_script::CountEnds(int count) {
  while (count > 0) {
    co_await EndOfFrame();
    if (animationFinished) --count;
  }
}

void NPC_Animator_script::SetFrame(const std::string& AniFrame) {
  // Poses are measured from the rest pose and not from the frame before, so lifts and leans do not
  // add up, and what a pose leaves out falls back to its resting state.
  TakeRestPose();
  const Pose& pose = PoseNamed(AniFrame);
  // The part given in tiles grows with the board's scale, read from the first tile: 0.5 tiles at
  // scale 2 lift the body by 1, on top of the fixed part.
  const float lift = pose.lift + pose.liftInTiles * Tiles[0]->Self().LocalScale().x;
  Child->SetLocalY(ChildDefaultPosition.y + lift);
  Child->SetLocalScale({pose.mirrored ? -1 : 1, pose.squash});
  Child->SetLocalRotation(ChildDefaultRotation + pose.lean);
  if (pose.bodySprite) Worker->SetSprite(pose.bodySprite);
  // What follows concerns the tool alone, which not every villager has.
  if (!ToolChild) return;

  if (pose.tool) {
    ToolChild->SetLocalPosition({pose.tool->position, 0});
    ToolChild->SetLocalRotation(glm::degrees(pose.tool->radians));
  }
  if (pose.toolSprite) ChangeToolSprite(GetToolSprite(pose.toolSprite));
  // A pose may name a rod for any villager, but only the fisherman's CardinalWorker is asked to
  // show it.
  if (pose.rod && Worker->Is(profession::kFisherman)) {
    ToolSprite->enabled = false;  // The rod that he carries makes way for the one in use.
    Worker->CardinalWorker->SetFishingRodAnimation(pose.rod->side, pose.rod->frame);
    if (pose.rod->staysUpright) Worker->CardinalWorker->FishingRod->SetRotation(CurrentQuaternion);
  }
}

void NPC_Animator_script::TakeRestPose() {
  Child->SetLocalPosition(ChildDefaultPosition);
  Child->SetLocalRotation(ChildDefaultRotation);
  Child->SetLocalScale(1);
  if (ToolChild) {
    ToolChild->SetLocalPosition(ToolDefaultPosition);
    ToolChild->SetLocalRotation(ToolDefaultRotation);
    // A frame with the rod in use may have hidden the tool.
    ToolSprite->enabled = true;
  }
  if (const building::Record* trade = Worker->Trade(); trade && !trade->restingTool.empty()) {
    ChangeToolSprite(GetToolSprite(trade->restingTool));
  }
  if (Worker->Is(profession::kFisherman)) {
    // Body and rod are put back on every frame, since the last pose may have changed either; a
    // pose with a rod then sets its own.
    Worker->SetSprite(profession::kFisherman);
    NPC_CardinalWorker_script& angler = *Worker->CardinalWorker;
    angler.SetFishingRodAnimation("Default", 0);
    angler.FishingRod->SetRotation(CurrentQuaternion);
    angler.FishingRod->SetLocalPosition(kRodPlace);
  }
}

void NPC_Animator_script::FadeIn() { StartRoutine(routine::kFadeInCoroutine, FadeInCoroutine()); }

void NPC_Animator_script::FadeOut() { StartRoutine(routine::kFadeOutCoroutine, FadeOutCoroutine()); }

Routine NPC_Animator_script::FadeInCoroutine() {
  // Ends at 0.9 and leaves the rest to the white below, which makes the body fully opaque.
  for (float alpha = 0; alpha < kNearlyOpaque;) {
    co_await EndOfFrame();
    alpha = MoveToward(alpha, 1.0f, kFadeSpeed * Time::Delta());
    SetAlpha(alpha);
  }
  Worker->SpriteMain->color = kWhite;
  // The shadow does not fade: it comes when the body is there and, in FadeOutCoroutine, goes
  // before the body starts to fade.
  Worker->ShadowOnOff(true);
  co_await Pulse(&fadeComplete);
}

Routine NPC_Animator_script::FadeOutCoroutine() {
  Worker->ShadowOnOff(false);
  for (float alpha = 1; alpha > 0;) {
    co_await EndOfFrame();
    alpha = MoveToward(alpha, 0.0f, kFadeSpeed * Time::Delta());
    SetAlpha(alpha);
  }
  co_await Pulse(&fadeComplete);
}

void NPC_Animator_script::TurnInvisible() {
  SetAlpha(0);
  Worker->ShadowOnOff(false);
}

void NPC_Animator_script::SetAlpha(float alpha) {
  Worker->SpriteMain->color.a = alpha;
  // The tool takes the body's whole colour, not just its opacity. The test is needed because Start
  // already calls this, maybe before a tool is attached.
  if (ToolSprite) ToolSprite->color = Worker->SpriteMain->color;
}

void NPC_Animator_script::AttachTool(const std::string& Type) {
  Object& tool = Instantiate(Tools[FindToolInt(Type)], Vec3(0), CurrentQuaternion);
  tool.SetName("Tool");
  // The place and scale below are relative to the body, so the parent has to be set before them.
  // As its child, the tool follows each lift, lean and mirroring.
  tool.SetParent(Self().Child(0));
  tool.SetLocalPosition(kToolPlace);
  tool.SetLocalScale(1);
  // Poses move this inner child while the outer object keeps its place on the body. Its position
  // and rotation at this moment are what TakeRestPose returns to.
  ToolChild = tool.Child(0);
  ToolDefaultPosition = ToolChild->LocalPosition();
  ToolDefaultRotation = ToolChild->LocalRotation();
  ToolSprite = ToolChild->Sprite();
}

// Needs a tool from AttachTool, as it writes through ToolSprite.
void NPC_Animator_script::ChangeToolSprite(const Sprite* NewSprite) { ToolSprite->sprite = NewSprite; }

}  // namespace hearthmere
