// Cuts bilingual texts to one language and looks up their Korean.
#include "scripts/Language/Languages.h"

#include "scripts/Global_script.h"
#include "scripts/Language/Language_script.h"

namespace hearthmere::language {

std::string InLanguage(const std::string& text, std::string_view code) {
  // Cutting at the last "_" lets the English half hold some itself: "a_b_c" gives "c" for "DE" and
  // "a_b" for "EN".
  const std::size_t joint = text.rfind('_');
  // Returning here also keeps texts without "_" out of the Korean lookup, so they are not logged
  // as lacking.
  if (joint == std::string::npos) return text;
  if (code == kGerman) return text.substr(joint + 1);
  const std::string english = text.substr(0, joint);
  return code == kEnglish ? english : Korean(english);
}

const std::string& Players() { return Global_script::MyLanguage; }
bool IsEnglish() { return Players() == kEnglish; }
bool IsGerman() { return Players() == kGerman; }
bool IsKorean() { return Players() == kKorean; }

std::string InPlayersLanguage(const std::string& text) { return InLanguage(text, Players()); }

// LanguageScript must be set by now; InLanguage comes here only for codes other than "EN" and
// "DE".
std::string Korean(const std::string& english) { return Global_script::LanguageScript->getString(english); }

}  // namespace hearthmere::language
