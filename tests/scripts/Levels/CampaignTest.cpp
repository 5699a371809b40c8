// The campaign menu: stages that open by stars, and the buttons that start their levels.
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Levels/ButtonLevelPlus_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/StarInfo_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::Contains;
using testing::IsEmpty;
using CampaignTest = GameTest;

/// Stores a best score of that rating, from 1 to 4.
void Rate(int number, int rating) {
  // Needs a running game, because the record is taken from the campaign. The stored score is
  // exactly the target of that rating, the lowest that earns it: rating 2 stores StarTarget[1].
  const LevelInfo_script& record = *Hub::CampaignScript->GetLevelByIdentifiyer(number)->LevelInfo;
  Storage().SetInt(record.LevelName + "HighScore", record.StarTarget[rating - 1]);
}

// The button is the slot on the stage now shown, counted from 0, and not the level's number. A
// star counts as lit when its sprite is fully opaque.
int LitStars(int button) {
  return std::ranges::count_if(Hub::CampaignScript->LevelButtons[button]->StarInfo->StarList,
                               [](const auto& star) { return star.StarSprite->color.a == 1; });
}

/// Where the object's sprite or collider lies on the screen.
Rect OnScreen(const Object& object) {
  // The collider is preferred where there is one; an object without it is measured by its sprite.
  const Rect extent = object.Get<Collider>() ? object.Box().Extent() : object.Sprite().Extent();
  // The corners go from the object to the world and on to the screen, and the result is the
  // upright rectangle around them.
  return (Camera::Main()->ToScreen() * object.World()).Around(extent);
}

TEST_F(CampaignTest, WhereTheScreenHasRoomAboveTheLevelsTheTitleStandsCentredOverThem) {
  for (const char* language : {"EN", "DE", "KO"}) {
    Launch({.landscape = true, .language = language, .width = 768, .height = 1024});
    game->Tap("Campaign_Button");
    const Rect title = OnScreen(Require("Campaign Menu").Child("Ribbon"));
    const Rect levels = OnScreen(Require("Level001").Child("Plate"));
    EXPECT_NEAR(title.Centre().x, levels.Centre().x, 1) << language;
    // Screen y grows upwards, so the title's lower edge must lie above the upper edge of the
    // plate, and its own upper edge below the top of the screen.
    EXPECT_GT(title.min.y, levels.max.y) << language;
    EXPECT_LT(title.max.y, Screen::Height()) << language;
  }
}

TEST_F(CampaignTest, TheStageFilesFillTheSlotsThatTheCampaignsShapeGivesEachStage) {
  Launch();
  const List<Ref<Level_script>>& slots = Hub::GameScript->LevelList;
  // Each stage owns three slots in a row, beginning at 3 * stage. A stage with fewer levels leaves
  // the rest of its slots blank.
  ASSERT_EQ(slots.Count(), 3 * campaign::kStageCount);
  for (int stage = 0; stage < campaign::kStageCount; ++stage) {
    const int levels =
        static_cast<int>(std::count_if(slots.begin() + 3 * stage, slots.begin() + 3 * stage + 3,
                                       [](const auto& slot) { return !slot->IsBlank(); }));
    EXPECT_EQ(levels, campaign::kStages[stage].levels) << "stage " << stage + 1;
  }
}

TEST_F(CampaignTest, TheNextStageOpensAtSixStarsAndAScepterCountsThree) {
  Launch();
  // Level 1 gets its scepter and level 2 two stars. The scepter's level adds three to the sum, so
  // the display reads 3 + 2 = 5 of the 6 needed, and the next stage stays shut.
  Rate(1, 4);
  Rate(2, 2);
  game->Tap("Campaign_Button");
  EXPECT_EQ((List<int>{LitStars(0), LitStars(1), LitStars(2)}), (List<int>{5, 2, 0}));
  EXPECT_EQ(Hub::CampaignScript->SceptersScore, 1);
  EXPECT_THAT(game->Texts(), Contains("5/6"));
  EXPECT_FALSE(game->CanTap("NextStage_Button"));
  EXPECT_FALSE(game->CanTap("PrevStage_Button"));

  // One star more makes six. The score was written straight to storage, so the menu is left and
  // entered again to make it count.
  Rate(3, 1);
  TapAll(*game, {"Back_Button", "Campaign_Button", "NextStage_Button"});
  EXPECT_THAT(game->Texts(), Contains("6/12"));
  // The buttons are reused from stage to stage: after the three levels of the first stage, the
  // second button stands for level 5.
  game->Tap("Level002");
  WaitForMenu(*game, "GameStartMenu");
  EXPECT_EQ(Hub::MenuScript->LoadedLevel, Hub::CampaignScript->GetLevelByIdentifiyer(5));
  EXPECT_EQ(Hub::MenuScript->LoadedLevel->Identifyer, 5);
  // The stage is stored counted from 0, so 1 is the second stage.
  EXPECT_EQ(Storage().GetInt("CurrentCampaignStage"), 1);
}

TEST_F(CampaignTest, TwoStarsALevelOpenTheLevelsStageByStage) {
  Launch();
  List<int> highest;
  for (int number = 1; number <= 24; ++number) {
    // Two stars in each of three levels make the six that open the next stage, so rating level 3
    // raises the highest from 3 to 6. Level 10 is alone on its stage, and there its two stars are
    // enough: rating it moves the highest from 10 to 13.
    Rate(number, 2);
    highest.push_back(Hub::CampaignScript->HighestUnlockedLevel());
  }
  EXPECT_EQ(highest, (List<int>{3,  3,  6,  6,  6,  9,  9,  9,  10, 13, 13, 13,
                                16, 16, 16, 17, 20, 20, 20, 23, 23, 23, 24, 24}));
}

TEST_F(CampaignTest, TenPressesInARowOpenAllStagesWhichOfferEveryLevelInOrder) {
  for (bool landscape : {false, true}) {
    Launch({.landscape = landscape});
    game->Tap("Campaign_Button");
    // Nine presses, one short, and then the menu is left. Had they been remembered, the first
    // press of the next loop would open the stages and the ASSERT before the second would fail;
    // the count must start again from nothing.
    for (int i = 0; i < 9; ++i) game->Tap("CampaignStarsDisplay");
    TapAll(*game, {"Back_Button", "Campaign_Button"});
    for (int i = 0; i < 10; ++i) {
      ASSERT_FALSE(game->CanTap("NextStage_Button"));
      game->Tap("CampaignStarsDisplay");
    }

    int offered = 0;
    for (int stage = 0; stage <= Campaign_script::FinalStage; ++stage) {
      if (stage > 0) game->Tap("NextStage_Button");
      EXPECT_THAT(game->Cramped(), IsEmpty());
      for (const auto& button : Hub::CampaignScript->LevelButtons) {
        // A blank slot can be pressed neither for its level nor for its scores and shows no
        // number. The offered levels are numbered on from stage to stage, so counting along checks
        // their order too.
        const bool shown = game->CanTap(button->OrigName);
        EXPECT_EQ(game->CanTap(button->HighscoreButton->Name()), shown);
        EXPECT_EQ(button->NumberText->text, shown ? std::to_string(++offered) : "");
      }
    }
    EXPECT_EQ(offered, 24);
    EXPECT_FALSE(game->CanTap("NextStage_Button"));
    // The presses open the stages for play but earn no stars, so the highest level unlocked by
    // stars is still the third.
    EXPECT_EQ(Hub::CampaignScript->HighestUnlockedLevel(), 3);
  }
}

TEST_F(CampaignTest, APressThatOutlivedItsStageStartsNoLevelFromABlankSlot) {
  // A controller's press, made as the next stage slid in, names the button of a slot that it leaves blank.
  Launch();
  game->Tap("Campaign_Button");
  for (int i = 0; i < 10; ++i) game->Tap("CampaignStarsDisplay");
  // Three steps lead to the fourth stage, which has a single level and so leaves two of its slots
  // blank.
  TapAll(*game,
         {"Back_Button", "Campaign_Button", "NextStage_Button", "NextStage_Button", "NextStage_Button"});
  const auto& buttons = Hub::CampaignScript->LevelButtons;
  const auto blank =
      std::ranges::find_if(buttons, [](const auto& button) { return button->MyLevel->IsBlank(); });
  ASSERT_NE(blank, buttons.end());
  // A blank slot's button cannot be tapped, so its name is written where a press would leave it.
  Hub::UIButtonPress = (*blank)->OrigName;
  game->Wait(2);
  EXPECT_EQ(Hub::MenuScript->OpenMenuString, "Campaign Menu");
  EXPECT_FALSE(Hub::MenuScript->LoadedLevel);
}

}  // namespace
}  // namespace hearthmere
