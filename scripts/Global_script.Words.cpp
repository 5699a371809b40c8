// The word tables from which sentences about goods and buildings are composed.
#include "scripts/Global_script.h"
#include "scripts/NameTable.h"

namespace hearthmere {
namespace {

// Keys are the English names the program uses internally, values the German ones that the plural
// tables below take as keys, so a changed German spelling must be changed there too. "Wildberries"
// and "Wildberrys" both lead to the same German word; the plurals after a number know only the
// second spelling.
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

// Both languages share this table, and the key alone selects the language: "Church" gives
// "Churches", "Kirche" gives "Kirchen". A word spelled alike in both with different plurals
// therefore cannot be entered here. English goods are in lower case for use inside a sentence,
// while buildings and villagers keep their capital.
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

// The German forms are datives, so they differ from the table above: "Brot" is "Brote" there and
// "Broten" here. Goods that cannot be counted directly bring their measure along, as in "jars of
// jam" or "Gläsern Marmelade". Gold is absent because AccusativePlural answers it before looking
// here.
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

}  // namespace

// Expects the English name. With German set, a name that is already German finds no entry and
// gives "", unless both languages spell it alike, as with "Gold".
std::string Global_script::Translate(const std::string& IconName) {
  return MyLanguage == language::kEnglish ? IconName : std::string(LookUp(kGermanNames, IconName));
}

// Takes the word in the language it is to be shown in, normally the result of Translate: in
// German, "Bakery" becomes "Bäckerei" there and "Bäckereien" here. MyLanguage matters only for the
// mine; otherwise the word decides.
std::string Global_script::GetPluralString(const std::string& Singular) {
  // The one singular that both languages share, so it cannot tell which is meant.
  if (Singular == building::kMine) return MyLanguage == language::kEnglish ? "Mines" : "Minen";
  // A missing word comes back as a readable marker that would appear in the sentence, so a new
  // building or good needs its entry in each language.
  return std::string(LookUp(kPlurals, Singular, "*no plural*"));
}

// Gold is spelled alike in both languages but differs in case, so MyLanguage has to decide before
// the table is asked. The test here is for German, so any other language gets "gold";
// GetPluralString tests for English instead, and any other language gets "Minen".
std::string Global_script::AccusativePlural(const std::string& InputString) {
  if (InputString == good::kGold) return MyLanguage == language::kGerman ? "Gold" : "gold";
  // Takes the translated word, like GetPluralString: "Egg" gives "eggs" and "Ei" gives "Eiern".
  return std::string(LookUp(kPluralsAfterNumber, InputString, "no accusative plural"));
}

}  // namespace hearthmere
