// The message bar's timers.
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "tests/support/GameTest.h"

namespace hearthmere {
namespace {

// Plays messages against the running clock and checks what the bar shows after each wait. After()
// advances the time and also requires the on flag and the background to agree with the text. Its
// waits add up within a test, and the German launch picks the part behind the underscore.
class MessageBarTest : public GameTest {
 protected:
  void SetUp() override { Launch({.language = "DE"}); }

  static MessageToPlayerSystem_script& Bar() { return *Global_script::MessageToPlayerSystem; }
  /// The text on the bar after that many more seconds.
  std::string After(float seconds) {
    game->Wait(seconds);
    const std::string text = Bar().MessageText->text;
    EXPECT_EQ(Bar().messageOn, !text.empty());
    EXPECT_EQ(Bar().Background->enabled, !text.empty());
    return text;
  }
};

TEST_F(MessageBarTest, ATimedMessageRestartsTheOneTimerWhichClearsWhateverIsShown) {
  Bar().ShowMessageForSeconds("Game saved._Spiel gespeichert.", 3);
  EXPECT_EQ(After(1), "Spiel gespeichert.");
  Bar().ShowMessageForSeconds("second", 3);
  // Restarted at second 1, the timer ends at 4 instead of 3. It therefore also clears the
  // permanent text, seen at 3.8 and gone at 4.2.
  EXPECT_EQ(After(2.5f), "second");
  Bar().ShowMessagePermamentlyAfterSeconds("lasting_bleibend", 0);
  EXPECT_EQ(After(0.3f), "bleibend");
  EXPECT_EQ(After(0.4f), "");
}

TEST_F(MessageBarTest, ClearingCancelsAPermanentMessageButNoDelayedTimedOne) {
  Bar().ShowMessagePermamentlyAfterSeconds("never", 0);
  Bar().ShowMessageForSecondsAfterSeconds("late_spät", 2, 1);
  Bar().DeleteMessage();
  // Due from second 1 to 3, so absent at 0.8, shown at 2.8 and gone at 3.3.
  EXPECT_EQ(After(0.8f), "");
  EXPECT_EQ(After(2), "spät");
  EXPECT_EQ(After(0.5f), "");
}

TEST_F(MessageBarTest, ANoticeStaysUntilANewPress) {
  const Vec2 nothing(5, 600);
  game->PressAt(nothing);
  Bar().ShowMessageAfterSeconds("paired_zugeteilt", 0);
  EXPECT_EQ(After(5), "zugeteilt");
  game->Release();
  EXPECT_EQ(After(1), "zugeteilt");
  game->PressAt(nothing);
  EXPECT_FALSE(Bar().messageOn);
}

}  // namespace
}  // namespace hearthmere
