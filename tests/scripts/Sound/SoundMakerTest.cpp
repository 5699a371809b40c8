/*
 * Launches the game, requests sounds through its SoundMaker and reads the result from the
 * SoundSource on the matching child object. SoundBoolInt on the game script is the switch that the
 * playing tests set before each request. The check of the name list parses the text of Sounds.h at
 * run time, so the headings of that header and their order matter here.
 */
#include <fstream>
#include <regex>

#include "scripts/Game_script.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "tests/support/GameTest.h"

namespace hearthmere {
namespace {

using SoundMakerTest = GameTest;

bool Plays(const std::string& path) {
  return Require("SoundMaker").Child(path).Get<SoundSource>()->IsPlaying();
}

TEST_F(SoundMakerTest, PlaysOnlyWhileSoundIsOnAndTheCurtainCutsLongTunesOff) {
  Launch();
  SoundMaker_script& sounds = *Global_script::SoundMaker;
  Global_script::GameScript->SoundBoolInt = 0;
  sounds.PlaySoundByString("", "CloseMenu");
  EXPECT_FALSE(Plays("ClicksStuff/vintage_1"));
  EXPECT_FALSE(sounds.PlaySoundByStringReturnSource("Music", "jazz long"));

  Global_script::GameScript->SoundBoolInt = 1;
  sounds.PlaySoundByString("", "CloseMenu");
  EXPECT_TRUE(Plays("ClicksStuff/vintage_1"));
  EXPECT_TRUE(sounds.PlaySoundByStringReturnSource("Music", "jazz long")->IsPlaying());
  // The chime has to stop the long tune that the line before started, while being heard itself.
  sounds.PlaySoundByString("ChimesA", "C-07");
  EXPECT_FALSE(Plays("Music/jazz long"));
  EXPECT_TRUE(Plays("ChimesA/C-07"));
}

TEST_F(SoundMakerTest, EverySoundThatTheGameNamesIsThere) {
  Launch();
  const Object& player = Require("SoundMaker");
  // Each part of the list of names after the folders' belongs to the folder of its heading.
  std::ifstream in(std::string(HEARTHMERE_SOURCE) + "/scripts/Sound/Sounds.h");
  const std::regex heading(R"re(// ---- (k\w+))re"),
      folder(R"re(inline constexpr char (k\w+)\[\] = "([^"]+)")re");
  const std::regex clip(R"re("([^"]+)")re");
  std::map<std::string, std::string> folders;
  std::string current;
  int found = 0;
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    // A heading that does not match leaves current empty, so the names below it are skipped. The
    // folders' section must come first, since a later heading counts only if its constant is
    // already in the map.
    if (line.starts_with("// ----")) {
      current = std::regex_search(line, match, heading) ? match[1].str() : "";
      if (line.find("Folders") != std::string::npos) current = "folders";
    } else if (line.starts_with("//")) {
      continue;
    } else if (current == "folders" && std::regex_search(line, match, folder)) {
      folders[match[1]] = match[2];
    } else if (folders.contains(current)) {
      // One line may hold several quoted names, and each is looked up and counted.
      for (std::sregex_iterator at(line.begin(), line.end(), clip), end; at != end; ++at, ++found) {
        EXPECT_TRUE(player.Child(folders[current]).FindChild((*at)[1].str()))
            << folders[current] << "/" << (*at)[1];
      }
    }
  }
  // Without these two counts, a header that the patterns no longer match would pass with nothing
  // checked.
  EXPECT_EQ(folders.size(), 3);
  EXPECT_GT(found, 30);
}

TEST_F(SoundMakerTest, ASoundThatTheSceneLacksIsAScriptErrorThatNamesItWithSoundOnOrOff) {
  Launch();
  SoundMaker_script& sounds = *Global_script::SoundMaker;
  for (const int on : {0, 1}) {
    Global_script::GameScript->SoundBoolInt = on;
    // The cases are a missing clip in a known folder, a known clip name in a missing folder, and
    // an unknown name without a folder.
    for (const auto& [folder, clip] : {std::pair{"ChimesA", "C-99"}, {"Drums", "flip_1"}, {"", "Whistle"}}) {
      EXPECT_THAT([&] { sounds.PlaySoundByString(folder, clip); },
                  testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fmt::format("\"{}\"", clip))))
          << folder << "/" << clip;
    }
    EXPECT_THROW(sounds.PlaySoundByStringReturnSource("Music", "Whistle"), std::runtime_error);
  }
}

}  // namespace
}  // namespace hearthmere
