// The names that the code matches on are spelled once, where they are declared.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "scripts/Buildings.h"
#include "scripts/Routines.h"
#include "tests/support/GameTest.h"
#include "tests/support/SourceLiterals.h"

namespace hearthmere {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

const fs::path kSource = HEARTHMERE_SOURCE;
/// The game's code, and the driver, the program and the benchmarks, which match on the same names.
constexpr const char* kFolders[] = {"scripts", "tools", "app", "bench"};

/// The menus, the sound folders and clips, the scroll keys and the store keys.
constexpr const char* kDeclarations[] = {"scripts/Interface/Menus.h", "scripts/Sound/Sounds.h",
                                         "scripts/Interface/ScrollKeys.h", "scripts/StoreKeys.h"};

/// Files that spell the text of a declared name for a thing of their own.
const std::set<std::pair<std::string, std::string>> kSameTextOtherThing{
    // The button that opens the credits; the scroll keys of their pages begin with its name.
    {"Credits", "scripts/Interface/Menu_script.Commands.cpp"},
    // The castle menu's page of the treasury; the treasury's own menu shows the scroll of that name.
    {"Treasury", "scripts/Inventory/InventoryMenu_script.cpp"},
    // The game mode; the slot of its saved game bears the same name.
    {"Sandbox", "scripts/Game_script.h"},
};
/// The hand's store keys begin with the word that also names the cards and their presses everywhere.
const std::set<std::string> kCommonWords{"Card"};

/// Every declared name, with the file that declares it; a name that two files declare is a fault.
std::map<std::string, std::string> DeclaredNames(std::set<std::string>& faults) {
  std::map<std::string, std::string> declaredIn;
  const auto declare = [&](const std::string& name, const std::string& file) {
    const auto [at, first] = declaredIn.emplace(name, file);
    if (!first && at->second != file)
      faults.insert(fmt::format("\"{}\" in {} and {}", name, at->second, file));
  };
  for (const char* header : kDeclarations) {
    for (const std::string& name : LiteralsOf(kSource / header)) declare(name, header);
  }
  // The routines' list makes its texts from their constants' names; the villagers' professions are
  // the workers of the buildings' records.
  for (const char* name : routine::kAll) declare(name, "scripts/Routines.h");
  for (const building::Record& record : building::kRecords) {
    if (!record.worker.empty()) declare(std::string(record.worker), "scripts/Buildings.h");
  }
  return declaredIn;
}

/// Calls `visit` with the folder, the file and its path from the source's root, for each source file of
/// the folders.
void ForEachCodeFile(const auto& visit) {
  for (const char* folder : kFolders) {
    for (const fs::path& file : fs::recursive_directory_iterator(kSource / folder)) {
      if (file.extension() == ".cpp" || file.extension() == ".h")
        visit(folder, file, file.lexically_relative(kSource).generic_string());
    }
  }
}

TEST(DeclaredNamesTest, EachNameThatTheCodeMatchesOnIsSpelledOnlyWhereItIsDeclared) {
  std::set<std::string> faults;
  const std::map<std::string, std::string> declaredIn = DeclaredNames(faults);
  std::map<std::string, int> filesIn;
  ForEachCodeFile([&](const char* folder, const fs::path& file, const std::string& path) {
    ++filesIn[folder];
    for (const std::string& literal : LiteralsOf(file)) {
      const auto declared = declaredIn.find(literal);
      if (declared == declaredIn.end() || declared->second == path || kCommonWords.contains(literal) ||
          kSameTextOtherThing.contains({literal, path}))
        continue;
      faults.insert(fmt::format("\"{}\" of {} is spelled again in {}", literal, declared->second, path));
    }
  });
  EXPECT_GT(declaredIn.size(), 200);
  EXPECT_GT(filesIn["scripts"], 200);
  EXPECT_GT(filesIn["tools"], 20);
  EXPECT_THAT(faults, IsEmpty());
}

// A routine named by a text of its own would build, and only fail once that routine ran; named by its
// constant, a name that the list lacks does not build.
TEST(DeclaredNamesTest, ARoutineIsNamedByTheConstantOfItsDeclaredName) {
  const std::regex byText(R"(\b(StartRoutine|StopRoutine|IsRunning)\(\s*")");
  std::set<std::string> faults;
  ForEachCodeFile([&](const char*, const fs::path& file, const std::string& path) {
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    if (std::regex_search(text, byText)) faults.insert(path);
  });
  EXPECT_THAT(faults, IsEmpty());
}

}  // namespace
}  // namespace hearthmere
