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
  sounds.PlaySoundByString("ChimesA", "C-07");
  EXPECT_FALSE(Plays("Music/jazz long"));
  EXPECT_TRUE(Plays("ChimesA/C-07"));
}

TEST_F(SoundMakerTest, EverySoundThatTheScriptsNameIsThere) {
  Launch();
  const Object& player = Require("SoundMaker");
  // A folder and a clip, each a literal: ("ChimesA", "C-07") or {"ChimesA", "L-05"}.
  const std::regex named(R"re([({]\s*"(ClicksStuff|ChimesA|Music)",\s*"([^"]+)")re");
  int found = 0;
  for (const auto& file :
       std::filesystem::recursive_directory_iterator(std::string(HEARTHMERE_SOURCE) + "/scripts")) {
    if (!file.is_regular_file()) continue;
    std::ifstream in(file.path());
    const std::string code{std::istreambuf_iterator<char>(in), {}};
    for (std::sregex_iterator at(code.begin(), code.end(), named), end; at != end; ++at, ++found) {
      const std::string folder = (*at)[1], clip = (*at)[2];
      EXPECT_TRUE(player.Child(folder).FindChild(clip))
          << folder << "/" << clip << " in " << file.path().filename();
    }
  }
  EXPECT_GT(found, 15);
}

}  // namespace
}  // namespace hearthmere
