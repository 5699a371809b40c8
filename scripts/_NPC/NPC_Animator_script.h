// Brings a villager's one flat picture to life: poses, the tool in its hand, and fades.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class NPC_GroundLevel_script;

class NPC_Animator_script : public Global_script {
 public:
  void Configure(Fields& fields) override;
  void Start() override;
  void Update() override;

  /// Replaces the running animation, unless it is the same one.
  void StartAnimation(const std::string& DesiredAnimation, bool repeat);
  /// Comes to rest.
  void Stop();
  /// Waits until the animation has run through that many times.
  Routine CountEnds(int count);
  /// Shows one pose; an unknown name shows the rest pose.
  void SetFrame(const std::string& AniFrame);
  void FadeIn();
  void FadeOut();
  void TurnInvisible();
  /// `Type` is the beginning of a tool template's name.
  void AttachTool(const std::string& Type);
  void ChangeToolSprite(const Sprite* NewSprite);

  Ref<NPC_GroundLevel_script> Worker;
  float AnimationTimer = 0;
  /// "" while none runs.
  std::string CurrentAnimation;
  bool animationRepeat = false;
  List<std::string> FrameList;
  int FrameListIndex = 0;
  /// The body and the tool's picture, with their rest poses.
  Ref<Object> Child, ToolChild;
  Vec3 ChildDefaultPosition{0}, ToolDefaultPosition{0};
  float ChildDefaultRotation = 0, ToolDefaultRotation = 0;
  Ref<SpriteView> ToolSprite;
  float FrameDuration = 0.1f;
  /// Each is up for one frame.
  bool animationFinished = false;
  bool fadeComplete = false;

 private:
  void StepFrame();
  void TakeRestPose();
  void SetAlpha(float alpha);
  Routine FadeInCoroutine();
  Routine FadeOutCoroutine();
};

}  // namespace hearthmere
