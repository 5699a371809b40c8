// A label that puts a level's special condition into words.
#include "scripts/Levels/Condition_script.h"

#include <charconv>

namespace hearthmere {
namespace {

// Turns a level's condition string into one sentence and puts it in the label. Set passes the
// string to Describe, which tries one exact name, then two prefixes, and ends with an empty text.
constexpr std::string_view kBuildOne = "Build One: ";
constexpr std::string_view kPerMinute = "per Minute: ";

std::string Describe(std::string_view condition) {
  if (condition == "Forester-Woodcutter-Combo") {
    return language::IsEnglish()
               ? "Forester and Woodcutter share at least\none Forest or Meadow Tile"
               : "Förster und Holzfäller haben mindestens\nein gemeinsames Wald oder Wiesenfeld";
  }
  // The bare prefix is left out, since it names no building to put into the sentence.
  if (condition.starts_with(kBuildOne) && condition != kBuildOne) {
    return fmt::format("Build at least one {}", condition.substr(kBuildOne.size()));
  }
  if (condition.starts_with(kPerMinute)) {
    const std::string_view goal = condition.substr(kPerMinute.size());
    // Splits at the last ": ", so "per Minute: Fish: 12" becomes "Gain 12 Fish in one Minute".
    // Without that separator the number stays empty and the label too.
    const size_t colon = goal.rfind(": ");
    int amount = 0;
    const std::string_view number = colon == goal.npos ? "" : goal.substr(colon + 2);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), amount);
    // The end must be reached as well, because from_chars would read "12x" as 12.
    if (!number.empty() && error == std::errc() && end == number.data() + number.size()) {
      return fmt::format("Gain {} {} in one Minute", amount, goal.substr(0, colon));
    }
  }
  return "";
}

}  // namespace

REGISTER_COMPONENT(Condition_script);

void Condition_script::Set(const std::string& condition) { Self().Text().text = Describe(condition); }

}  // namespace hearthmere
