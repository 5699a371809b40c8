// Bilingual texts, the Korean table and the word tables.
#include <fstream>
#include <regex>
#include <set>

#include "scripts/Game_script.h"
#include "scripts/Language/Korean_script.h"
#include "scripts/Language/Language_script.h"
#include "scripts/Language/Translator_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/SourceLiterals.h"

namespace hearthmere {
namespace {

namespace fs = std::filesystem;
using Hub = Global_script;
using testing::IsEmpty;

// Points into the source tree, so the tests read the texts and scripts as they are checked in.
const fs::path kAssets = fs::path(HEARTHMERE_SOURCE) / "assets";

/// The paths by which the data files of a folder under assets are loaded.
List<std::string> DataFilesIn(const std::string& folder) {
  List<std::string> paths;
  for (const fs::path& file : fs::recursive_directory_iterator(kAssets / folder)) {
    // The path is cut down to what LoadData takes, so assets/texts/a.yaml becomes texts/a. Folders
    // turn up in the walk too and are dropped by the extension.
    if (file.extension() == ".yaml") paths.push_back(file.lexically_relative(kAssets).replace_extension());
  }
  return paths;
}

/// Whether the character is a Hangul syllable.
bool IsSyllable(char32_t letter) { return letter >= 0xAC00 && letter <= 0xD7A3; }

/// What a Korean text does wrong: a particle pair left for the reader to choose ("와/과", "(을)"),
/// or a sentence that runs into the next with no blank after its full stop.
List<std::string> KoreanFaultsOf(const std::string& text) {
  static const std::u32string kParticles = U"을를이가은는와과";
  // Decoded into whole characters, so that one step of the index is one letter and the neighbours
  // can be compared.
  const std::u32string letters = DecodeUtf8(text);
  // False past the end of the text, so callers may ask about the next letter without a check of
  // their own.
  const auto particle = [&](std::size_t at) {
    return at < letters.size() && kParticles.find(letters[at]) != std::u32string::npos;
  };
  List<std::string> faults;
  // Starts at 1 because the checks look at the letter before the current one.
  for (std::size_t at = 1; at < letters.size(); ++at) {
    const char32_t letter = letters[at];
    if (letter == U'/' && particle(at - 1) && particle(at + 1))
      faults.push_back("pair " + EncodeUtf8(letters.substr(at - 1, 3)));
    if (letter == U'(' && particle(at + 1) && at + 2 < letters.size() && letters[at + 2] == U')')
      faults.push_back("pair " + EncodeUtf8(letters.substr(at, 3)));
    if (letter != U'.' && letter != U'!' && letter != U'?') continue;
    // Skips any tags after the full stop, so that "요.<color=blue>성" is seen as two sentences with
    // no blank between them.
    std::size_t next = at + 1;
    while (next < letters.size() && letters[next] == U'<') next = letters.find(U'>', next) + 1;
    // Both sides must be Hangul, which lets "1.17" and the dots of "..." pass.
    if (IsSyllable(letters[at - 1]) && next < letters.size() && IsSyllable(letters[next]))
      faults.push_back("run together " + EncodeUtf8(letters.substr(at - 1, next - at + 2)));
  }
  return faults;
}

/// Where a hyphen that stands for the end of a compound ("Berg- und Wasserfeld") runs into what follows
/// it: into a conjunction, or into a word after a tag.
List<std::string> JoinedHyphensOf(const std::string& text) {
  // The first half finds a hyphen followed by a conjunction, with or without tags in between. The
  // second finds a hyphen, one opening tag and then a word. "Top-5" and "E-Mail" match neither,
  // and a blank after the hyphen breaks both.
  static const std::regex kJoined(R"(\w-(<[^>]+>)*(und|oder|sowie)\b|\w-<[^/>][^>]*>\w)");
  List<std::string> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kJoined); match != std::sregex_iterator();
       ++match) {
    found.push_back(match->str());
  }
  return found;
}

class LanguageTest : public GameTest {
 protected:
  /// Notes the text if it is bilingual and has no Korean. Buttons, classes and clips have a "_" too.
  void Check(const std::string& text) {
    // Matched against the text from its last "_" on, so names such as "Campaign_Button",
    // "Card_script" or "Sign_3" are passed over.
    static const std::regex kEndOfName(R"(_(Button\d*|script.*|\d+))");
    const std::size_t joint = text.rfind('_');
    if (joint == std::string::npos || joint == 0 || std::regex_match(text.substr(joint), kEndOfName)) return;
    // Counted even when the Korean is found, so that a test can tell a complete table from a
    // search that found no texts.
    ++checked;
    if (!Hub::LanguageScript->KoreanScript->Knows(text.substr(0, joint))) missing.insert(text);
  }
  void Check(const Node& node) {
    Check(node.key);
    // The value of "name" is a name and not a text for the player. Its key and child nodes are
    // still looked at.
    if (node.key != "name") Check(node.scalar);
    for (const Node& item : node.items) Check(item);
  }

  int checked = 0;
  // A set, so a text used in many places is reported once.
  std::set<std::string> missing;
};

TEST_F(LanguageTest, CutsATextAtItsLastJoint) {
  Launch();
  // The cut is made at the last "_", so "a_b_c" gives "a_b" and "c". Any code other than EN and DE
  // is answered in Korean, and a text with no "_" comes back whole. The last row has a blank
  // before the joint, which makes it a different key: an unknown text comes back with a "_" in
  // front.
  const struct {
    const char *text, *language, *expected;
  } kCases[] = {
      {"Tap to start_Tippe zum Starten", "EN", "Tap to start"},
      {"Tap to start_Tippe zum Starten", "DE", "Tippe zum Starten"},
      {"Tap to start_Tippe zum Starten", "KO", "시작하려면 탭하세요"},
      {"Tap to start_Tippe zum Starten", "FR", "시작하려면 탭하세요"},
      {"a_b_c", "EN", "a_b"},
      {"a_b_c", "DE", "c"},
      {"a_", "DE", ""},
      {"Tap to start", "KO", "Tap to start"},
      {"now consume_konsumieren jetzt", "KO", ""},
      {"tap to start _x", "KO", "_tap to start "},
  };
  for (const auto& [text, code, expected] : kCases) {
    // The first call is given the language, while the second reads it from Hub::MyLanguage. Both
    // must agree.
    EXPECT_EQ(Game_script::LanguageCutout(text, code), expected) << text << " in " << code;
    Hub::MyLanguage = code;
    EXPECT_EQ(language::InPlayersLanguage(text), expected) << text << " for a player of " << code;
  }
  EXPECT_TRUE(game->Logged("koreanscript -> tap to start "));
}

TEST_F(LanguageTest, TheWordTablesFollowTheLanguage) {
  const struct {
    const char* language;
    // Each row names the lookup it tests, since the three functions share one signature.
    std::string (*table)(const std::string&);
    const char *word, *expected;
  } kCases[] = {
      {"EN", Hub::Translate, "Dragon", "Dragon"},
      {"DE", Hub::Translate, "Dragon", ""},
      {"DE", Hub::Translate, "Apple", "Apfel"},
      {"DE", Hub::Translate, "Apple Pie", "Apfelkuchen"},
      {"EN", Hub::GetPluralString, "Mine", "Mines"},
      {"DE", Hub::GetPluralString, "Mine", "Minen"},
      {"EN", Hub::GetPluralString, "Sägewerk", "Sägewerke"},
      {"EN", Hub::GetPluralString, "Dragon", "*no plural*"},
      {"DE", Hub::AccusativePlural, "Gold", "Gold"},
      {"KO", Hub::AccusativePlural, "Gold", "gold"},
      {"DE", Hub::AccusativePlural, "Ei", "Eiern"},
      {"DE", Hub::AccusativePlural, "Dragon", "no accusative plural"},
  };
  // A missing word is answered differently by each table: an empty string, "*no plural*" or "no
  // accusative plural". The plural of "Sägewerk" is German even for EN, because it follows the
  // word that was passed in.
  for (const auto& [language, table, word, expected] : kCases) {
    Hub::MyLanguage = language;
    EXPECT_EQ(table(word), expected) << word << " in " << language;
  }
}

TEST_F(LanguageTest, ALabelAndItsShadowAreTranslated) {
  Launch({.language = "DE"});
  // A label named "Pfusch" gets a line break before its text, and its shadow must get the same.
  for (const auto& [name, expected] : {std::pair{"Label", "Schließen"}, {"Pfusch", "\nSchließen"}}) {
    Object &label = NewObject(name), &shadow = NewObject("Shadow");
    label.Add<TextMesh>().text = "Close_Schließen";
    label.Add<Translator_script>();
    shadow.Add<TextMesh>();
    shadow.SetParent(label);
    // The translation happens in the first frame after the component is added. The shadow has no
    // text of its own and takes the label's.
    game->Frames(1);
    EXPECT_EQ(label.Text().text, expected);
    EXPECT_EQ(shadow.Text().text, expected);
  }
}

TEST_F(LanguageTest, AKoreanParticleFollowsTheLastSyllableOfItsWord) {
  // 금 ends in a consonant and takes 을, while 나무 ends in a vowel and takes 를. Tags and trailing
  // blanks are passed over. Digits go by how they are read aloud: 10 is 십, with a consonant, and 2
  // is 이, with a vowel. Latin letters and an empty word get the vowel form.
  const struct {
    const char *word, *afterConsonant, *afterVowel, *expected;
  } kCases[] = {
      {"나무", "을", "를", "를"},
      {"금", "을", "를", "을"},
      {"사과 파이", "과", "와", "와"},
      {"잼 한 병", "과", "와", "과"},
      {"무료 <i>교차로</i> 카드", "과", "와", "와"},
      {"<color=blue>천</color> ", "과", "와", "과"},
      {"창고", "이", "가", "가"},
      {"산딸기", "은", "는", "는"},
      {"레벨 10", "은", "는", "은"},
      {"레벨 2", "이", "가", "가"},
      {"Hearthmere", "을", "를", "를"},
      {"", "을", "를", "를"},
  };
  for (const auto& [word, afterConsonant, afterVowel, expected] : kCases) {
    EXPECT_EQ(Hub::KoreanParticle(word, afterConsonant, afterVowel), expected) << word;
  }
}

TEST_F(LanguageTest, NoKoreanTextLeavesAParticleToChooseOrRunsTwoSentencesTogether) {
  // Tries the search on a text with known faults first, since an empty result further down proves
  // nothing if the search finds nothing.
  EXPECT_THAT(KoreanFaultsOf("시도하세요.<color=blue>성공</color> 물고기와/과 함께 돌(을) 얻기"),
              testing::ElementsAre("run together 요.<color=blue>성", "pair 와/과", "pair (을)"));
  EXPECT_THAT(KoreanFaultsOf("다음 조건으로 맵을 완성하세요... 1.17 이상의 점수를 얻으세요. 금과 돌"),
              IsEmpty());

  Launch();
  std::map<std::string, List<std::string>> faults;
  const auto check = [&](const std::string& where, const std::string& text) {
    for (std::string& fault : KoreanFaultsOf(text)) faults[where].push_back(std::move(fault));
  };
  // A std::function, because a lambda held by auto could not call itself by name.
  const std::function<void(const std::string&, const Node&)> walk = [&](const std::string& path,
                                                                        const Node& node) {
    check(path + " " + node.key, node.key);
    check(path + " " + node.key, node.scalar);
    for (const Node& item : node.items) walk(path, item);
  };
  int files = 0;
  for (const char* folder : {"art", "levels", "scenes", "templates", "texts"}) {
    // The comma operator counts each file after it has been walked.
    for (const std::string& path : DataFilesIn(folder)) walk(path, Resources::LoadData(path)), ++files;
  }
  // The log may keep its own words; what the player reads may not.
  for (const fs::path& file : fs::recursive_directory_iterator(fs::path(HEARTHMERE_SOURCE) / "scripts")) {
    // Every file is read as plain text, line by line, so comments are checked as well as literals.
    std::ifstream source(file);
    int number = 0;
    for (std::string line; std::getline(source, line);) {
      ++number;
      if (line.find("Log(") == std::string::npos)
        check(fmt::format("{}:{}", file.filename().string(), number), line);
    }
  }
  // Guards against a wrong folder, with which the test would pass without having read anything.
  EXPECT_GT(files, 50);
  EXPECT_THAT(faults, IsEmpty());
}

TEST_F(LanguageTest, NoLongTextJoinsAHyphenToTheWordAfterIt) {
  EXPECT_THAT(JoinedHyphensOf("ein <color=blue>Berg-<i>und</i> ein Holz-oder Steinfeld, Top-5 und E-Mail"),
              testing::ElementsAre("g-<i>und", "z-oder"));
  // The same words written properly: a blank after the hyphen, or a closing tag, is no fault.
  EXPECT_THAT(JoinedHyphensOf("ein <color=blue>Berg- <i>und</i> ein Holz- oder <i>Wasser-</i> und"),
              IsEmpty());

  Launch();
  std::map<std::string, List<std::string>> joined;
  const std::function<void(const std::string&, const Node&)> walk = [&](const std::string& path,
                                                                        const Node& node) {
    // Only the values are checked here, not the keys, and only in the folder with the long texts.
    for (std::string& found : JoinedHyphensOf(node.scalar)) joined[path + " " + node.key].push_back(found);
    for (const Node& item : node.items) walk(path, item);
  };
  for (const std::string& path : DataFilesIn("texts")) walk(path, Resources::LoadData(path));
  EXPECT_THAT(joined, IsEmpty());
}

TEST_F(LanguageTest, EveryBilingualTextOfTheContentHasItsKorean) {
  Launch({.language = "KO"});
  for (const char* folder : {"art", "levels", "scenes", "templates", "texts"}) {
    for (const std::string& path : DataFilesIn(folder)) Check(Resources::LoadData(path));
  }
  EXPECT_GT(checked, 200);
  EXPECT_THAT(missing, IsEmpty());
  // An unknown text is logged under this name, so starting the game in Korean must not have asked
  // for one.
  EXPECT_FALSE(game->Logged("koreanscript"));
}

TEST_F(LanguageTest, EveryBilingualLiteralOfTheScriptsHasItsKorean) {
  Launch();
  for (const fs::path& file : fs::recursive_directory_iterator(fs::path(HEARTHMERE_SOURCE) / "scripts")) {
    // Other files and the folders themselves hold no literals to read.
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    for (const std::string& literal : LiteralsOf(file)) Check(literal);
  }
  EXPECT_GT(checked, 50);
  EXPECT_THAT(missing, IsEmpty());
}

TEST_F(LanguageTest, EveryGoodThatCanBeCountedHasItsKoreanPlural) {
  Launch();
  for (const Sprite* icon : Hub::IconsResources) {
    // Icon names are bilingual, and the Korean table is looked up by the English half.
    std::string name = Game_script::LanguageCutout(icon->name, "EN");
    if (name == good::kFaith || name == good::kCoin) continue;
    // The character is taken as unsigned because std::tolower is undefined for negative values.
    // The keys are in lower case, such as "apple pie--PLURAL".
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_TRUE(Hub::LanguageScript->KoreanScript->Knows(name + "--PLURAL")) << name;
  }
}

TEST_F(LanguageTest, EveryKoreanTableIsListedAndNoneContradictsAnother) {
  Launch();
  const auto listed = Resources::LoadData("texts/korean-index").As<List<std::string>>();
  // Each table in the folder must be in the index, or it would never be loaded. The index may also
  // list tables from elsewhere.
  EXPECT_THAT(listed, testing::IsSupersetOf(DataFilesIn("texts/korean")));
  std::map<std::string, std::string> texts;
  for (const std::string& table : listed) {
    for (const Node& row : Resources::LoadData(table).items) {
      // emplace keeps the first text stored for a key and hands it back, so a repeated key passes
      // only with the same Korean as before.
      EXPECT_EQ(texts.emplace(row.key, row.scalar).first->second, row.scalar) << row.key << " in " << table;
    }
  }
}

}  // namespace
}  // namespace hearthmere
