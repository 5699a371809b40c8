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

class MonkeyTest : public GameTest, public testing::WithParamInterface<unsigned> {};

TEST_P(MonkeyTest, PlaysAndBreaksNothing) {
  Launch({.seed = GetParam(), .landscape = GetParam() % 2 == 0, .onDisk = true});
  Monkey monkey(game, {.data = Folder(), .seed = GetParam()});
  monkey.Run(3000);
  EXPECT_GT(monkey.Tally().milestones.at("moves"), 100);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1u, 5u));

TEST_F(GameTest, TheMonkeyNoticesANegativeStockAndADeadEnd) {
  Launch();
  EnterLevel(1);
  const auto oneEvent = [&] { Monkey(game, {}).Run(1); };
  int& count = Hub::InventoryAndStatistics->InventoryCount.back();
  count = -1000;
  EXPECT_THAT(oneEvent, ThrowsMessage<DriveError>(HasSubstr("the stock of")));

  count = 0;
  Hub::MenuBackgroundAndAnimation->FadeOutFullScreen();
  EXPECT_THAT(oneEvent, ThrowsMessage<DriveError>(HasSubstr("a dead end")));
}

}  // namespace
}  // namespace hearthmere
