// Cuts bilingual texts to one language.
#include "scripts/Game_script.h"
#include "scripts/Language/Language_script.h"

namespace hearthmere {

// Splits at the last underscore: "Barn_Scheune" gives "Scheune" for "DE" and "Barn" for "EN".
// Other languages look up "Barn"; text without an underscore returns whole.
std::string Game_script::LanguageCutout(const std::string& Name, const std::string& ENorDE) {
  const std::size_t joint = Name.rfind('_');
  if (joint == std::string::npos) return Name;
  if (ENorDE == "DE") return Name.substr(joint + 1);
  const std::string english = Name.substr(0, joint);
  return ENorDE == "EN" ? english : LanguageScript->getString(english);
}

}  // namespace hearthmere
