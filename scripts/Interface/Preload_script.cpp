// The loading scene.
#include "scripts/Interface/Preload_script.h"

namespace hearthmere {
namespace {

constexpr float kPause = 0.25f;

}  // namespace

REGISTER_COMPONENT(Preload_script);

void Preload_script::Start() { StartRoutine("LoadCoroutine", LoadCoroutine()); }

Routine Preload_script::LoadCoroutine() {
  const bool wide = Storage().GetInt("ScreenOrientationLandscape") == 1;
  Screen::SetOrientation(wide ? Orientation::kLandscape : Orientation::kPortrait);
  co_await Seconds(kPause);

  const Ref<TextMesh> label = Require("LoadText").Text();
  label->text = "loading...";
  label->fontSize = wide ? 45 : 30;
  co_await Seconds(kPause);
  App::LoadScene("Game");
}

}  // namespace hearthmere
