// The word tables from which sentences about goods and buildings are composed.
#include "scripts/Global_script.h"
#include "scripts/NameTable.h"

namespace hearthmere {
namespace {

constexpr NamePair kGermanNames[] = {
    {"Apple", "Apfel"},
    {"Apple Orchard", "Apfelwiese"},
    {"Apple Pie", "Apfelkuchen"},
    {"Bakery", "Bäckerei"},
    {"Boat", "Boot"},
    {"Bread", "Brot"},
    {"Bridge", "Brücke"},
    {"Building Lot", "Bauplatz"},
    {"Chicken Farm", "Hühnerfarm"},
    {"Church", "Kirche"},
    {"Cloth", "Stoff"},
    {"Confectionery", "Konditorei"},
    {"Diamond", "Diamant"},
    {"Egg", "Ei"},
    {"Fish", "Fisch"},
    {"Fisherman", "Angler"},
    {"Flour", "Mehl"},
    {"Forest", "Wald"},
    {"Gatherer", "Sammler"},
    {"Gold", "Gold"},
    {"Jam", "Marmelade"},
    {"Jam Kitchen", "Marmeladenküche"},
    {"Jeweller", "Juwelier"},
    {"Jewellery", "Schmuck"},
    {"Junction", "Kreuzung"},
    {"Lobster", "Hummer"},
    {"Meadow", "Wiese"},
    {"Mill", "Windmühle"},
    {"Mine", "Mine"},
    {"Mountain", "Berg"},
    {"Planks", "Bretter"},
    {"Potato", "Kartoffel"},
    {"Potato Farm", "Kartoffelbauer"},
    {"Prospector", "Goldschürfer"},
    {"Sawmill", "Sägewerk"},
    {"Shepherd", "Schafhirte"},
    {"Stone", "Stein"},
    {"Stonemason", "Steinmetz"},
    {"Storehouse", "Lagerhaus"},
    {"T-Junction", "T-Kreuzung"},
    {"Water", "Wasser"},
    {"Weaver", "Weber"},
    {"Well", "Brunnen"},
    {"Wheat", "Weizen"},
    {"Wheat Farm", "Getreidefarm"},
    {"Wildberries", "Waldbeeren"},
    {"Wildberrys", "Waldbeeren"},
    {"Wood", "Holz"},
    {"Woodcutter", "Holzfäller"},
    {"Wool", "Wolle"},
};

constexpr NamePair kPlurals[] = {
    // English
    {"Apple Pie", "apple pies"},
    {"Bakery", "Bakeries"},
    {"Boat", "Fishing boats"},
    {"Bread", "bread"},
    {"Chicken Farm", "Chicken Farms"},
    {"Church", "Churches"},
    {"Confectionery", "Confectioneries"},
    {"Fish", "fish"},
    {"Fisherman", "Fishermen"},
    {"Gatherer", "Gatherers"},
    {"Jam", "jam"},
    {"Jam Kitchen", "Jam Kitchens"},
    {"Jeweller", "Jewellers"},
    {"Lobster", "lobsters"},
    {"Mill", "Mills"},
    {"Potato", "potatoes"},
    {"Potato Farm", "Potato Farms"},
    {"Prospector", "Prospectors"},
    {"Sawmill", "Sawmills"},
    {"Stonemason", "Stonemasons"},
    {"Weaver", "Weavers"},
    {"Well", "Wells"},
    {"Wheat Farm", "Wheat Farms"},
    {"Wood", "wood"},
    {"Woodcutter", "Woodcutters"},
    // German
    {"Angler", "Angler"},
    {"Apfelkuchen", "Apfelkuchen"},
    {"Boot", "Fischerboote"},
    {"Brot", "Brote"},
    {"Brunnen", "Brunnen"},
    {"Bäckerei", "Bäckereien"},
    {"Fisch", "Fische"},
    {"Getreidefarm", "Getreidefarmen"},
    {"Goldschürfer", "Goldschürfer"},
    {"Holz", "Holz"},
    {"Holzfäller", "Holzfäller"},
    {"Hummer", "Hummer"},
    {"Hühnerfarm", "Hühnerfarmen"},
    {"Juwelier", "Juweliere"},
    {"Kartoffel", "Kartoffeln"},
    {"Kartoffelbauer", "Kartoffelbauern"},
    {"Kirche", "Kirchen"},
    {"Konditorei", "Konditoreien"},
    {"Marmelade", "Marmelade"},
    {"Marmeladenküche", "Marmeladenküchen"},
    {"Sammler", "Sammler"},
    {"Steinmetz", "Steinmetze"},
    {"Sägewerk", "Sägewerke"},
    {"Weber", "Weber"},
    {"Windmühle", "Windmühlen"},
};

constexpr NamePair kPluralsAfterNumber[] = {
    // English
    {"Apple", "apples"},
    {"Apple Pie", "apple pies"},
    {"Bread", "bread"},
    {"Cloth", "cloth"},
    {"Diamond", "diamonds"},
    {"Egg", "eggs"},
    {"Fish", "fish"},
    {"Flour", "flour"},
    {"Jam", "jars of jam"},
    {"Jewellery", "pieces of jewellery"},
    {"Lobster", "lobsters"},
    {"Planks", "planks"},
    {"Potato", "potatoes"},
    {"Stone", "stone"},
    {"Wheat", "wheat"},
    {"Wildberrys", "wildberries"},
    {"Wood", "wood"},
    {"Wool", "wool"},
    // German
    {"Apfel", "Äpfeln"},
    {"Apfelkuchen", "Apfelkuchen"},
    {"Bretter", "Brettern"},
    {"Brot", "Broten"},
    {"Diamant", "Diamanten"},
    {"Ei", "Eiern"},
    {"Fisch", "Fisch"},
    {"Holz", "Holz"},
    {"Hummer", "Hummern"},
    {"Kartoffel", "Kartoffeln"},
    {"Marmelade", "Gläsern Marmelade"},
    {"Mehl", "Mehl"},
    {"Schmuck", "Schmuckstücken"},
    {"Stein", "Stein"},
    {"Stoff", "Stoff"},
    {"Waldbeeren", "Waldbeeren"},
    {"Weizen", "Weizen"},
    {"Wolle", "Wolle"},
};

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

std::string_view Global_script::KoreanParticle(std::string_view word, std::string_view afterConsonant,
                                               std::string_view afterVowel) {
  const char32_t last = LastLetter(word);
  bool closed = false;
  if (last >= U'0' && last <= U'9') closed = kDigitClosed[last - U'0'];
  // Syllables come in blocks of 28 by their final consonant, the first of each having none.
  if (last >= 0xAC00 && last <= 0xD7A3) closed = (last - 0xAC00) % 28 != 0;
  return closed ? afterConsonant : afterVowel;
}

std::string Global_script::Translate(const std::string& IconName) {
  return MyLanguage == "EN" ? IconName : std::string(LookUp(kGermanNames, IconName));
}

std::string Global_script::GetPluralString(const std::string& Singular) {
  // The one singular that both languages share, so it cannot tell which is meant.
  if (Singular == building::kMine) return MyLanguage == "EN" ? "Mines" : "Minen";
  return std::string(LookUp(kPlurals, Singular, "*no plural*"));
}

std::string Global_script::AccusativePlural(const std::string& InputString) {
  if (InputString == good::kGold) return MyLanguage == "DE" ? "Gold" : "gold";
  return std::string(LookUp(kPluralsAfterNumber, InputString, "no accusative plural"));
}

}  // namespace hearthmere
