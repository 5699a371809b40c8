// Plays a fish's bubbles.
#include "scripts/Landscape/Fish_script.h"
#include "scripts/Routines.h"

namespace hearthmere {

REGISTER_COMPONENT(Fish_script);

namespace {

constexpr float kFishDepth = -0.2f;
constexpr float kFirstFrameSeconds = 0.1f;
constexpr float kSlowing = 1.1f;

}  // namespace

// Bound at once, since a fish below a buoy may blow its first bubble in the frame in which it is shown.
void Fish_script::Configure(Fields&) {
  BubbleSprite = Self().Child(0).Get<SpriteView>();
  if (!BubbleSprite) return Log("sprite renderer not found");
  BubbleSprite->enabled = false;
}

void Fish_script::SetPosition(Vec2 Position) {
  Self().SetPosition(Position, BoardGO->Z() + kFishDepth);
  DoBubble();
}

void Fish_script::DoBubble() { StartRoutine(routine::kDoBubbleCoroutine, DoBubbleCoroutine()); }

Routine Fish_script::DoBubbleCoroutine() {
  co_await EndOfFrame();
  BubbleSprite->enabled = true;
  float seconds = kFirstFrameSeconds;
  for (int frame = 0; frame < BubbleSpriteList.Count(); ++frame, seconds *= kSlowing) {
    BubbleSprite->sprite = BubbleSpriteList[frame];
    co_await Seconds(seconds);
  }
  BubbleSprite->enabled = false;
}

}  // namespace hearthmere
