// The whole campaign as a player meets it: from an empty profile to the credits, by taps and drags.
#include <limits>

#include "scripts/Game_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/ButtonLevelPlus_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/Level_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"
#include "tools/drive/planner/PlanningStrategy.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::Contains;
using WholeCampaignTest = GameTest;

constexpr int kLevels = 24;
/// Room for every level to be played three times over.
constexpr int kMostGames = 3 * kLevels;
constexpr char kClose[] = "09 Close_Button";

bool ScrollIsShown() { return Hub::ScrollsManager->InfoScroll->shown; }

void CloseScrolls(Driver& game) {
  while (ScrollIsShown()) game.Tap(kClose);
}

/// Back in the campaign menu, starts the level of the stage on show that has the fewest stars.
void ReplayTheWeakestLevel(Driver& game) {
  game.Tap("MainMenu_Button");
  WaitForMenu(game, "Campaign Menu");
  Ref<ButtonLevelPlus_script> weakest;
  for (const Ref<ButtonLevelPlus_script>& button : Hub::CampaignScript->LevelButtons) {
    if (!game.CanTap(button->OrigName)) continue;
    if (!weakest || button->MyLevel->HowManyStarsUnlocked() < weakest->MyLevel->HowManyStarsUnlocked())
      weakest = button;
  }
  ASSERT_TRUE(weakest) << "the campaign menu offers no level";
  game.Tap(weakest->OrigName);
}

/// A lost game is begun again from the menu that its scroll leads to, one in which the player is stuck
/// from the in-game menu.
void Restart(Driver& game) {
  game.Wait(2.5f);
  CloseScrolls(game);
  if (Hub::GameScript->gameOver) return game.Tap("Restart_Button");
  TapAll(game, {"InGameMenu_Button", "Restart_Button", "ConfirmRestartButton"});
}

TEST_F(WholeCampaignTest, TheGoodPlayerTakesAnEmptyProfileToTheCreditsReplayingWhereStarsAreShort) {
  // On this seed some stages fall short of their stars at first.
  Launch({.seed = 8});
  TapAll(*game, {"Campaign_Button", "Level001"});
  List<int> played(kLevels + 1, 0);
  for (int games = 0; games < kMostGames; ++games) {
    PlanningStrategy player;
    Play(*game, std::numeric_limits<int>::max(), player);
    ASSERT_TRUE(game->Errors().empty()) << game->Errors().front();
    const int level = Hub::MenuScript->LoadedLevel->Identifyer;
    ++played[level];
    if (Hub::MenuScript->OpenMenuString != "GameFinishedMenu") {
      Restart(*game);
    } else if (level == kLevels) {
      break;
    } else if (Hub::MenuScript->nextLevelAvailable) {
      game->Tap("Next Level");
    } else {
      ReplayTheWeakestLevel(*game);
    }
  }
  ASSERT_EQ(Hub::MenuScript->OpenMenuString, "GameFinishedMenu") << "the campaign took too many games";
  EXPECT_EQ(Hub::MenuScript->LoadedLevel->Identifyer, kLevels);
  EXPECT_EQ(Hub::CampaignScript->HighestUnlockedLevel(), kLevels);
  EXPECT_EQ(Hub::AchievementManager->CampaignFinished, 1);
  EXPECT_EQ(std::ranges::count(played, 0), 1) << "a level was skipped";

  game->Tap("Credits");
  game->WaitUntil("the credits", ScrollIsShown);
  for (int page = 0; page < 6; ++page) game->Tap(kClose);
  EXPECT_THAT(game->Texts(), Contains("Thank You"));
  game->Tap("ExitCredits_Button");
  WaitForMenu(*game, "Main Menu");
}

}  // namespace
}  // namespace hearthmere
