// The loading scene.
#include "scripts/Interface/Preload_script.h"
#include "scripts/Routines.h"
#include "scripts/StoreKeys.h"

namespace hearthmere {
namespace {

constexpr float kPause = 0.25f;

}  // namespace

REGISTER_COMPONENT(Preload_script);

void Preload_script::Start() { StartRoutine(routine::kLoadCoroutine, LoadCoroutine()); }

Routine Preload_script::LoadCoroutine() {
  // Every stored value other than 1 gives portrait.
  const bool wide = Storage().GetInt(key::kLandscape) == 1;
  Screen::SetOrientation(wide ? Orientation::kLandscape : Orientation::kPortrait);
  co_await Seconds(kPause);

  const Ref<TextMesh> label = Require("LoadText").Text();
  label->text = "loading...";
  // The size follows the orientation chosen above, 45 in landscape and 30 in portrait.
  label->fontSize = wide ? 45 : 30;
  co_await Seconds(kPause);
  // The scene changes only after both pauses, so the label stands for a quarter of a second first.
  App::LoadScene("Game");
}

}  // namespace hearthmere
