// Chooses the Korean particle that fits the sound at the end of a word.
#include "scripts/Language/Languages.h"

namespace hearthmere::language {
namespace {

/// Whether each digit, read as a Korean number (영, 일, 이, 삼, ...), ends in a consonant.
constexpr bool kDigitClosed[] = {true, true, false, true, false, false, true, true, true, false};

/// The last Hangul syllable or digit of a text, ignoring markup and blanks after it; 0 if there is none.
char32_t LastLetter(std::string_view text) {
  while (!text.empty()) {
    if (text.back() == ' ' || text.back() == '\n') {
      text.remove_suffix(1);
    } else if (text.back() == '>' && text.rfind('<') != std::string_view::npos) {
      text.remove_suffix(text.size() - text.rfind('<'));
    } else {
      break;
    }
  }
  if (text.empty()) return 0;
  if (text.back() >= '0' && text.back() <= '9') return static_cast<char32_t>(text.back());
  // A Hangul syllable takes three bytes in UTF-8.
  if (text.size() < 3) return 0;
  const auto byte = [&text](std::size_t fromEnd) {
    return static_cast<unsigned char>(text[text.size() - fromEnd]);
  };
  if ((byte(3) & 0xF0) != 0xE0) return 0;
  return (byte(3) & 0x0F) << 12 | (byte(2) & 0x3F) << 6 | (byte(1) & 0x3F);
}

}  // namespace

std::string_view KoreanParticle(std::string_view word, std::string_view afterConsonant,
                                std::string_view afterVowel) {
  const char32_t last = LastLetter(word);
  bool closed = false;
  if (last >= U'0' && last <= U'9') closed = kDigitClosed[last - U'0'];
  // Syllables come in blocks of 28 by their final consonant, the first of each having none.
  if (last >= 0xAC00 && last <= 0xD7A3) closed = (last - 0xAC00) % 28 != 0;
  return closed ? afterConsonant : afterVowel;
}

}  // namespace hearthmere::language
