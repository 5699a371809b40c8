// The castle, treasury, regency and bible menus and the points overview, worked by taps.
#include "scripts/Board/CardHolderTile_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/FaithPointsPanel_script.h"
#include "scripts/Economy/FaithPriceTag_script.h"
#include "scripts/Economy/RegencyMenuEntry_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/ScorePanel_script.h"
#include "scripts/Economy/ShopPriceTag_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "tests/support/EconomyTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Plays the realm's menus through their buttons, then compares stock, messages and visible texts
// with what the taps should have caused. The helpers split by menu: Take buys from the treasury by
// laying a card on the board, TapSlots works the regency's entries by name, and OpenBible and
// TapHeldCard spend faith on the hand. Much of the state sits in objects shared through Hub, so
// the order of taps matters, and many tests check what an earlier tap left behind. Waits between
// taps give menus, scrolls and redraws time to finish.
class RealmMenusTest : public EconomyTest {
 protected:
  static Treasury_script& Treasury() { return *Hub::TreasuryScript; }
  static RegencyMenu_script& Regency() { return *Hub::RegencyMenu; }

  static int ShopSlot(const char* kind) { return Game_script::LoadedInfo().UnlockedShopCards.IndexOf(kind); }
  // Clears the free cards a level starts with, so that those a test finds are the ones it added
  // itself.
  static void ForgetFreeCards() { std::ranges::fill(Game_script::LoadedInfo().FreeCardsRemaining, 0); }
  void Take(int slot) {
    // Filling comes first because the slot is read from CardList straight afterwards, and an
    // earlier Take may have used up its card.
    Treasury().Fill();
    MakeMove(*game, Placements(*Treasury().CardList[slot]).front());
    PlayAimlessly(*game, 0);
  }

  void TapSlots(const List<std::string>& shown) {
    // Each entry is looked up just before its tap, so the same names work after the window has
    // turned and another panel is in use.
    for (const std::string& name : shown) game->Tap(Regency().FindEntryByString(name)->Self());
  }

  void OpenBible(int faith) {
    // The church has to stand first, as the bible's button cannot be tapped without one. Setting
    // the stock after it makes the faith exactly the number asked for.
    Build(1, 1, "Church");
    SetStock({{"Faith", faith}});
    Hub::FaithPointsPanel->LoadScore();
    game->Tap("BibleMenuButton");
  }
  // The card is looked up at the moment of the tap, so after a redraw this reaches the new card in
  // that place.
  void TapHeldCard(int holder) { game->Tap(Hub::CardHolderScript->AllCards[holder]->Self()); }
};

TEST_F(RealmMenusTest, EveryMenuHoldsItsFullLoadWithinReach) {
  const Profile screens[]{{.language = "DE"},
                          {.landscape = true, .language = "KO"},
                          {.language = "KO", .width = 540, .height = 1200},
                          {.landscape = true, .language = "DE", .width = 540, .height = 1200}};
  for (const Profile& screen : screens) {
    SCOPED_TRACE(fmt::format("{} high, landscape {}", screen.height, screen.landscape));
    Begin(screen);
    Build(1, 1, "Church");
    // A shop card that is too dear cannot be reached, so the stock has to cover the shop's prices
    // for the count of cards further down to come out.
    SetStock({{"Wood", 1000}, {"Stone", 1000}, {"Planks", 10}, {"Wheat", 10}, {"Jam", 1000}, {"Cloth", 10}});
    ForgetFreeCards();
    for (int i = 0; i < Treasury_script::kFreeSlots; ++i) {
      Treasury().AddFreeCards(Game_script::LoadedInfo().UnlockedShopCards[i], 10);
    }
    const auto openNext = [this](const char* button, const char* menu) {
      game->Tap(button);
      game->Wait(0.5f);
      EXPECT_EQ(Hub::MenuScript->OpenMenuString, menu);
      EXPECT_THAT(game->Cramped(), IsEmpty()) << menu;
      for (const std::string& text : game->Texts()) EXPECT_FALSE(text.starts_with('_')) << text;
    };

    openNext("CastleButtonInv", "CastleMenu");
    openNext("NextMenu_Button", "TreasuryMenu");
    // An empty slot counts as out of reach; the null test must come before the call to Self.
    const auto inReach = [this](const auto& piece) { return piece && game->Reach(piece->Self()); };
    EXPECT_EQ(std::ranges::count_if(Treasury().CardList, inReach), 15 + 8);

    openNext("NextMenu_Button", "RegencyMenu");
    TapSlots({"Jam"});
    // Jam has the most consumers of all goods, in the order of the records' places.
    const List<std::string> consumers = Regency().GetConsumersList(good::kJam);
    // The loop below uses one index for both lists, so a difference in length has to stop the test
    // here.
    ASSERT_EQ(consumers.Count(), Regency().BuildingsPrefabs.Count());
    for (int i = 0; i < consumers.Count(); ++i)
      EXPECT_EQ(Regency().BuildingsPrefabs[i]->MyBuilding, consumers[i]);
    EXPECT_TRUE(std::ranges::all_of(Regency().BuildingsPrefabs, inReach));
    EXPECT_TRUE(std::ranges::all_of(Regency().GoodsPrefabs, inReach));

    openNext("NextMenu_Button", "BibleMenu");
    // The bible is already open, so the same button closes it. The empty name stands for no open
    // menu, and the arrows go with it.
    openNext("BibleMenuButton", "");
    EXPECT_FALSE(game->CanTap("NextMenu_Button"));
  }
}

/// Where the object's collider lies on the screen.
Rect OnScreen(const Object& object) {
  // The object's world matrix applies first and the camera's second, which gives a rectangle in
  // screen units that can be held against Screen::Width and Screen::Height.
  return (Camera::Main()->ToScreen() * object.World()).Around(object.Box().Extent());
}

TEST_F(RealmMenusTest, TheMenuArrowsSitBesideTheCastlePanelAndTakeNoPressUnderAScroll) {
  for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    Begin({.landscape = landscape});
    game->Tap("CastleButtonInv");
    ScrollsManager_script& scrolls = *Hub::ScrollsManager;
    scrolls.QueueTutorialMessage("Inventory Menu", 1);
    game->Wait(0.5f);
    // Without a scroll on the screen the two checks on the arrows would say nothing about being
    // covered, so the test stops here if none came up.
    ASSERT_TRUE(scrolls.InfoScroll->shown);
    EXPECT_FALSE(game->CanTap("NextMenu_Button"));
    EXPECT_FALSE(game->CanTap("PreviousMenu_Button"));
    game->Tap("09 Close_Button");

    const Rect panel = OnScreen(Hub::CastleButton->MenuTransform->Child("Sheet/Panel"));
    for (const char* name : {"NextMenu_Button", "PreviousMenu_Button"}) {
      ASSERT_TRUE(game->CanTap(name)) << name;
      const Rect arrow = OnScreen(Require(name));
      EXPECT_TRUE(arrow.Centre().x < panel.min.x || arrow.Centre().x > panel.max.x) << name;
      EXPECT_GT(arrow.Centre().y, panel.min.y) << name;
      EXPECT_LT(arrow.Centre().y, panel.max.y) << name;
      // For an arrow beside the panel one difference is the gap and the other is negative, so the
      // larger one serves both sides. With a panel from 100 to 400 and an arrow from 410 to 450
      // they are 10 and -350, and the gap is 10. A slight overlap gives a negative gap and passes.
      const float gap = std::max(arrow.min.x - panel.max.x, panel.min.x - arrow.max.x);
      EXPECT_LT(gap, 0.05f * Screen::Width()) << name;
    }
    // The treasury fills the screen's height, and its arrows keep to the screen's sides.
    game->Tap("NextMenu_Button");
    game->Wait(0.5f);
    // A scroll may come up with the treasury; it is closed when there is one.
    if (scrolls.InfoScroll->shown) game->Tap("09 Close_Button");
    EXPECT_NEAR(OnScreen(Require("NextMenu_Button")).Centre().y, Screen::Height() / 2.0f, 2);
  }
}

TEST_F(RealmMenusTest, AnOpenMenuStaysFilledWhenTheWindowTurns) {
  Begin();
  for (const char* button : {"CastleButtonInv", "TreasuryButton", "CrownButton"}) {
    SCOPED_TRACE(button);
    game->Reshape(540, 960);
    game->Tap(button);
    game->Wait(0.5f);
    if (Hub::ScrollsManager->InfoScroll->shown) game->Tap("09 Close_Button");
    // Taken in portrait as the measure for both turns below: to landscape and back again. The
    // order may differ afterwards, but nothing may be lost, added or doubled.
    const List<std::string> texts = game->Texts(), buttons = game->Buttons();
    for (const Vec2& size : {Vec2(960, 540), Vec2(540, 960)}) {
      game->Reshape(size.x, size.y);
      game->Frames(2);
      EXPECT_THAT(game->Texts(), testing::UnorderedElementsAreArray(texts)) << size.x;
      EXPECT_THAT(game->Buttons(), testing::UnorderedElementsAreArray(buttons)) << size.x;
    }
    game->Tap(button);
  }
}

TEST_F(RealmMenusTest, TheTreasuryGrowsWithItsCardsButStaysClearOfTheButtons) {
  Begin();
  // A reference, so that later reads of the size see the sheet as it has grown. The height before
  // the free cards is copied into a float for the same reason.
  const Collider& sheet = Treasury().MenuTransform->Child("Sheet/Panel").Box();
  ForgetFreeCards();
  game->Tap("TreasuryButton");
  EXPECT_THAT(game->Texts(), Not(Contains("Free cards")));
  const float heightOfTheShop = sheet.size.y;

  for (int i = 0; i < Treasury_script::kFreeSlots; ++i) {
    Treasury().AddFreeCards(Game_script::LoadedInfo().UnlockedShopCards[i], 1);
  }
  EXPECT_THAT(game->Texts(), Contains("Free cards"));
  EXPECT_GT(sheet.size.y, heightOfTheShop);
  const Object& highestButton = Hub::BibleMenu->Self();
  // Compares the sheet's lower edge with the button's upper edge: each is the position less or
  // plus half the height, and the height must be scaled first.
  EXPECT_GT(sheet.Self().XY().y - sheet.size.y * sheet.Self().Scale().y / 2,
            highestButton.XY().y + highestButton.Box().size.y * highestButton.Scale().y / 2);
  for (const auto& card : Treasury().CardList) {
    if (!card) continue;
    EXPECT_TRUE(sheet.Covers(card->Self().XY()));
    EXPECT_LT(glm::distance(card->MyPriceTag->Self().XY(), card->Self().XY()), 0.01f);
  }
}

TEST_F(RealmMenusTest, ATreasuryPriceDoublesAndLocksItsCardWhenTooDear) {
  Begin();
  Build(1, 1, "Woodcutter");
  SetStock({{"Wood", 69}});
  const int meadow = ShopSlot("Meadow");
  Take(meadow);
  Take(meadow);
  // The first meadow costs 10 and the second 20, so 69 falls to 39. The third would cost 40, one
  // more than is left, which is why its tag turns red.
  EXPECT_EQ(Stock("Wood"), 39);

  game->Tap("TreasuryButton");
  EXPECT_EQ(Treasury().PriceTagList[meadow]->TextC->text, "<color=red>40</color>");
  EXPECT_FALSE(game->Reach(Treasury().CardList[meadow]->Self()));
  EXPECT_THAT(Treasury().AllAvailableCards(), testing::AllOf(Contains("Forest"), Not(Contains("Meadow"))));
  // One wood makes 40 and the meadow is on offer again, without another call to Fill.
  Books().AddToInventory("Wood", 1, false);
  EXPECT_THAT(Treasury().AllAvailableCards(), Contains("Meadow"));
}

TEST_F(RealmMenusTest, TheFifthSeventhAndNinthCardOfAKindEarnAnAchievement) {
  Begin();
  Build(1, 1, "Woodcutter");
  // With a price that starts at 10 and doubles with each card, nine cards come to 10 + 20 + ... +
  // 2560 = 5110, so 5200 lasts to the end of the loop.
  SetStock({{"Wood", 5200}});
  SetRoom("Wood", 0);
  for (int bought = 1; bought <= 9; ++bought) {
    Take(ShopSlot("Meadow"));
    EXPECT_EQ(Earned("TreasuryI"), bought >= 5);
    EXPECT_EQ(Earned("TreasuryII"), bought >= 7);
    EXPECT_EQ(Earned("TreasuryIII"), bought == 9);
  }
}

TEST_F(RealmMenusTest, ACancelledTreasuryCardGoesBackIntoTheOpenTreasury) {
  Begin({.landscape = true});
  Treasury().Fill();
  const Ref<Card_script> card = Treasury().CardList[ShopSlot("Meadow")];
  // The parent is noted before the card is snapped to the board, for comparison once it has come
  // back.
  const Ref<Object> place = card->Self().Parent();
  SnapCard(*game, Placements(*card).front());
  EXPECT_THAT(Changes([this] { game->Tap("Deselector"); }), IsEmpty());
  game->Wait(1);
  EXPECT_EQ(card->Self().Parent(), place);
  EXPECT_TRUE(game->Reach(card->Self()));
  EXPECT_FALSE(game->CanTap("MapView_Button"));
}

TEST_F(RealmMenusTest, FreeCardsCountDownAndTheRestMoveUp) {
  Begin();
  // With nothing in stock no shop card can be paid for, so AllAvailableCards lists just the free
  // ones.
  SetStock({});
  ForgetFreeCards();
  // Two calls for the same kind share one slot and raise its counter: Water shows x2.
  for (const char* kind : {"Meadow", "Water", "Water"}) Treasury().AddFreeCards(kind, 1);
  EXPECT_EQ(Treasury().FindPriceTagForFreeCard("Water")->FreeCardCounter->text, "x2");
  // The first free slot comes right after the shop's. The first Take uses up the Meadow there and
  // Water moves into its place, so the second Take, at the same slot, brings Water from x2 to x1.
  Take(Treasury_script::kShopSlots);
  Take(Treasury_script::kShopSlots);
  EXPECT_THAT(Treasury().AllAvailableCards(), ElementsAre("Water"));
  EXPECT_EQ(Treasury().PriceTagList[Treasury_script::kShopSlots]->FreeCardCounter->text, "x1");
  EXPECT_EQ(Stock("Wood"), 0);
}

TEST_F(RealmMenusTest, TheRegencyPairsOneGoodWithOneConsumer) {
  Begin();
  game->Tap("CrownButton");
  TapSlots({"Potato", "Sawmill"});
  EXPECT_EQ(Message(), "Sawmills now consume potatoes.");
  // Fish is dropped when Bread is tapped after it, as one good can be chosen at a time. The
  // sawmill then changes from Potato to Bread, and the mine gets Apple Pie. The two lists run in
  // parallel: the same index gives a good and its consumer.
  TapSlots({"Fish", "Bread", "Sawmill", "Apple Pie", "Mine"});
  EXPECT_THAT(Regency().PairingListGood, ElementsAre("Bread", "Apple Pie"));
  EXPECT_THAT(Regency().PairingListBuilding, ElementsAre("Sawmill", "Mine"));
  EXPECT_FALSE(Regency().FindEntryByString("Potato")->isHighlighted);

  // A refused pairing leaves the mine with its Apple Pie. Deselect then clears the choice, so that
  // the tap on Bread below meets no pending good.
  TapSlots({"Jam", "Mine"});
  EXPECT_EQ(Message(), "Mines cannot consume jam.");
  EXPECT_EQ(Regency().Consuming("Mine"), "Apple Pie");
  TapSlots({"Deselect"});
  EXPECT_FALSE(Regency().ReadyForPairingGood);

  // With no good chosen, a tap on one that is already paired dissolves its pairing.
  TapSlots({"Bread"});
  EXPECT_EQ(Message(), "Sawmills no longer consume bread.");
  EXPECT_EQ(Regency().Consuming("Sawmill"), "");

  // Lobster has no pairing, so the first tap chooses it and the second opens its description.
  TapSlots({"Lobster", "Lobster"});
  EXPECT_TRUE(Hub::ScrollsManager->InfoScroll->shown);
  EXPECT_EQ(Hub::ScrollsManager->InfoScroll->ENTitle, "Lobster");
}

TEST_F(RealmMenusTest, ThePairingsShowInThePanelOfTheOtherOrientationToo) {
  Begin();
  game->Tap("CrownButton");
  // Potato is paired and Fish is merely chosen when the window turns. The pairing must survive the
  // change of panel; the half-made choice must not.
  TapSlots({"Potato", "Sawmill", "Fish"});
  game->Reshape(960, 540);
  game->Frames(2);
  // Looked up after the turn, because each orientation has its own panel and entries.
  const RegencyMenuEntry_script& potato = *Regency().FindEntryByString("Potato");
  EXPECT_TRUE(potato.isHighlighted && potato.BuildingSprite->enabled);
  EXPECT_FALSE(Regency().ReadyForPairingGood);
  EXPECT_EQ(Regency().FindEntryByString("Fish")->SelectionRing->enabled, false);

  TapSlots({"Potato"});
  EXPECT_EQ(Message(), "Sawmills no longer consume potatoes.");
  EXPECT_THAT(Regency().PairingListGood, IsEmpty());
}

TEST_F(RealmMenusTest, TheRegencySpeaksWholeKorean) {
  Begin({.language = "KO"});
  game->Tap("CrownButton");
  // Latin letters, underscores and asterisks are turned away, and so is an empty text, which would
  // otherwise pass for having none of them.
  const auto isKorean = testing::AllOf(Not(IsEmpty()), Not(testing::ContainsRegex("[A-Za-z_*]")));
  // The object particle follows the good's last sound.
  const std::map<std::string, std::string> object{
      {"Bread", "빵을"}, {"Jam", "잼을"}, {"Potato", "감자를"}, {"Apple Pie", "사과 파이를"}};
  for (const std::string& good : Game_script::LoadedInfo().UnlockedConsumables) {
    for (const std::string& consumer : Regency().GetConsumersList(good)) {
      TapSlots({good});
      EXPECT_THAT(Regency().ConsumptionText->text, isKorean);
      TapSlots({consumer});
      EXPECT_THAT(Message(), isKorean);
      // Goods without an entry in the map are still held to isKorean, just not to a particular
      // particle.
      if (!RegencyMenu_script::Refuses(consumer, good) && object.contains(good)) {
        EXPECT_THAT(Message(), testing::HasSubstr(object.at(good)));
      }
      // Each round must end with nothing chosen or paired. After a refusal the good is still
      // chosen, so Deselect drops it; after a pairing a second tap on the good dissolves it, which
      // brings the third message to check.
      TapSlots({RegencyMenu_script::Refuses(consumer, good) ? "Deselect" : good});
      if (!RegencyMenu_script::Refuses(consumer, good)) {
        EXPECT_THAT(Message(), isKorean);
      }
    }
  }
}

TEST_F(RealmMenusTest, FaithBuysOneRedrawAtATime) {
  Begin();
  OpenBible(25);
  // A copy of the hand from before the redraw. Its reference to a discarded card turns null, which
  // is how the test tells a replaced card from one that stayed.
  const List<Ref<Card_script>> hand = Hub::CardHolderScript->AllCards;
  TapHeldCard(0);
  // This tap falls into the running redraw and is ignored: 25 less one price of 10 leaves 15, and
  // the second card stays in the hand.
  TapHeldCard(1);
  EXPECT_EQ(Stock("Faith"), 15);
  EXPECT_EQ(Hub::FaithPointsPanel->ScorePanelPlusText->text, "-10");
  game->Wait(2);
  EXPECT_FALSE(hand[0]);
  EXPECT_TRUE(hand[1]);

  TapHeldCard(0);
  game->Wait(2);
  // The second redraw leaves 5, below the price of 10, so the tags turn red and the next tap
  // changes nothing.
  for (const auto& card : Hub::CardHolderScript->AllCards) EXPECT_TRUE(card->MyFaithPriceTag->red);
  TapHeldCard(2);
  EXPECT_EQ(Stock("Faith"), 5);
  EXPECT_EQ(Hub::FaithPointsPanel->ScoreText->text, "5");
}

TEST_F(RealmMenusTest, ClosingTheBibleDuringARedrawLeavesNoTagBehind) {
  Begin();
  OpenBible(30);
  TapHeldCard(0);
  game->Tap("BibleMenuButton");
  game->Wait(2);
  // The bible is closed, so this tap must cost nothing: faith stays at 30 - 10 = 20. The redraw
  // must also have finished its work, as readyToDiscard would otherwise stay false and block the
  // next one.
  TapHeldCard(0);
  EXPECT_EQ(Stock("Faith"), 20);
  EXPECT_TRUE(Hub::BibleMenu->readyToDiscard);
}

TEST_F(RealmMenusTest, TheBibleOfALostGameStaysBehindWithIt) {
  // Two ways out of a lost game: starting the level again, and going through the main menu into
  // another level.
  const std::function<void()> nextGames[] = {
      [&] { game->Tap("Restart_Button"); },
      [&] {
        game->Tap("MainMenu_Button");
        WaitForMenu(*game, "Main Menu");
        UsePlainRules(2);
        EnterLevel(2);
      },
  };
  for (const auto& nextGame : nextGames) {
    Launch();
    UsePlainRules(1);
    EnterLevel(1);
    OpenBible(5);
    // The game is lost while the bible is still open, so its tags are on the hand at that moment.
    LoseTheGame(*game);
    game->WaitUntil("the scroll", [] { return Hub::ScrollsManager->InfoScroll->shown; });
    game->Tap("09 Close_Button");
    nextGame();
    PlayAimlessly(*game, 0);

    EXPECT_FALSE(Hub::BibleMenu->open);
    EXPECT_EQ(Hub::MenuScript->OpenMenuString, "");
    for (const auto& holder : Hub::CardHolderScript->CardHolder) {
      // Searches the holders' children rather than the cards, so a tag whose card has gone is
      // found too.
      for (Object* child : holder->Self().Children()) EXPECT_FALSE(child->Get<FaithPriceTag_script>());
    }
    for (int holder = 0; holder < BibleMenu_script::kHolders; ++holder) {
      const Ref<Card_script> card = Hub::CardHolderScript->AllCards[holder];
      TapHeldCard(holder);
      // The first tap must neither spend faith nor discard the card; the second must open its
      // description, as for a held card outside the bible. The scroll is closed so that the next
      // holder can be tapped.
      EXPECT_EQ(Stock("Faith"), 0);
      EXPECT_TRUE(card);
      TapHeldCard(holder);
      EXPECT_TRUE(Hub::ScrollsManager->InfoScroll->shown);
      game->Tap("09 Close_Button");
    }
  }
}

TEST_F(RealmMenusTest, NoOrderOfTapsTakesFaithBelowZero) {
  Begin();
  OpenBible(10);
  // Taken behind the tags' back, as a turn's consumption might.
  Books().RemoveFromInventory("Faith", 5);
  // Faith stands at 5 while a redraw costs 10, so none of these taps may buy, whatever the tags
  // showed before.
  for (int holder : {0, 1, 2, 0}) TapHeldCard(holder);
  game->Wait(2);
  EXPECT_EQ(Stock("Faith"), 5);

  Books().AddToInventory("Faith", 15, false);
  // Now there are 20. The first tap brings them to 10, and the others fall into the redraw. After
  // the wait, holder 2 takes the last 10 and the tap on holder 1 is ignored, which ends at 0.
  for (int holder : {0, 1, 2, 1, 0}) TapHeldCard(holder);
  game->Wait(2);
  for (int holder : {2, 1}) TapHeldCard(holder);
  game->Wait(2);
  EXPECT_EQ(Stock("Faith"), 0);
  for (const auto& card : Hub::CardHolderScript->AllCards) EXPECT_TRUE(card->MyFaithPriceTag->red);
}

TEST_F(RealmMenusTest, TheOverviewAddsUpTheLastTurnsPoints) {
  Begin();
  // Mode and target are set before Show, so that the panel appears in a game played for points.
  Hub::GameScript->GameMode = kCampaign;
  Game_script::LoadedInfo().TargetType = target::kScore;
  Hub::ScorePanel->Show();
  Books().AddToInventory("Wood", 12, true);
  Books().AddToInventory("Bread", 50, true);
  Books().CallNextTurn();
  game->Wait(1);
  // 12 wood at 2 points and 50 bread at 28 make 24 + 1400 = 1424. The panel writes it with a
  // comma, the overview without one.
  EXPECT_EQ(Hub::ScorePanel->ScoreText->text, "1,424");

  game->Tap("ScorePanel");
  EXPECT_THAT(game->Texts(), testing::IsSupersetOf({"12*2", "=24", "50*28", "=1400", "0*12", "1424"}));
  EXPECT_THAT(game->Cramped(), IsEmpty());
  EXPECT_NE(Message(), "Something is wrong with the score");
  game->Tap("Deselector");
  EXPECT_THAT(game->Texts(), Not(Contains("12*2")));
}

// The overview hides the hand, but the board around it still takes taps: a tile marked there is let go
// by a tap on an empty lot, and the overview must still lead back.
TEST_F(RealmMenusTest, TheOverviewKeepsItsWayOutWhenATileMarkedUnderItIsLetGo) {
  Begin();
  Hub::GameScript->GameMode = kCampaign;
  Game_script::LoadedInfo().TargetType = target::kScore;
  Hub::ScorePanel->Show();
  // One tile to mark and one empty lot to tap afterwards, far enough apart to be separate taps.
  Build(1, 1, "Woodcutter");
  Lay(5, 1, ground::kBuildingLot);
  game->Tap("ScorePanel");
  game->TapTile(1, 1);
  game->Wait(1);
  // If no tile were marked, the next tap would let nothing go and the checks after it would prove
  // nothing.
  ASSERT_EQ(Hub::MarkedObjectIsType, "Tile");
  game->TapTile(5, 1);
  game->Wait(1);
  EXPECT_TRUE(Hub::ScorePanel->overviewShown);
  EXPECT_FALSE(Hub::MarkedObject);
  // The marked tile and the overview share this button. Letting the tile go must not take it away
  // while the overview is still shown, or there would be no way back.
  EXPECT_TRUE(game->CanTap("Deselector"));
  EXPECT_FALSE(game->CanTap("CastleButtonInv"));

  game->Tap("Deselector");
  game->Wait(1);
  EXPECT_FALSE(Hub::ScorePanel->overviewShown);
  EXPECT_FALSE(game->CanTap("Deselector"));
  // Once the overview is closed, the buttons it held back must answer again.
  EXPECT_TRUE(game->CanTap("InGameMenu_Button"));
  EXPECT_TRUE(game->CanTap("CastleButtonInv"));
}

}  // namespace
}  // namespace hearthmere
