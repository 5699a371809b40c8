// Darkens the backdrop behind a finished map, and clears it again.
#include "scripts/Interface/Camera_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

/// In alpha per second.
constexpr float kFadeSpeed = 0.8f;

SpriteView& Cover() { return Require("Background Fade Out").Sprite(); }

Routine FadeCover(float from, float to) {
  const Ref<SpriteView> cover = Cover();
  cover->color = kBlack.WithAlpha(from);
  // The exact comparison relies on MoveToward landing on the target. At 0.8 a second, a full fade
  // takes about 1.25 seconds.
  while (cover->color.a != to) {
    co_await EndOfFrame();
    cover->color.a = MoveToward(cover->color.a, to, kFadeSpeed * Time::Delta());
  }
}

}  // namespace

void Camera_script::FadeOutBackground() {
  // The opposite fade is stopped first, or both would write the same alpha in every frame.
  StopRoutine(routine::kFadeInBackgroundCoroutine);
  StartRoutine(routine::kFadeOutBackgroundCoroutine, FadeOutBackgroundCoroutine());
}

void Camera_script::FadeInBackground() {
  StopRoutine(routine::kFadeOutBackgroundCoroutine);
  backgroundFadeComplete = false;
  StartRoutine(routine::kFadeInBackgroundCoroutine, FadeInBackgroundCoroutine());
}

Routine Camera_script::FadeOutBackgroundCoroutine() {
  Cover().enabled = true;
  co_await FadeCover(0, 1);
  co_await Pulse(&backgroundFadeComplete);
}

Routine Camera_script::FadeInBackgroundCoroutine() {
  // The cover is not switched on here, so it must already be enabled. The fade starts from full
  // black, whatever the alpha was.
  co_await FadeCover(1, 0);
  BackgroundInstantOn();
}

// On and off refer to the background, not to the cover: the background shows when the cover is
// disabled.
void Camera_script::BackgroundInstantOn() { Cover().enabled = false; }

void Camera_script::BackgroundInstantOff() {
  Cover().enabled = true;
  Cover().color = kBlack;
}

}  // namespace hearthmere
