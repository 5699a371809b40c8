// The version number in a corner of the main menu.
#include "scripts/Interface/VersionText_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

constexpr float kShownAlpha = 0.8f;

}  // namespace

REGISTER_COMPONENT(VersionText_script);

void VersionText_script::Start() {
  const std::string version = App::Version();
  // A version that begins with a point gets a 0 in front: ".9" reads "Version 0.9", while "1.2"
  // reads "Version 1.2".
  SetTextWithShadow(Self(), (version.starts_with('.') ? "Version 0" : "Version ") + version);
}

void VersionText_script::Hide() { SetAlpha(0); }

void VersionText_script::FadeIn() { StartRoutine(routine::kFadeInCoroutine, FadeInCoroutine()); }

Routine VersionText_script::FadeInCoroutine() {
  Hide();
  co_await Seconds(1);
  // Rises by 1 a second, so the fade takes about 0.8 seconds.
  for (float alpha = 0; alpha < kShownAlpha; alpha = MoveToward(alpha, kShownAlpha, Time::Delta())) {
    SetAlpha(alpha);
    co_await EndOfFrame();
  }
}

void VersionText_script::SetAlpha(float alpha) {
  Self().Text().color.a = alpha;
  // Child 0 is a text with a colour of its own; left out, it would stay visible after Hide.
  Self().Child(0).Text().color.a = alpha;
}

}  // namespace hearthmere
