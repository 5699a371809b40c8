// Short stretches of random input, and proof that the monkey notices what it is there to notice.
#include "tools/drive/Monkey.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "tests/support/GameTest.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MonkeyTest : public GameTest, public testing::WithParamInterface<unsigned> {
 protected:
  /// Lets the monkey loose on a game in the language, and checks that it got to play.
  void Soak(const std::string& language) {
    Launch({.seed = GetParam(), .landscape = GetParam() % 2 == 0, .language = language, .onDisk = true});
    Monkey monkey(game, {.data = Folder(), .seed = GetParam(), .systemLanguage = language});
    monkey.Run(3000);
    EXPECT_GT(monkey.Tally().milestones.at("moves"), 100);
  }
};

TEST_P(MonkeyTest, PlaysAndBreaksNothing) { Soak("EN"); }

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1u, 5u));

// Korean sentences are built from pieces that no literal shows whole, so only play finds a piece
// that the table lacks.
class KoreanMonkeyTest : public MonkeyTest {};

TEST_P(KoreanMonkeyTest, MeetsNoTextWithoutItsKorean) { Soak("KO"); }

INSTANTIATE_TEST_SUITE_P(Seeds, KoreanMonkeyTest, testing::Range(11u, 15u));

TEST_F(GameTest, TheMonkeyNoticesANegativeStockADeadEndAndAMissingKorean) {
  Launch();
  EnterLevel(1);
  const auto oneEvent = [&] { Monkey(game, {}).Run(1); };
  int& count = Hub::InventoryAndStatistics->InventoryCount.back();
  count = -1000;
  EXPECT_THAT(oneEvent, ThrowsMessage<DriveError>(HasSubstr("the stock of")));

  count = 0;
  Hub::MenuBackgroundAndAnimation->FadeOutFullScreen();
  EXPECT_THAT(oneEvent, ThrowsMessage<DriveError>(HasSubstr("a dead end")));

  Game_script::LanguageCutout("Dragon_Drache", "KO");
  EXPECT_THAT(oneEvent, ThrowsMessage<DriveError>(HasSubstr("a text lacks its Korean: \"Dragon\"")));
}

}  // namespace
}  // namespace hearthmere
