// Caps the frame rate.
#include "scripts/Interface/FrameRateLimiter_script.h"

namespace hearthmere {
namespace {

constexpr int kFramesPerSecond = 30;

}  // namespace

REGISTER_COMPONENT(FrameRateLimiter_script);

void FrameRateLimiter_script::Start() {
  Screen::SetVerticalSync(false);
  Screen::SetTargetFrameRate(kFramesPerSecond);
}

}  // namespace hearthmere
