// What a level shows of its targets: in its introduction, on the bar and at its end.
#include <regex>

#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ProgressBar_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/DeckMessage_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/StarTarget_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"
#include "tools/drive/Shortcuts.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::Contains;

class LevelScreensTest : public GameTest {
 protected:
  // The rules must be changed between the launch, which creates the record, and entering the
  // level, which sets up the bar from it. The first three targets are the stars and the last, 60,
  // is the scepter.
  void Enter(const char* type, const char* item, Profile profile = {}) {
    Launch(profile);
    LevelInfo_script& info = *UsePlainRules(1).LevelInfo;
    info.TargetType = type;
    info.TargetItem = item;
    info.StarTarget = {7, 21, 30, 60};
    EnterLevel(1);
  }

  /// Runs a turn that changes the stock of potatoes, and lets the bar come to rest.
  void Turn(int potatoes) {
    Hub::InventoryAndStatistics->AddToInventory(good::kPotato, potatoes, true);
    Hub::GameScript->NextTurn();
    game->Wait(12);
  }

  // An unlit star uses a sprite whose name ends in BW. Looking at the first star of each marker is
  // enough to count the marker.
  static int LitMarkers() {
    const LevelTarget_script& bar = *Hub::InGameLevelTarget;
    int lit = 0;
    for (const auto& marker : {bar.StarTarget1, bar.StarTarget2, bar.StarTarget3, bar.ScepterTarget}) {
      if (!marker->StarsList[0]->sprite->name.ends_with("BW")) ++lit;
    }
    return lit;
  }

  // The bar grows by its x scale, so the share of the full width runs from 0 to 1.
  static float Fill() {
    const ProgressBar_script& fill = *Hub::InGameLevelTarget->ProgressBar;
    return fill.Self().LocalScale().x / fill.WidthMax;
  }

  struct Step {
    int potatoes, lit;
    float fill;
  };
  // The steps build on each other: each one changes the stock that the step before has left.
  void ExpectSteps(std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
      SCOPED_TRACE(step.potatoes);
      Turn(step.potatoes);
      EXPECT_EQ(LitMarkers(), step.lit);
      EXPECT_NEAR(Fill(), step.fill, 0.001f);
    }
  }
};

TEST_F(LevelScreensTest, TheBarFollowsAStockUpIntoScepterModeAndDownAgain) {
  Enter(target::kInventoryCount, good::kPotato);
  // The stock runs 6, 21, 30, 45, 61, 15. Up to the third star a full bar means 30, so 6 fills 0.2
  // and 21 fills 0.7. Beyond it the bar is measured against the scepter's 60: 45 fills 0.75, and
  // 61 stops at 1. Back at 15 it returns to the first scale, with 0.5 filled and one marker lit.
  ExpectSteps({{6, 0, 0.2f}, {15, 2, 0.7f}, {9, 3, 1}, {15, 3, 0.75f}, {16, 4, 1}, {-46, 1, 0.5f}});
}

TEST_F(LevelScreensTest, TheBarStartsWithTheStarsThatTheStartingStockReaches) {
  Launch();
  // Starting resources are a flat list of pairs, an item and then its amount as text. 25 lies
  // between the second target, 21, and the third, 30.
  UsePlainRules(1).LevelInfo->StartingResources = {good::kPotato, "25"};
  EnterLevel(1);
  EXPECT_EQ(LitMarkers(), 2);
  EXPECT_NEAR(Fill(), 25.0f / 30, 0.001f);
}

TEST_F(LevelScreensTest, TheBarKeepsTheBestGainAlsoAcrossAResizeAndALoad) {
  Enter(target::kGain, good::kPotato, {.onDisk = true});
  // For a gain the best turn counts and not the sum: the 3 changes nothing after the 21, and 45
  // fills 0.75 of the scepter's scale.
  ExpectSteps({{21, 2, 0.7f}, {3, 2, 0.7f}, {45, 3, 0.75f}});
  game->Resize(540, 1200);
  game->Frames(5);
  const LevelTarget_script& bar = *Hub::InGameLevelTarget;
  EXPECT_NEAR(Fill(), 0.75f, 0.001f);
  // On the scepter's scale the third star, 30 of 60, stands in the middle of the bar, and a new
  // screen size must keep it there.
  EXPECT_FLOAT_EQ(bar.StarTarget3->Self().LocalXY().x, bar.ProgressBar->GetLocalX(0.5f));

  TapAll(*game, {"InGameMenu_Button", "SaveAndQuit_Button"});
  WaitForMenu(*game, "Main Menu");
  ContinueSavedGame(*game, true);
  // A turn that gains a single potato makes the bar refresh. It must still show the 45 from before
  // the game was saved.
  ExpectSteps({{1, 3, 0.75f}});
}

TEST_F(LevelScreensTest, TheStorageMarkerStandsInFrontOfTheStarsThatItMeets) {
  Enter(target::kInventoryCount, good::kPotato);
  const LevelTarget_script& bar = *Hub::InGameLevelTarget;
  // These amounts are the second, third and fourth targets themselves, where the marker comes to
  // stand right on a star.
  for (const float storage : {21.0f, 30.0f, 60.0f}) {
    Hub::InGameLevelTarget->PositionTinyMarker(storage);
    game->Frames(1);
    for (const auto& marker : {bar.StarTarget1, bar.StarTarget2, bar.StarTarget3, bar.ScepterTarget}) {
      for (const Ref<SpriteView>& star : marker->StarsList) {
        // A smaller z is nearer to the viewer.
        EXPECT_LT(bar.TinyMarker->Z(), star->Self().Z()) << storage;
      }
    }
  }
}

TEST_F(LevelScreensTest, TheStarButtonSpellsTheTargetsOutUntilTheNextPress) {
  const struct {
    const char *type, *item, *language, *line;
  } cases[] = {
      {target::kInventoryCount, good::kPotato, "EN", "21 potatoes in storage or more."},
      {target::kGain, good::kPotato, "DE", "Erreiche+21 Kartoffeln in einem Zug"},
      {target::kGain, good::kPlanks, "EN", "Reach+21 planks in one turn"},
      {target::kInventoryCount, good::kStone, "EN", "21 stone in storage or more."},
      {target::kScore, good::kCoin, "DE", "21 Punkten oder mehr."},
      {target::kInventoryCount, good::kPotato, "KO", "21개 이상의 감자 저장."},
      {target::kInventoryCount, good::kJam, "KO", "21개 이상의 잼 저장."},
  };
  for (const auto& [type, item, language, line] : cases) {
    // Each case launches anew, because both the language and the rules have to be in place before
    // the level is entered.
    Enter(type, item, {.language = language});
    game->Tap("StarInfo_Button");
    EXPECT_THAT(game->Texts(), Contains(line));
    EXPECT_THAT(game->Cramped(), testing::IsEmpty());
    // A press anywhere must close the targets, here at a spot away from the button. The button
    // itself has to be usable again afterwards.
    game->TapAt({10, 300});
    EXPECT_THAT(game->Texts(), testing::Not(Contains(line)));
    EXPECT_TRUE(game->CanTap("StarInfo_Button"));
  }
}

// The targets wait for a click to close them, and closing them brings the buttons of play back. A level
// that has ended behind them, or a game that has gone, must get none of them.
TEST_F(LevelScreensTest, TheTargetsLeftAfterTheirGameHasEndedBringNoButtonsOfPlayBack) {
  // The endings are lambdas without captures, so they can be kept as plain function pointers
  // beside the menu that each should lead to.
  const struct {
    const char* ending;
    void (*end)();
    const char* menu;
  } cases[] = {
      {"the level is won", [] { Hub::GameScript->GameFinished(); }, "GameFinishedMenu"},
      // The pause menu's way out, pressed just before the targets came.
      {"the game is left", [] { Hub::UIButtonPress = "SaveAndQuit_Button"; }, "Main Menu"},
  };
  for (const auto& [ending, end, menu] : cases) {
    SCOPED_TRACE(ending);
    Enter(target::kInventoryCount, good::kPotato);
    // The targets must be open before the game ends, so that their wait for a click outlives it.
    game->Tap("StarInfo_Button");
    end();
    game->Frames(1);
    // One frame is enough for the press to be seen. Cleared afterwards, it cannot be taken for a
    // second press in the menu that follows.
    Hub::UIButtonPress.clear();
    WaitForMenu(*game, menu);
    // This is the late click that the targets are waiting for. It must neither change the menu nor
    // show any button of play.
    game->TapAt({10, 300});
    EXPECT_EQ(Hub::MenuScript->OpenMenuString, menu);
    for (const char* hidden :
         {"MapView_Button", "InGameMenu_Button", "StarInfo_Button", "TreasuryButton", "CastleButtonInv"})
      EXPECT_FALSE(game->CanTap(hidden)) << hidden;
  }
}

TEST_F(LevelScreensTest, EveryLevelNamesItsGoodsAsItsLanguageWritesThem) {
  // English keeps goods in lower case within a sentence, German capitalises its nouns, and Korean
  // has no letters of either.
  const struct {
    const char* language;
    // The pattern works on single bytes. The umlauts take two each, so they are listed as
    // alternatives and not put inside the brackets. The Korean pattern rejects Latin letters and
    // underscores, which catches a good's untranslated name.
    std::regex line;
  } kCases[] = {
      {"EN",
       std::regex(
           R"(\d+ [a-z ]+ in storage or more\.|Reach\+\d+ [a-z ]+ in one turn|a score of \d+ or more\.)")},
      {"DE",
       std::regex(
           R"(\d+ ([A-Z]|Ä|Ö|Ü)[^ ]+( [A-Z][^ ]+)? im Lager oder mehr\.|Erreiche\+\d+ [A-Z][^ ]+ in einem Zug|)"
           R"(\d+ Punkten oder mehr\.)")},
      {"KO", std::regex(R"([^A-Za-z_]+)")},
  };
  for (const auto& [language, pattern] : kCases) {
    Launch({.language = language});
    for (int level = 1; level <= kCampaignLevels; ++level) {
      SCOPED_TRACE(fmt::format("level {} in {}", level, language));
      EnterLevel(level);
      // The first star's target serves to find the line among all the texts on the screen.
      const std::string first = fmt::format("{}", Game_script::LoadedInfo().StarTarget[0]);
      game->Tap("StarInfo_Button");
      const List<std::string> texts = game->Texts();
      const auto line = std::ranges::find_if(
          texts, [&](const std::string& text) { return text.find(first) != std::string::npos; });
      ASSERT_NE(line, texts.end());
      // regex_match must cover the whole line, so stray words before or after the sentence fail
      // too.
      EXPECT_TRUE(std::regex_match(*line, pattern)) << *line;
      game->TapAt({10, 300});
      // Back to the main menu, from which the next level can be entered without a new launch.
      TapAll(*game, {"InGameMenu_Button", "SaveAndQuit_Button"});
      WaitForMenu(*game, "Main Menu");
    }
  }
}

TEST_F(LevelScreensTest, ADeckCardKeepsNothingOfItsLastKind) {
  Enter(target::kScore, good::kCoin);
  const Object& card = Hub::DeckMessageScript->Cards[0]->Self();
  // One and the same card is given four kinds in turn. The meadow comes last because it has
  // neither an overlay nor trees, so whatever is found on the card then was left over from an
  // earlier kind.
  for (const char* kind : {ground::kBridge, ground::kForest, ground::kBuildingLot, ground::kMeadow}) {
    Game_script::LoadedInfo().DeckAdditions[0] = kind;
    Hub::DeckMessageScript->SetFromLoadedLevel();
    game->Frames(1);
  }
  EXPECT_EQ(card.Child(Tile_script::kOverlayChild).Sprite().sprite, nullptr);
  EXPECT_EQ(card.Child(Tile_script::kCardTreesChild).ChildCount(), 0);
}

TEST_F(LevelScreensTest, TheEndLightsWhatThisGameEarnedAndCountsUpToItsScore) {
  const struct {
    int score;
    // An empty list leaves all four false. At 251 the scepter alone is lit and stands in place of
    // the three stars, not beside them.
    std::array<bool, 4> lit;
  } cases[] = {{0, {}}, {21, {true, true}}, {251, {false, false, false, true}}};
  for (const auto& [score, lit] : cases) {
    SCOPED_TRACE(score);
    Enter(target::kGain, good::kPotato);
    // The score is set directly, as the end screen has to show what it is given and no turn is
    // needed for that.
    Hub::MenuScript->LoadedLevel->Score = score;
    Hub::GameScript->GameFinished();
    PlayAimlessly(*game, 0);
    game->Wait(5);

    // A lit star has its sprite in plain white; any other tint counts as dark.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Hub::FinalStarDisplay->StarSprites[i]->color == kWhite, lit[i]) << i;
    // A gain is written with a plus sign, except for zero, which stands alone.
    EXPECT_THAT(game->Texts(), Contains(score == 0 ? "0" : fmt::format("+{}", score)));
  }
}

}  // namespace
}  // namespace hearthmere
