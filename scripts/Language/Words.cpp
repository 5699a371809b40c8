// The words from which sentences about goods, buildings and cards are composed: the hub's word lookups.
// Those of the goods and the buildings are in their records; these tables hold the cards' and a few more.
#include "scripts/Global_script.h"
#include "scripts/NameTable.h"

namespace hearthmere {
namespace {

constexpr NamePair kGermanNames[] = {
    {"Apple Orchard", "Apfelwiese"},
    {"Boat", "Boot"},
    {"Bridge", "Brücke"},
    {"Building Lot", "Bauplatz"},
    {"Forest", "Wald"},
    {"Junction", "Kreuzung"},
    {"Meadow", "Wiese"},
    {"Mountain", "Berg"},
    {"Shepherd", "Schafhirte"},
    {"T-Junction", "T-Kreuzung"},
    {"Wildberries", "Waldbeeren"},
};

constexpr NamePair kPlurals[] = {{"Boat", "Fishing boats"}, {"Boot", "Fischerboote"}};

/// The first word that `pick` finds in the goods' and the buildings' records for the name, or none.
std::string_view InRecords(std::string_view name, auto pick) {
  for (const building::Record& record : building::kRecords) {
    if (const std::string_view word = pick(record, name); !word.empty()) return word;
  }
  for (const good::Record& record : good::kRecords) {
    if (const std::string_view word = pick(record, name); !word.empty()) return word;
  }
  return {};
}

std::string_view GermanOf(const auto& record, std::string_view name) {
  return record.name == name ? record.german : std::string_view{};
}

/// By the English or the German singular.
std::string_view PluralOf(const auto& record, std::string_view name) {
  if (record.name == name && !record.plural.empty()) return record.plural;
  return record.german == name ? record.germanPlural : std::string_view{};
}

std::string_view AfterNumberOf(const building::Record&, std::string_view) { return {}; }
std::string_view AfterNumberOf(const good::Record& record, std::string_view name) {
  if (record.name == name && !record.afterNumber.empty()) return record.afterNumber;
  return record.german == name ? record.germanAfterNumber : std::string_view{};
}

}  // namespace

std::string Global_script::Translate(const std::string& IconName) {
  // Every code but English takes the German word here, an unknown one too, as it always has.
  if (language::IsEnglish()) return IconName;
  const std::string_view word = InRecords(IconName, [](const auto& r, auto n) { return GermanOf(r, n); });
  return std::string(word.empty() ? LookUp(kGermanNames, IconName) : word);
}

std::string Global_script::GetPluralString(const std::string& Singular) {
  // The one singular that both languages share, so it cannot tell which is meant.
  if (Singular == building::kMine) return language::IsEnglish() ? "Mines" : "Minen";
  const std::string_view word = InRecords(Singular, [](const auto& r, auto n) { return PluralOf(r, n); });
  return std::string(word.empty() ? LookUp(kPlurals, Singular, "*no plural*") : word);
}

std::string Global_script::AccusativePlural(const std::string& InputString) {
  if (InputString == good::kGold) return language::IsGerman() ? "Gold" : "gold";
  const std::string_view word =
      InRecords(InputString, [](const auto& r, auto n) { return AfterNumberOf(r, n); });
  return std::string(word.empty() ? "no accusative plural" : word);
}

}  // namespace hearthmere
