// The info scroll with its queue, its catalogue and the glossary.
#include <fstream>
#include <regex>

#include "scripts/Game_script.h"
#include "scripts/Interface/Glossary_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ScrollCatalogue.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/RewardsManager_script.h"
#include "tests/support/GameTest.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kClose[] = "09 Close_Button";
constexpr char kQuestion[] = "10 DoNotShowAgain_Button";

// The helpers look up the scroll and its queue through the hub on every call instead of keeping a
// reference, so they stay valid when a test launches the game again.
class InfoScrollTest : public GameTest {
 protected:
  static ScrollsManager_script& Queue() { return *Hub::ScrollsManager; }
  static InfoScroll_script& Scroll() { return *Queue().InfoScroll; }
  static std::string Plain(Ref<TextMesh> mesh) { return StripMarkup(mesh->text); }
  // Counts the children of the indicator that are switched on, one for each scroll still waiting
  // behind the open one.
  static int Edges() {
    return static_cast<int>(std::ranges::count_if(Scroll().QueueIndicator->Children(), &Object::ActiveSelf));
  }
  // The rows keep their markup, unlike the result of Plain, so that a test can see both the green
  // of the newest score and the moment it is blanked.
  static List<std::string> TopFive() {
    List<std::string> rows;
    for (Object* row : Scroll().Self().Child("HighscoreDisplay").Children()) rows.push_back(row->Text().text);
    return rows;
  }
  // Sets and shows the scroll directly, past the queue, so it replaces whatever is open and does
  // not heed the list of dismissed scrolls.
  static void Open(const std::string& key, int option = kPlainScroll) {
    Scroll().SetByString(key, option);
    Scroll().Show();
  }
  /// From a sandbox game to the glossary's categories.
  void OpenGlossary() {
    // Entering the glossary brings up a scroll of its own, which has to be closed before a
    // category can be tapped.
    EnterSandbox(0);
    game->Tap("InGameMenu_Button");
    game->Tap("Glossary Menu");
    EXPECT_EQ(Scroll().ENTitle, "Glossary");
    game->Tap(kClose);
  }
};

TEST_F(InfoScrollTest, QueuedScrollsComeInTheirOrderEachWithItsOwnQuestion) {
  Launch();
  // The first scroll opens at once and the other two wait, so the edges count down 2, 1, 0. Only
  // the second, Forest, is plain, which is why the question must be missing exactly when one
  // scroll is waiting.
  Queue().QueueTutorialMessage("Basics", kDismissibleScroll);
  Queue().QueueTutorialMessage("Forest", kPlainScroll);
  Queue().QueueTutorialMessage("Treasury", kDismissibleScroll);
  for (int waiting = 2; const char* key : {"Basics", "Forest", "Treasury"}) {
    EXPECT_EQ(Scroll().ENTitle, key);
    EXPECT_EQ(Edges(), waiting);
    EXPECT_EQ(game->CanTap(kQuestion), waiting != 1) << key;
    game->Tap(kClose);
    --waiting;
  }
  EXPECT_FALSE(Scroll().shown);
  EXPECT_FALSE(game->CanTap(kClose));

  Queue().ShowAllScrolls();
  EXPECT_EQ(Edges(), 5);
  // Clearing has to close the open scroll as well as empty the queue behind it.
  Queue().ClearAllMessages();
  EXPECT_FALSE(Scroll().shown);
  EXPECT_EQ(Edges(), 0);
}

TEST_F(InfoScrollTest, ADismissedScrollStaysAwayAfterARestartUnlessItIsAskedFor) {
  Launch({.onDisk = true});
  Queue().QueueTutorialMessage("Basics", kDismissibleScroll);
  Queue().QueueTutorialMessage("Faith", kDismissibleScroll);
  // The question button is a toggle. Basics gets one tap and is closed, so it is dismissed; Faith
  // gets two taps, which cancel each other, and is closed undismissed.
  for (const char* button : {kQuestion, kClose, kQuestion, kQuestion, kClose}) game->Tap(button);

  Launch({.onDisk = true});
  EXPECT_THAT(Queue().DoNotShowAgainList, ElementsAre("Basics"));
  // A scroll is recorded as shown whatever the answer to its question, so both keys are here while
  // only Basics is in the list above.
  EXPECT_THAT(Queue().ShownList, ElementsAre("Basics", "Faith"));
  Queue().QueueTutorialMessage("Basics", kDismissibleScroll);
  EXPECT_FALSE(Scroll().shown);
  // Dismissal holds back only a scroll queued as dismissible. The same key queued as plain is
  // shown regardless.
  Queue().QueueTutorialMessage("Basics", kPlainScroll);
  EXPECT_TRUE(Scroll().shown);
}

TEST_F(InfoScrollTest, AnEntryBringsItsOwnOverlaysAndNoneOfTheLast) {
  Launch({.language = "DE"});
  // The orchard and the forest share one group of trees, and the orchard gives them the last tree
  // sprite. Opening the forest next shows that the sprites are set anew and not left over.
  Open("Apple Orchard");
  EXPECT_TRUE(Scroll().Forest->ActiveSelf());
  for (Object* tree : Scroll().Forest->Children()) EXPECT_EQ(tree->Sprite().sprite, Hub::TreeSprites.back());
  Open("Forest");
  for (Object* tree : Scroll().Forest->Children()) EXPECT_NE(tree->Sprite().sprite, Hub::TreeSprites.back());
  Open("Boat");
  EXPECT_TRUE(Scroll().BoatSprite->enabled && Scroll().CardOutline->enabled);
  EXPECT_EQ(Scroll().TypeText->text,
            "<color=blue>Bonuskarte<color=#007878ff> -suchender Konsument-</color></color>");
  Open("Road (Bend)");
  EXPECT_EQ(Plain(Scroll().TitleText), "Kurve");
  EXPECT_THAT(Scroll().InfoText->text, HasSubstr("Kein Weg darf abgeschnitten werden."));
  EXPECT_NE(InfoScroll_script::GetInfoText("Road Network"), Scroll().InfoText->text);
  Open("PuzzleStage1");
  EXPECT_TRUE(Scroll().gameStartScreen);

  // The type line of the last scroll was still blinking.
  Open("Basics");
  // The wait gives a blink left from an earlier scroll time to act, so that the checks below would
  // catch it switching something back on.
  game->Wait(0.8f);
  EXPECT_EQ(Scroll().ENTitle, "Basics");
  EXPECT_FALSE(Scroll().CardOutline->enabled || Scroll().BoatSprite->enabled ||
               Scroll().Forest->ActiveSelf() || Scroll().gameStartScreen);
}

TEST_F(InfoScrollTest, AKeyThatTheCatalogueLacksIsAScriptErrorThatNamesItAndIsNotRecorded) {
  Launch();
  // The credits have an entry per page, with a number at the end of the key, so the bare word is
  // as unknown as an invented name.
  for (const char* unknown : {"Dragon", "Credits", "HighscoreList"}) {
    EXPECT_THAT([&] { Open(unknown); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(fmt::format("\"{}\"", unknown))));
    EXPECT_FALSE(Hub::ScrollsManager->ShownList.Contains(std::string(unknown))) << unknown;
  }
  // Behind an open scroll, the key fails at once, and the scrolls queued before it still come.
  Open("Forest");
  Queue().QueueTutorialMessage("Meadow", kPlainScroll);
  // The unknown key throws while it is being queued, not when its turn comes, so it never enters
  // the queue and Meadow remains the only one waiting.
  EXPECT_THAT([] { Queue().QueueTutorialMessage("Dragon", kPlainScroll); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("\"Dragon\"")));
  EXPECT_THAT(Queue().QueuedMessages, testing::ElementsAre("Meadow"));
  Queue().NextMessage();
  EXPECT_EQ(Scroll().ENTitle, "Meadow");
  EXPECT_THAT(Queue().QueuedMessages, testing::IsEmpty());
}

/// Takes the entry of a map, or the item of a list, out of the node.
void Remove(Node& node, std::string_view name) {
  // An item with a key is matched by the key, one without by its scalar, which lets one function
  // serve maps and lists. A name that is not there removes nothing, and the case that relies on it
  // then fails for want of an exception.
  std::erase_if(node.items,
                [&](const Node& item) { return (item.key.empty() ? item.scalar : item.key) == name; });
}

// The result refers into the map itself, so removing something from it changes the map. The name
// must exist, since the result of the search is dereferenced unchecked.
Node& EntryOf(Node& map, std::string_view name) { return *std::ranges::find(map.items, name, &Node::key); }

// A building that a lot can take stops the game at load when one of the texts that show it is missing,
// with the file and the building's name, where it would otherwise fail only once a player opens it.
TEST_F(InfoScrollTest, ABuildingWithoutOneOfItsTextsIsAContentErrorThatNamesItsFileAndWhatIsMissing) {
  Launch();
  struct Files {
    Node scrolls, glossary, descriptions, korean;
  };
  // Within this test the name hides the fixture's running game. It holds the texts as loaded and
  // stays const, and each case below damages a copy of its own.
  const Files game{Resources::LoadData("texts/scrolls")["scrolls"],
                   Resources::LoadData("texts/glossary")["Buildings"], Resources::LoadData("texts/buildings"),
                   Resources::LoadData("texts/korean")};
  const auto check = [](const Files& files) {
    CheckBuildingTexts({files.scrolls, files.glossary, files.descriptions, files.korean});
  };
  // The undamaged texts must pass first, so that a complaint in a case can come only from what
  // that case removed.
  EXPECT_NO_THROW(check(game));
  // The complaints are regular expressions, in which the part between the file name and the
  // message is left open. The removals differ in depth: the third takes one language out of an
  // entry that otherwise stays, and the fourth takes out the plural, since that is the Korean word
  // looked up.
  const struct {
    std::function<void(Files&)> remove;
    const char* complaint;
  } cases[]{
      {[](Files& files) { Remove(files.scrolls, "Weaver"); },
       "texts/scrolls.yaml:.*: the building \"Weaver\" has no scroll here"},
      {[](Files& files) { Remove(files.glossary, "Weaver"); },
       "texts/glossary.yaml:.*: the building \"Weaver\" has no page here"},
      {[](Files& files) { Remove(EntryOf(files.descriptions, "Weaver"), "DE"); },
       "texts/buildings.yaml:.*: the building \"Weaver\" has no description in DE here"},
      {[](Files& files) { Remove(files.korean, "Weavers"); },
       "texts/korean.yaml:.*: the building \"Weaver\" has no Korean word for \"Weavers\" here"},
  };
  for (const auto& [remove, complaint] : cases) {
    Files files = game;
    remove(files);
    EXPECT_THAT([&] { check(files); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex(complaint)));
  }
}

TEST_F(InfoScrollTest, EveryScrollThatTheGameAsksForByNameIsInTheCatalogue) {
  Launch();
  std::ifstream in(std::string(HEARTHMERE_SOURCE) + "/scripts/Interface/ScrollKeys.h");
  // Captures the quoted value of each constant declared in this form. Reading the header itself
  // means that a new key is checked without being listed here, as long as it is declared the same
  // way on one line.
  const std::regex key(R"re(inline constexpr char k\w+\[\] = "([^"]+)")re");
  int found = 0;
  for (std::string line; std::getline(in, line);) {
    std::smatch match;
    if (!std::regex_search(line, match, key)) continue;
    ++found;
    EXPECT_TRUE(IsScroll(match[1].str())) << match[1];
  }
  // Without a lower bound the test would pass on nothing: if the header could not be opened, the
  // loop would not run and the count would stay 0.
  EXPECT_GT(found, 15);
  // These two are checked by name, whatever form their declarations take.
  for (const std::string borrowed : {scroll::kFaith, scroll::kGlossary})
    EXPECT_TRUE(IsScroll(borrowed)) << borrowed;
}

TEST_F(InfoScrollTest, TheMagnifierEnlargesAndRestoresTheScroll) {
  Launch();
  Open("Basics");
  // The scale before the first tap is the measure for all that follows: 1.2 times it while
  // enlarged, also after resizing, and exactly it again after the second tap.
  const float width = Scroll().Self().Scale().x;
  game->Tap("ScrollMagnify_Button");
  EXPECT_NEAR(Scroll().Self().Scale().x, width * 1.2f, 0.001f);
  EXPECT_THAT(game->Cramped(), IsEmpty());
  // A new layout keeps it so.
  for (const Vec2& size : {Vec2(600, 960), Vec2(540, 960)}) {
    game->Resize(size.x, size.y);
    game->Frames(2);
  }
  EXPECT_NEAR(Scroll().Self().Scale().x, width * 1.2f, 0.001f);
  game->Tap("ScrollMagnify_Button");
  EXPECT_NEAR(Scroll().Self().Scale().x, width, 0.001f);
}

TEST_F(InfoScrollTest, TheNewestScoreBlinksButNeverIntoTheNextList) {
  Launch();
  Level_script &first = *Hub::GameScript->LevelList[0], &second = *Hub::GameScript->LevelList[1];
  // A gain target puts a plus sign before the scores, and a score of 0 leaves its row empty. The
  // newest score is an index from zero, so 1 marks the 20.
  first.LevelInfo->TargetType = target::kGain;
  first.HighscoreList = {30, 20, 10, 0, 0};
  first.NewestScoreInt = 1;
  Scroll().ShowHighscoreList(first);
  EXPECT_THAT(TopFive(), ElementsAre("+30", "<color=green>+20</color>", "+10", "", ""));
  game->Wait(0.5f);
  EXPECT_THAT(TopFive(), ElementsAre("+30", "", "+10", "", ""));

  second.LevelInfo->TargetType = target::kScore;
  second.HighscoreList = {7, 5, 0, 0, 0};
  Scroll().ShowHighscoreList(second);
  // The wait is long enough for a blink left from the first list to strike again. It would blank
  // the second row or write +20 there, where the new list has its 5.
  game->Wait(2.5f);
  EXPECT_THAT(TopFive(), ElementsAre("7", "5", "", "", ""));
}

TEST_F(InfoScrollTest, ThePointsOverviewDimsWhatTheLevelCannotMake) {
  Launch();
  EnterLevel(1);
  Open("Points Overview");
  const Object& table = Scroll().Self().Child("PointsOverview");
  // Child 0 of a good's row is its picture and child 1 its points. A good that the level cannot
  // make keeps its place in the table, with the points emptied and the picture almost transparent.
  EXPECT_EQ(table.Child(good::kWood).Child(1).Text().text, "2");
  EXPECT_EQ(table.Child(good::kJewellery).Child(1).Text().text, "");
  EXPECT_FLOAT_EQ(table.Child(good::kJewellery).Child(0).Sprite().color.a, 0.05f);
}

TEST_F(InfoScrollTest, ABuildingsCostsStandCentredAndGoWithTheNextScroll) {
  Launch();
  // A cell counts as filled when it is active and its picture has a sprite. The indices are
  // returned and not just their number, because the test is about where the costs stand.
  const auto filledCells = [] {
    List<int> cells;
    for (Object* cell : Scroll().Self().Child("CostInfo").Children()) {
      if (cell->Active() && cell->Child(0).Sprite().sprite) cells.push_back(cell->SiblingIndex());
    }
    return cells;
  };
  Open(building::kMill);
  Scroll().SetBuildingCost();
  EXPECT_THAT(filledCells(), ElementsAre(0, 1, 2));
  // Opening a scroll clears the costs of the last one and sets none itself. After SetBuildingCost
  // the mill fills cells 0 to 2, while the woodcutter's single cost takes the middle one, 1.
  Open(building::kWoodcutter);
  EXPECT_THAT(filledCells(), IsEmpty());
  Scroll().SetBuildingCost();
  EXPECT_THAT(filledCells(), ElementsAre(1));
}

TEST_F(InfoScrollTest, ARewardIsToldInTheWordsOfEachLanguage) {
  // The achievements in these rows are four times the reward's number plus one: reward 7 gives 4 *
  // 8 = 32, and reward 16 gives 4 * 17 = 68. The Korean rows cover both forms of the particle for
  // "with": 와 follows a vowel, as in 파이와, and 과 a consonant, as in 금과.
  const struct {
    const char* language;
    int reward;
    const char *typeLine, *body;
  } kCases[] = {
      {"EN", 7, "32 achievements unlocked",
       "From now on you will start every game with one\nadditional free card Bridge."},
      {"DE", 6, "28 Erfolge erzielt",
       "Ab sofort startest du jedes Spiel mit zehn zusätz-\nlichen Start-Ressourcen Waldbeeren."},
      {"KO", 15, "64개 업적이 잠금 해제되었습니다",
       "지금부터 당신은 모든 게임을 열 개의 추가 \n사과 파이와 함께 하게 됩니다."},
      {"KO", 16, "68개 업적이 잠금 해제되었습니다",
       "지금부터 당신은 모든 게임을 열 개의 추가 \n금과 함께 하게 됩니다."},
      {"KO", 10, "44개 업적이 잠금 해제되었습니다",
       "지금부터 당신은 모든 게임을 한 장의 무료 \n교차로 카드와 함께 하게 됩니다."},
      {"EN", 18, "Campaign finished",
       "From now on you will start every game with two\nadditional free cards T-Junction. Congratulations!"},
  };
  Launch();
  for (const auto& [language, reward, typeLine, body] : kCases) {
    // The language changes without a new launch, so the reward's words have to be put together
    // from the current language at each unlocking.
    Hub::MyLanguage = language;
    Hub::RewardsManager->UnlockReward(reward);
    EXPECT_EQ(Plain(Scroll().TypeText), typeLine);
    EXPECT_EQ(Plain(Scroll().InfoText), body);
    EXPECT_EQ(Scroll().Icon->sprite->name, reward == RewardsManager_script::kBonusReward ? "Gift2" : "Gift");
  }
  // Opened by its key alone, the reward scroll has no body. The words come from UnlockReward, and
  // those of the last reward must not linger.
  Open("Reward");
  EXPECT_EQ(Scroll().InfoText->text, "");
}

TEST_F(InfoScrollTest, TheCreditsTellWhereEachPageStandsAndTurnItUntilTheLast) {
  const struct {
    const char *language, *next, *first, *last;
  } kCases[] = {
      {"EN", "Next", "1 of 7", "7 of 7"},
      {"DE", "Weiter", "1 von 7", "7 von 7"},
      {"KO", "다음", "1 / 7 페이지", "7 / 7 페이지"},
  };
  for (const auto& [language, next, first, last] : kCases) {
    SCOPED_TRACE(language);
    Launch({.language = language});
    Hub::MenuScript->ShowCredits();
    game->WaitUntil("the credits", [] { return Scroll().shown; });
    EXPECT_THAT(game->Texts(), AllOf(Contains(first), Contains(next)));
    // Seven pages need six turns. The close button does the turning and is labelled accordingly
    // until the last page, where it is gone and only the exit button leads out.
    for (int page = 0; page < 6; ++page) {
      EXPECT_THAT(game->Texts(), Contains(next)) << page;
      game->Tap(kClose);
    }
    EXPECT_THAT(game->Texts(), AllOf(Contains(last), Not(Contains(next))));
    EXPECT_FALSE(game->CanTap(kClose));
    EXPECT_THAT(game->Cramped(), IsEmpty());
    game->Tap("ExitCredits_Button");
    game->WaitUntil("the main menu", [&] { return game->CanTap("Campaign_Button"); });
    // The scroll's button closes again once the credits are over.
    Hub::ScrollsManager->QueueTutorialMessage("Glossary", kPlainScroll);
    game->WaitUntil("the scroll", [] { return Scroll().shown; });
    EXPECT_THAT(game->Texts(), Not(Contains(next)));
  }
}

TEST_F(InfoScrollTest, TheCreditsEndInTheMainMenuByButtonOrByKey) {
  for (const bool byKey : {false, true}) {
    Launch();
    Hub::MenuScript->ShowCredits();
    game->WaitUntil("the credits", [] { return Scroll().shown; });
    // Six taps lead from the first page to the seventh, where both ways out are tried, each in a
    // game of its own.
    for (int page = 0; page < 6; ++page) game->Tap(kClose);
    EXPECT_THAT(game->Texts(), Contains("Thank You"));
    byKey ? game->Key("Escape") : game->Tap("ExitCredits_Button");
    game->WaitUntil("the main menu", [&] { return game->CanTap("Campaign_Button"); });
    EXPECT_FALSE(Scroll().shown);
  }
}

TEST_F(InfoScrollTest, TheGlossaryPagesThroughACategoryAndLeadsBack) {
  Launch();
  OpenGlossary();
  game->Tap("Consumables Glossary");
  EXPECT_FALSE(game->CanTap(kClose));
  List<std::string> pages{Scroll().ENTitle};
  EXPECT_FALSE(game->CanTap("PreviousMenu_Button"));
  // The end of the category is found by the next button vanishing. The limit of 10 keeps the loop
  // finite should the button never go away.
  while (game->CanTap("NextMenu_Button") && pages.Count() < 10) {
    game->Tap("NextMenu_Button");
    pages.push_back(Scroll().ENTitle);
    EXPECT_TRUE(game->CanTap("PreviousMenu_Button"));
  }
  EXPECT_THAT(pages, ElementsAre("Potato", "Fish", "Lobster", "Jam", "Bread", "Apple Pie"));

  // The buttons stop at either end, but the methods behind them wrap around: from Apple Pie
  // forward to Potato, and from there back to Apple Pie.
  Hub::Glossar->NextItem();
  EXPECT_EQ(Scroll().ENTitle, "Potato");
  Hub::Glossar->PreviousItem();
  EXPECT_EQ(Scroll().ENTitle, "Apple Pie");

  game->Key("Escape");
  EXPECT_FALSE(Scroll().shown);
  EXPECT_EQ(Hub::MenuScript->OpenMenuString, "Glossary Menu");
}

/// A screen's sides in portrait.
struct Sides {
  int width, height;
  // GoogleTest finds this function by argument-dependent lookup and names a failing screen as,
  // say, 540x960 instead of dumping its bytes.
  friend void PrintTo(const Sides& sides, std::ostream* out) { *out << sides.width << "x" << sides.height; }
};

class EveryScrollTest : public InfoScrollTest,
                        public testing::WithParamInterface<std::tuple<std::string, Sides, bool>> {
 protected:
  // Readable means that no text is too large for its place and that none shows an underscore, an
  // angle bracket or the word "plural", which belong to keys and markup and not to what a player
  // reads.
  void ExpectReadable(const std::string& what) {
    EXPECT_THAT(game->Cramped(), IsEmpty()) << what;
    EXPECT_THAT(game->Texts(), Each(Not(testing::ContainsRegex("_|[<>]|plural")))) << what;
  }
};

TEST_P(EveryScrollTest, IsCompleteAndFitsItsPaper) {
  const auto& [language, sides, landscape] = GetParam();
  Launch({.landscape = landscape, .language = language, .width = sides.width, .height = sides.height});
  OpenGlossary();
  ExpectReadable("the categories");

  // Opening a category shows its first page, and NextItem moves on after each check, so the pages
  // must come in the very order of the file.
  for (const Node& category : Resources::LoadData("texts/glossary").items) {
    Hub::Glossar->ShowGlossar(category.key);
    for (const Node& key : category.items) {
      EXPECT_EQ(Scroll().ENTitle, key.scalar);
      EXPECT_TRUE(Scroll().Icon->sprite && !Plain(Scroll().TitleText).empty() &&
                  !Plain(Scroll().InfoText).empty())
          << key.scalar;
      Hub::Glossar->NextItem();
    }
  }
  // The keys come from the loaded catalogue, so a new entry is tested on all screens without being
  // added here.
  for (const Node& entry : Resources::LoadData("texts/scrolls")["scrolls"].items) {
    Open(entry.key, kDismissibleScroll);
    ExpectReadable(entry.key);
  }
  // The credits follow a scroll that has closed, and its question has gone with it.
  Scroll().Hide();
  for (int page = 0; page < 7; ++page) {
    Open(fmt::format("Credits{}", page));
    ExpectReadable("the credits");
  }
  // The bound is inclusive, because the bonus reward is the last one and has a text of its own.
  for (int reward = 0; reward <= RewardsManager_script::kBonusReward; ++reward) {
    Hub::RewardsManager->UnlockReward(reward);
    ExpectReadable("a reward");
  }
}

// Three languages, four sizes and both orientations make 3 * 4 * 2 = 24 runs, each with its own
// launch. One more language would add eight.
INSTANTIATE_TEST_SUITE_P(Screens, EveryScrollTest,
                         testing::Combine(testing::Values("EN", "DE", "KO"),
                                          testing::Values(Sides{540, 960}, Sides{720, 1280}, Sides{768, 1024},
                                                          Sides{1080, 2400}),
                                          testing::Bool()));

}  // namespace
}  // namespace hearthmere
