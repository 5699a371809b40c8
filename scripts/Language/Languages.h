// The player's languages, and the one way to put a text into one of them.
#pragma once

#include <string>
#include <string_view>

namespace hearthmere::language {

/// The codes that Global_script::MyLanguage holds.
inline constexpr char kEnglish[] = "EN";
inline constexpr char kGerman[] = "DE";
inline constexpr char kKorean[] = "KO";

/// The store key of the chosen language, and what it reads before anyone has chosen one.
inline constexpr char kSetting[] = "MyLanguage";
inline constexpr char kNotSet[] = "NotSet";

/// The player's language: the code as stored, kEnglish, kGerman, kKorean, or another code that an
/// old or a foreign store left. The questions below ask for one code each, so another code is none of
/// them; the cut of texts takes it for Korean (see InLanguage), and a place that means "the Korean
/// half of a text" asks !IsEnglish() && !IsGerman().
const std::string& Players();
bool IsEnglish();
bool IsGerman();
bool IsKorean();

/// A text in a language. Texts are written "English_Deutsch" and cut at their last "_": "DE" takes
/// the German half, "EN" the English one, and every other code the Korean for the English half. A
/// text without "_" is the same in every language.
std::string InLanguage(const std::string& text, std::string_view code);
/// A text in the player's language.
std::string InPlayersLanguage(const std::string& text);

/// The Korean for an English text, looked up whole; one that the table lacks comes back behind a "_".
std::string Korean(const std::string& english);

/// The one of a Korean particle pair that follows the word: the first after a closing consonant
/// (을, 이, 은, 과), the second after a vowel (를, 가, 는, 와). Markup and blanks at its end are
/// passed over, and a digit is read as its Korean number.
std::string_view KoreanParticle(std::string_view word, std::string_view afterConsonant,
                                std::string_view afterVowel);

}  // namespace hearthmere::language
