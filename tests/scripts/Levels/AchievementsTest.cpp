// Achievements, their pages, and the rewards that they earn.
#include "scripts/Game_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/Achievement_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/RewardsManager_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Looks the tile up by its object's name in the list of the game now running. An unknown name
// throws, so a misspelt id fails the test at once. Since the reference points into that game's
// list, the tests look a tile up again after each Launch instead of keeping it.
Achievement_script& Tile(const std::string& id) {
  for (const auto& tile : Hub::AchievementManager->AllAchievements) {
    if (tile->Self().Name() == id) return *tile;
  }
  throw std::invalid_argument(id);
}

/// A profile in which the first achievements are unlocked.
Profile Veteran(int achievements, int rewardsNotCollected) {
  // The lambda captures by value because it is kept in the Profile and runs after this function
  // has returned. Keys count from 0, so Veteran(2, 0) writes Achievement0 and Achievement1.
  return {.onDisk = true, .prepare = [=](Store& store) {
            for (int i = 0; i < achievements; ++i) store.SetInt("Achievement" + std::to_string(i), 1);
            store.SetInt("RewardsNotCollected", rewardsNotCollected);
          }};
}

class AchievementsTest : public GameTest {
 protected:
  // Waits for exactly this count. That works because queued achievements unlock one at a time, so
  // the count passes through each value; the extra wait gives the page time to show the change.
  void WaitForUnlocked(int count) {
    game->WaitUntil("an unlock", [&] { return Hub::AchievementManager->UnlockedAchievements == count; });
    game->Wait(1);
  }

  // Opens one gift, checks that its scroll is a reward and closes it again, so that the next gift
  // can be tapped. A failed ASSERT leaves this helper, not the test that called it.
  void Collect(std::string_view gift) {
    game->Tap(gift);
    ASSERT_EQ(Hub::ScrollsManager->InfoScroll->ENTitle, "Reward");
    game->Wait(1);
    game->Tap(*Hub::ScrollsManager->InfoScroll->CloseButton);
  }
};

TEST_F(AchievementsTest, TheyUnlockOneAfterTheOtherAndAreKeptWithTheirProgress) {
  Launch(Veteran(2, 0));
  AchievementManager_script& manager = *Hub::AchievementManager;
  // Read as a plain int from the tile itself: the test then holds for whatever target is set, and
  // the number can still be used after the relaunch below.
  const int target = Tile("WoodTotal").Target;
  // None of these four calls may queue an unlock. WoodTotal stops one short of its target,
  // StoneTotal takes a mere 17, NoSuchTotal names no tile and must be passed over, and the call
  // for Woodcutter must leave the list empty as well.
  manager.AddToProgress("WoodTotal", target - 1);
  manager.AddToProgress("StoneTotal", 17);
  manager.AddToProgress("NoSuchTotal", 1000000);
  manager.UnlockAchievement("Woodcutter");
  EXPECT_THAT(manager.UnlockedNowList, IsEmpty());

  // This step reaches the target and queues WoodTotal. The later one goes past it and must still
  // count, giving target + 1, but must not queue the tile again; the list therefore holds two
  // entries, WoodTotal and Mill.
  manager.AddToProgress("WoodTotal", 1);
  manager.UnlockAchievement("Mill");
  manager.AddToProgress("WoodTotal", 1);
  EXPECT_EQ(manager.UnlockedNowList.Count(), 2);
  // Two achievements came with the profile, so the first of the queue makes three and the second
  // four. At three, Mill must still be locked, which shows that the queue is worked off in order.
  WaitForUnlocked(3);
  EXPECT_FALSE(Tile("Mill").isUnlocked);
  // A gift is earned with each fourth achievement: at three unlocked one is still to go, and at
  // four the text speaks of the gift.
  EXPECT_THAT(game->Texts(), Contains(HasSubstr("Next reward in: 1")));
  EXPECT_THAT(game->Cramped(), IsEmpty());
  WaitForUnlocked(4);
  EXPECT_THAT(game->Texts(), Contains(HasSubstr("Gift")));
  game->Wait(6);
  EXPECT_TRUE(game->CanTap("Gift_Button"));
  game->Tap("Achievements_Button");
  game->Tap(Tile("Mill").Self());
  EXPECT_EQ(manager.InfoShownForThisAchievement, &Tile("Mill"));

  // Without a prepare step this launch finds what the game before it left on disk, so the checks
  // below cover saving and loading together.
  Launch({.onDisk = true});
  EXPECT_TRUE(Tile("WoodTotal").isUnlocked);
  EXPECT_FALSE(Tile("WoodTotal").MyProgressBar);
  EXPECT_EQ(Tile("WoodTotal").Progress, target + 1);
  EXPECT_EQ(Tile("StoneTotal").Progress, 17);
  EXPECT_THAT(game->Texts(), Contains("Achievements (5%)"));
}

TEST_F(AchievementsTest, ThoseThatWaitSurviveAReloadAndAQuitAndSoDoesTheirGift) {
  Launch(Veteran(3, 0));
  // With three unlocked beforehand, the first of these is the fourth and earns a gift, while the
  // other two are still waiting when the language changes and when the game ends.
  for (const char* id : {"Mill", "Bakery", "Weaver"}) Hub::AchievementManager->UnlockAchievement(id);
  Hub::MenuScript->ChangeLanguageTo("DE");
  game->Frames(3);
  // The first one has only just turned when the game ends.
  game->WaitUntil("the first unlock", [] { return Hub::AchievementManager->UnlockedAchievements == 4; });

  Launch({.onDisk = true});
  // The gift was earned but never opened, so it must not count as done and its button must be
  // offered again.
  EXPECT_EQ(Hub::RewardsManager->NumberOfRewardsDone, 0);
  EXPECT_TRUE(game->CanTap("Gift_Button"));
  // The count was 4 when the first game ended. Reaching 6 needs both achievements that were still
  // waiting then, so the queue itself must have been stored.
  WaitForUnlocked(6);
  EXPECT_TRUE(Tile("Mill").isUnlocked && Tile("Bakery").isUnlocked && Tile("Weaver").isUnlocked);
}

TEST_F(AchievementsTest, TheProgressOfALostGameIsKept) {
  Launch({.onDisk = true});
  EnterLevel(1);
  // The progress is made inside a level that is then lost. It belongs to the profile and not to
  // the level, so the next launch must find all 17.
  Hub::AchievementManager->AddToProgress("StoneTotal", 17);
  LoseTheGame(*game);
  Hub::MenuScript->GoToMainMenu();

  Launch({.onDisk = true});
  EXPECT_EQ(Tile("StoneTotal").Progress, 17);
}

TEST_F(AchievementsTest, AGiftOpenedAsTheIntroEndsShowsItsScroll) {
  // The driver is built directly and not through Launch, so that the test can act while the game
  // is still starting. Four achievements with one reward open put a gift on the menu from the
  // beginning.
  game = std::make_unique<Driver>(DriverOptions{.prepare = Veteran(4, 1).prepare});
  // The menu script is tested first because the wait begins before the hub need have one.
  game->WaitUntil("the gift", [&] { return Hub::MenuScript && game->CanTap("Gift_Button"); });
  // Guards the premise: if the start were already over, the tap would show nothing about the
  // intro's end.
  ASSERT_TRUE(Hub::GameScript->appStarting);
  game->Tap("Gift_Button");
  EXPECT_TRUE(Hub::ScrollsManager->InfoScroll->shown);
}

TEST_F(AchievementsTest, ADayOfPlayCountsOnceEvenWithoutTheIntro) {
  // The profile knows one day long past, so the first launch adds today as the second. The launch
  // after it falls on the same day and must add nothing: two dates and a progress of 2.
  Launch({.onDisk = true, .prepare = [](Store& store) {
            store.SetInt("NumberOfDates", 1);
            store.SetString("Date0", "01/01/1999");
          }});
  Launch({.onDisk = true});
  EXPECT_THAT(Hub::AchievementManager->ListOfDates, ElementsAre("01/01/1999", Time::Today("dd/MM/yyyy")));
  EXPECT_EQ(Tile("GamesTotalII").Progress, 2);
}

TEST_F(AchievementsTest, AnUnreadableCountOfDaysLowersNoProgress) {
  Launch();
  // Stored progress is keyed by the tile's position in the list, not by its name. The first launch
  // serves to find that position.
  const int games = Hub::AchievementManager->AllAchievements.IndexOf(&Tile("GamesTotalII"));
  Launch({.onDisk = true, .prepare = [&](Store& store) {
            // Text stands where a number is expected, so the days cannot be read and the list
            // starts over with today alone. One day is less than the stored 30, and the progress
            // must keep the higher value.
            store.SetString("NumberOfDates", "many");
            store.SetInt(fmt::format("AchievementProgress{}", games), 30);
          }});
  EXPECT_THAT(Hub::AchievementManager->ListOfDates, ElementsAre(Time::Today("dd/MM/yyyy")));
  EXPECT_EQ(Tile("GamesTotalII").Progress, 30);
  // By now the count of days has been written afresh. Reading it back must not pull the progress
  // down to it either.
  Launch({.onDisk = true});
  EXPECT_EQ(Tile("GamesTotalII").Progress, 30);
}

TEST_F(AchievementsTest, EveryDescriptionFitsInEveryLanguageAndOrientation) {
  for (const char* language : {"EN", "DE", "KO"}) {
    for (bool landscape : {false, true}) {
      // On the most slender screen, where there is the least room.
      Launch({.landscape = landscape, .language = language, .width = 450, .height = 1000});
      game->Tap("Achievements_Button");
      const auto& tiles = Hub::AchievementManager->AllAchievements;
      // An ASSERT, because the loop below would otherwise pass on a list that is short or empty.
      ASSERT_EQ(tiles.Count(), AchievementManager_script::kAchievementCount);
      for (int i = 0; i < tiles.Count(); ++i) {
        SCOPED_TRACE(tiles[i]->Self().Name() + " " + language);
        // A page holds 24 tiles, so the next page has to be opened before tiles 24, 48 and so on
        // can be tapped.
        if (i > 0 && i % 24 == 0) game->Tap("NextMenu_Button");
        game->Tap(tiles[i]->Self());
        const auto& lines = tiles[i]->InfoLines[language];
        EXPECT_THAT(game->Texts(), Contains(lines[0] + "\n" + lines[1]));
        EXPECT_THAT(game->Cramped(), IsEmpty());
        // A target above 1 must be named in the second line, so a text that no longer agrees with
        // its target fails here. A target of 1 need not be spelled out.
        if (tiles[i]->Target > 1) {
          EXPECT_THAT(lines[1], HasSubstr(std::to_string(tiles[i]->Target)));
        }
      }
      // Left alone, the description must close by itself.
      game->Wait(5);
      EXPECT_FALSE(Hub::AchievementManager->InfoShownForThisAchievement);
    }
  }
}

TEST_F(AchievementsTest, CollectedRewardsAreThereAfterARestartAndGivenToANewGame) {
  // At one gift for each fourth achievement, 29 have earned seven. Four are still open, so the
  // game must take three as collected already.
  Launch(Veteran(29, 4));
  EXPECT_FALSE(Hub::ScrollsManager->InfoScroll->shown);
  for (int i = 0; i < 4; ++i) Collect("Gift_Button");
  EXPECT_FALSE(game->CanTap("Gift_Button"));

  Launch({.onDisk = true});
  EXPECT_FALSE(game->CanTap("Gift_Button"));
  // The new level starts with what all the collected gifts add: two cards of each ground and ten
  // of each good that are checked here.
  EnterLevel(1);
  const LevelInfo_script& record = Game_script::LoadedInfo();
  for (const char* kind : {ground::kForest, ground::kMountain, ground::kMeadow, ground::kWater}) {
    EXPECT_EQ(record.FreeCardsRemaining[record.FreeCards.IndexOf(kind)], 2) << kind;
  }
  for (const char* gift : {good::kPotato, good::kFish, good::kWildberrys}) {
    EXPECT_EQ(Hub::InventoryAndStatistics->GetInventoryCount(gift), 10) << gift;
  }
  // The ten potatoes were a present and not a harvest, so they must not count towards the
  // achievement.
  EXPECT_EQ(Tile("PotatoTotal").Progress, 0);
}

TEST_F(AchievementsTest, TheCampaignsBonusIsCollectedOnceAndStandsFirst) {
  Launch(Veteran(32, 0));
  // The flag is set from outside after the menu was built, so the gift button has to be told to
  // look again.
  Hub::AchievementManager->CampaignFinished = 1;
  Hub::MenuScript->UpdateGiftButton();
  Collect("Gift_Button2");

  Launch({.onDisk = true});
  // ElementsAre also checks the order: the road of the campaign's bonus leads the list although it
  // was collected after the others.
  EXPECT_THAT(Hub::RewardsManager->FreeCardAdditions,
              ElementsAre("Road (T-Junction)", "Forest", "Bridge", "Mountain", "Meadow", "Water"));
  // 32 achievements make eight rewards. The bonus is kept apart from this count and must not raise
  // it to nine.
  EXPECT_EQ(Hub::RewardsManager->NumberOfRewardsDone, 8);
  EXPECT_FALSE(game->CanTap("Gift_Button2"));
}

TEST_F(AchievementsTest, RewardsStayWithinTheirTable) {
  Launch(Veteran(20, 0));
  // Twenty achievements earn five rewards. The key is pressed more often than the table has
  // entries, and the count must stop at its end, 18.
  for (int i = 0; i < 25; ++i) game->Key("R");
  Launch({.onDisk = true});
  EXPECT_EQ(Hub::RewardsManager->NumberOfRewardsDone, 18);

  // Both stored numbers lie outside what five earned rewards allow. Five less the smallest int
  // does not fit an int and must end at 18, the table's size; five less 99 is negative and must
  // end at 0.
  for (const auto& [stored, granted] : {std::pair(std::numeric_limits<int>::min(), 18), std::pair(99, 0)}) {
    Launch(Veteran(20, stored));
    EXPECT_EQ(Hub::RewardsManager->NumberOfRewardsDone, granted);
    // The T-junction belongs to the campaign's bonus, so even a full table must not grant it.
    EXPECT_THAT(Hub::RewardsManager->FreeCardAdditions, testing::Not(Contains(ground::kRoadTJunction)));
  }
}

TEST_F(AchievementsTest, AnOpenPageTurnsWithTheScreenAndKeepsItsSubline) {
  Launch({.landscape = true});
  game->Tap("Achievements_Button");
  game->Wait(1);
  // The label names the screen's state in each failure. An ASSERT that fails in here ends this
  // check alone, and the test goes on to the next orientation.
  const auto expectLaidOut = [&](const std::string& screen) {
    // A wide screen's page holds its tiles itself, a tall one's in a slot each.
    const bool wide = Screen::Width() > Screen::Height();
    for (const Ref<Achievement_script>& tile : Hub::AchievementManager->AllAchievements) {
      const std::string& holder = tile->Self().Parent()->Name();
      ASSERT_TRUE(wide ? holder.starts_with("Achievements") : holder == "Slot")
          << screen << ": " << tile->Self().Name() << " in " << holder;
    }
    EXPECT_TRUE(game->CanTap(Hub::AchievementManager->AllAchievements[0]->Self().Name())) << screen;
    EXPECT_THAT(game->Texts(), Contains(HasSubstr("Next reward in"))) << screen << ": the subline";
    EXPECT_THAT(game->Cramped(), IsEmpty()) << screen;
  };
  expectLaidOut("landscape");
  // Swaps the two sides. The same call further down swaps them back, since it reads the size that
  // this one has set.
  game->Reshape(Screen::Height(), Screen::Width());
  game->Frames(2);
  expectLaidOut("turned to portrait");
  game->Reshape(Screen::Height(), Screen::Width());
  game->Frames(2);
  expectLaidOut("turned back");
}

}  // namespace
}  // namespace hearthmere
