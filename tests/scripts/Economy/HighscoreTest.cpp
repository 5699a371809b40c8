// The records of the board sizes.
#include "scripts/Economy/HighscoreManager_script.h"
#include "scripts/Economy/ScoreboardEntery_script.h"
#include "tests/support/EconomyTest.h"

namespace hearthmere {
namespace {

using HighscoreTest = EconomyTest;

TEST_F(HighscoreTest, RecordsAreReadAndWrittenByValueAndBoardSize) {
  // The key joins the good, a sign, the word Highscore and the board size. It is stored before the
  // launch because the records are read while the game starts.
  Launch({.prepare = [](Store& store) { store.SetInt("Stone+Highscore11x7", 12); }});
  HighscoreManager_script& records = *Hub::HighscoreManager;
  EXPECT_EQ(records.HighscoreList11x7[3], 12);
  // Two records for each good that is stocked, and the score.
  const int stocked = good::CountOf(good::Kind::kMaterial) + good::CountOf(good::Kind::kConsumable);
  EXPECT_EQ(records.HighscoreList7x5, List<int>(2 * stocked + 1, 0));

  // The score is the last entry, behind the two records of each good, and its key has no sign.
  records.HighscoreList35x19.back() = 900;
  records.SaveMyself();
  EXPECT_EQ(Storage().GetInt("ScoreHighscore35x19"), 900);
}

TEST_F(HighscoreTest, ANewRecordBlinksOnTheScoreboardAndEndsInView) {
  Launch();
  const auto line =
      Hub::HighscoreManager->ScoreboardTransform->Child("Lines").Child(0).Get<ScoreboardEntery_script>();
  Hub::HighscoreManager->ShowScoreboard();
  line->Set(345, 67);
  line->HighlightCount();
  game->Wait(0.5f);
  // Half a second in, the blinking line is hidden; two seconds later it has to be showing again.
  EXPECT_THAT(game->Texts(), testing::Not(testing::Contains("345")));
  game->Wait(2);
  EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"345", "67"}));
}

}  // namespace
}  // namespace hearthmere
