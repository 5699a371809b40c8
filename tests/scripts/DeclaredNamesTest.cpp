// The names that the code matches on are spelled once, where they are declared.
#include <filesystem>
#include <map>
#include <set>

#include "tests/support/GameTest.h"
#include "tests/support/SourceLiterals.h"

namespace hearthmere {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

const fs::path kScriptsFolder = fs::path(HEARTHMERE_SOURCE) / "scripts";

/// The menus, the sound folders and clips, the scroll keys, the routines and the store keys.
constexpr const char* kDeclarations[] = {"Interface/Menus.h", "Sound/Sounds.h", "Interface/ScrollKeys.h",
                                         "Routines.h", "StoreKeys.h"};

/// Files that spell the text of a declared name for a thing of their own.
const std::set<std::pair<std::string, std::string>> kSameTextOtherThing{
    // The button that opens the credits; the scroll keys of their pages begin with its name.
    {"Credits", "Interface/Menu_script.Commands.cpp"},
    // The castle menu's page of the treasury; the treasury's own menu shows the scroll of that name.
    {"Treasury", "Inventory/InventoryMenu_script.cpp"},
    // The game mode; the slot of its saved game bears the same name.
    {"Sandbox", "Game_script.h"},
};
/// The hand's store keys begin with the word that also names the cards and their presses everywhere.
const std::set<std::string> kCommonWords{"Card"};

TEST(DeclaredNamesTest, EachNameThatTheCodeMatchesOnIsSpelledOnlyWhereItIsDeclared) {
  std::map<std::string, std::string> declaredIn;
  std::set<std::string> faults;
  for (const char* header : kDeclarations) {
    for (const std::string& name : LiteralsOf(kScriptsFolder / header)) {
      const auto [at, first] = declaredIn.emplace(name, header);
      if (!first && at->second != header)
        faults.insert(fmt::format("\"{}\" in {} and {}", name, at->second, header));
    }
  }
  int files = 0;
  for (const fs::path& file : fs::recursive_directory_iterator(kScriptsFolder)) {
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    ++files;
    const std::string path = file.lexically_relative(kScriptsFolder).generic_string();
    for (const std::string& literal : LiteralsOf(file)) {
      const auto declared = declaredIn.find(literal);
      if (declared == declaredIn.end() || declared->second == path || kCommonWords.contains(literal) ||
          kSameTextOtherThing.contains({literal, path}))
        continue;
      faults.insert(fmt::format("\"{}\" of {} is spelled again in {}", literal, declared->second, path));
    }
  }
  EXPECT_GT(declaredIn.size(), 200);
  EXPECT_GT(files, 200);
  EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
}  // namespace hearthmere
