/*
 * Makes the same requests with the sound setting at 0 and at 1, and looks at the sources under the
 * SoundMaker object to see which of them play.
 */
#include "scripts/Board/SoundMaker_script.h"
#include "scripts/Game_script.h"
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
  // With sound off no source is returned, so a caller has to test the result before using it.
  EXPECT_FALSE(sounds.PlaySoundByStringReturnSource("Music", "jazz long"));

  Global_script::GameScript->SoundBoolInt = 1;
  sounds.PlaySoundByString("", "CloseMenu");
  EXPECT_TRUE(Plays("ClicksStuff/vintage_1"));
  EXPECT_TRUE(sounds.PlaySoundByStringReturnSource("Music", "jazz long")->IsPlaying());
  // Starting this chime stops the long tune.
  sounds.PlaySoundByString("ChimesA", "C-07");
  EXPECT_FALSE(Plays("Music/jazz long"));
  EXPECT_TRUE(Plays("ChimesA/C-07"));
}

}  // namespace
}  // namespace hearthmere
