/*
 * Finds the Korean table once at start and hands lookups on to it.
 */
#include "scripts/Language/Language_script.h"

#include "scripts/Language/Korean_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Language_script);

void Language_script::Start() {
  Log("languageScriptStarting");
  KoreanScript = Require("ScriptHolder").Get<Korean_script>();
  if (!KoreanScript) Log("KOREANSCRIPTNOTFOUND");
}

std::string Language_script::getString(const std::string& english) const {
  // Without the table the English comes back plain, with no "_" in front.
  return KoreanScript ? KoreanScript->ReturnString(english) : english;
}

}  // namespace hearthmere
