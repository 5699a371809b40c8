#include "scripts/Language/Translator_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

/// A label of this name stands one line lower.
constexpr char kLoweredLabel[] = "Pfusch";

}  // namespace

REGISTER_COMPONENT(Translator_script);

void Translator_script::Start() { StartRoutine(routine::kTranslateCoroutine, TranslateCoroutine()); }

Routine Translator_script::TranslateCoroutine() {
  // The language is known only once the game's own start step, the last of all, has run.
  co_await EndOfFrame();
  std::string& text = Self().Text().text;
  text = language::InPlayersLanguage(text);
  if (Self().Name() == kLoweredLabel) text = fmt::format("\n{}", text);
  if (Self().ChildCount() == 0) co_return;
  if (const Ref<TextMesh> shadow = Self().Child(0).Get<TextMesh>()) shadow->text = text;
}

}  // namespace hearthmere
