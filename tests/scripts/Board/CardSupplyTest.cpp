/*
 * Checks how the three slots of the hand are dealt, when a hand that fits nowhere ends the game,
 * and how the treasury treats cards that cannot be laid. Each test starts a bare board and then
 * overrides what it needs: the deck, the hand, the goods or the level's unlocked cards. The board,
 * the supply and the treasury are reached through the shared Hub pointers, so the overrides have
 * to follow the start of the board. Results are read from the game's own flags and, where the
 * player is told something, from the texts on screen.
 */
#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolderTile_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/ShopPriceTag_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "tests/support/BoardTest.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

class CardSupplyTest : public BoardTest {
 protected:
  // Looked up on each call, so it follows the Hub pointer when a test starts another board.
  static CardHolder_script& Supply() { return *Hub::CardHolderScript; }
  static int Held(const char* kind) { return static_cast<int>(std::ranges::count(Hand(), kind)); }

  /// From now on every draw brings this kind, and the treasury has nothing to offer.
  static void OnlyDeal(const char* kind) {
    // Both lists are replaced, so no card of the level's own deck is left in either of them to be
    // drawn.
    Supply().Deck = Supply().Stack = {kind, kind};
    LevelInfo_script& level = Game_script::LoadedInfo();
    level.UnlockedShopCards.clear();
    level.FreeCards.clear();
    Hub::TreasuryScript->Clear();
  }

  /// Lays meadows on every free tile but the kept ones, as a player would have filled the map.
  static void FillAllBut(const List<Vec2>& kept) {
    const auto open = [&](int tile) {
      // A tile number counts along the rows: on a board 7 wide, tile 31 is column 3 of row 4.
      return !kept.Contains(Vec2(tile % Hub::BoardSizeX, tile / Hub::BoardSizeX));
    };
    // The free tiles are asked for again after each meadow, since laying one changes them. The
    // loop ends when only kept tiles are free.
    for (List<int> free = Hub::BoardScript->FreeTileInts(); std::ranges::any_of(free, open);
         free = Hub::BoardScript->FreeTileInts()) {
      // The loop condition has just found such a tile, so the result can be used without a check.
      const int tile = *std::ranges::find_if(free, open);
      Lay(tile % Hub::BoardSizeX, tile / Hub::BoardSizeX, ground::kMeadow);
    }
  }
};

TEST_F(CardSupplyTest, TheDealKeepsTheHandVariedAndSpecialCardsRare) {
  StartOnBareBoard();
  Game_script::LoadedInfo().DeckAdditions = {ground::kWell, ground::kShepherd, "RemoveWater"};
  Supply().MakeDeck("Default");
  // The deck counts 23 cards with the three additions, and the stack holds twice as many.
  EXPECT_EQ(Supply().Deck.Count(), 23);
  EXPECT_EQ(Supply().Stack.Count(), 46);

  // Changes the whole hand once before counting, so that cards dealt before the new deck was made
  // do not disturb the checks.
  for (const auto& slot : Supply().CardHolder) slot->ReplaceCard();
  std::map<std::string, int> dealt;
  for (int draw = 0; draw < 2000; ++draw) {
    Supply().CardHolder[draw % 3]->ReplaceCard();
    const std::string kind = Hand()[draw % 3];
    ++dealt[kind];
    // After each draw the hand may hold two of a kind but not three, one building lot at the most,
    // and a well or a road junction but not both.
    ASSERT_LT(Held(kind.c_str()), 3);
    ASSERT_LT(Held(ground::kBuildingLot), 2);
    ASSERT_FALSE(Held(ground::kWell) && Held(ground::kRoadJunction));
  }
  EXPECT_FALSE(dealt.contains(ground::kWater) || dealt.contains("RemoveWater"));
  EXPECT_GT(dealt[ground::kShepherd], 0);
  // The division drops the remainder: with 405 meadows dealt, at most 39 shepherds pass.
  EXPECT_LT(dealt[ground::kShepherd], dealt[ground::kMeadow] / 10);
}

TEST_F(CardSupplyTest, TheGameOverTestWaitsForTheCardThatIsBeingDrawn) {
  for (const char* next : {ground::kMeadow, ground::kRoadBend}) {
    StartOnBareBoard();
    // The lot closes the castle's gate, so road cards have nowhere to go and the meadow is the one
    // card in the hand that can be laid.
    Lay(3, 4, ground::kBuildingLot, 2);
    Hub::GameScript->roadNetworkClosed = true;
    OnlyDeal(next);
    Hold(1, ground::kRoadStraight);
    Hold(2, ground::kRoadStraight);
    // Another slot is busy, which holds the used one's draw back beyond the end of the turn.
    Supply().CardHolder[1]->drawDone = false;
    const Ref<Card_script> card = Hold(0, ground::kMeadow);
    Place(card, 2, 3);
    game->Wait(1);
    // The turn is over and the two straight roads left in the hand fit nowhere, yet the game must
    // not end while the empty slot still waits for its card.
    EXPECT_TRUE(Hub::GameScript->turnDone);
    EXPECT_FALSE(Hub::GameScript->gameOver);

    Supply().CardHolder[1]->drawDone = true;
    game->Wait(1);
    // A drawn bend fits no better than the straight roads and ends the game, a drawn meadow keeps
    // it going. The std::string makes this a comparison of text, not of pointers.
    EXPECT_EQ(Hub::GameScript->gameOver, next == std::string(ground::kRoadBend)) << next;
  }
}

TEST_F(CardSupplyTest, ARoadThatHasToMeetABonusRoadKeepsTheGameGoing) {
  StartOnBareBoard();
  // Tile (3, 4) now lies between the castle's gate and the silo's road end, with meadows on both
  // sides. A straight road joins the two, a bend cannot.
  LayBonus(3, 5, ground::kGrainSilo, 2);
  Lay(2, 4, ground::kMeadow);
  Lay(4, 4, ground::kMeadow);
  OnlyDeal(ground::kRoadBend);
  for (int slot : {0, 1}) Hold(slot, ground::kRoadBend);
  Hold(2, ground::kRoadStraight);
  Supply().GameOverDetection();
  EXPECT_FALSE(Hub::GameScript->gameOver);

  // Set by hand, so that the 0 read below shows that the end of the game cleared it.
  Storage().SetInt("SandboxgameExists", 1);
  Hold(2, ground::kRoadBend);
  Supply().GameOverDetection();
  EXPECT_TRUE(Hub::GameScript->gameOver);
  EXPECT_EQ(Storage().GetInt("SandboxgameExists"), 0);
}

// Castle at (3, 3) with its gate south; a grain silo at (5, 5) turns its road end north.
TEST_F(CardSupplyTest, ACardThatShowsRedEverywhereEndsTheGame) {
  const struct {
    const char* what;
    List<Vec2> kept;
    bool silo;
    const char* kind;
  } cases[]{
      {"a meadow beside a bonus tile's road end", {{5, 4}}, true, ground::kMeadow},
      {"a mine with no road to join", {{5, 4}, {5, 5}}, false, ground::kMine},
      {"a lot that would leave only the silo's road open", {{3, 4}, {5, 4}}, true, ground::kBuildingLot},
  };
  for (const auto& [what, kept, silo, kind] : cases) {
    SCOPED_TRACE(what);
    StartOnBareBoard();
    // The silo goes down before the meadows, or its tile would be filled with one.
    if (silo) LayBonus(5, 5, ground::kGrainSilo, 2);
    FillAllBut(kept);
    OnlyDeal(kind);
    for (int slot : {0, 1, 2}) Hold(slot, kind);
    // The woodcutter can be paid for, so a lot in the hand fails for want of a place and not of
    // goods.
    Game_script::LoadedInfo().UnlockedBuildings = {building::kWoodcutter};
    SetStock(good::kWood, 10);

    // The search used by the automatic player and the game's own detection have to come to the
    // same answer.
    EXPECT_TRUE(NoMoveLeft(*game));
    Supply().GameOverDetection();
    EXPECT_TRUE(Hub::GameScript->gameOver);
    game->Wait(1.5f);
    EXPECT_THAT(game->Texts(), testing::Contains("Game Over"));
  }
}

TEST_F(CardSupplyTest, OneCardThatFitsKeepsTheGameGoing) {
  StartOnBareBoard();
  // The same two tiles as in the mine case above, where the game ends. Here a single meadow in the
  // hand makes the difference.
  FillAllBut({{5, 4}, {5, 5}});
  OnlyDeal(ground::kMine);
  for (int slot : {0, 1}) Hold(slot, ground::kMine);
  Hold(2, ground::kMeadow);
  EXPECT_FALSE(NoMoveLeft(*game));
  Supply().GameOverDetection();
  EXPECT_FALSE(Hub::GameScript->gameOver);
}

TEST_F(CardSupplyTest, TheTreasuryHoldsBackWhatFitsNowhereAndSaysWhy) {
  const struct {
    const char* language;
    const char* mark;
    const char* reason;
    const char* forAFreeCard;
  } languages[]{
      {"EN", "Fits\nnowhere", "This card fits on no free tile any more,", "so it cannot be taken now."},
      {"DE", "Passt\nnirgends", "Diese Karte passt auf kein freies Feld mehr",
       "und kann darum jetzt nicht genommen werden."},
      {"KO", "놓을 곳\n없음", "이 카드는 이제 어느 빈 칸에도 놓을 수 없어", "지금은 가져갈 수 없습니다."}};
  for (const auto& [language, mark, reason, forAFreeCard] : languages) {
    SCOPED_TRACE(language);
    StartOnBareBoard({.language = language});
    // A lot at the gate closes the only road end.
    Lay(3, 4, ground::kBuildingLot, 2);
    Game_script::LoadedInfo().FreeCards = {ground::kMeadow, ground::kRoadJunction};
    // Runs parallel to FreeCards: one meadow and two road junctions are left to take.
    Game_script::LoadedInfo().FreeCardsRemaining = {1, 2};
    const Treasury_script& treasury = *Hub::TreasuryScript;
    // Too dear is a red price, and fitting nowhere a mark across the card, for a free card as well.
    for (const int wood : {100, 5}) {
      for (const char* good :
           {good::kWood, good::kStone, good::kPlanks, good::kWheat, good::kJam, good::kCloth})
        SetStock(good, wood);
      // Closes an open treasury first, so that the next tap opens it anew with the goods just set.
      if (Hub::TreasuryScript->open) game->Tap("TreasuryButton");
      game->Tap("TreasuryButton");
      for (int slot = 0; slot < treasury.CardList.Count(); ++slot) {
        const Ref<Card_script> card = treasury.CardList[slot];
        if (!card) continue;
        const ShopPriceTag_script& tag = *treasury.PriceTagList[slot];
        // No road end is open, so a card fits exactly when it needs no road. Only cards to buy can
        // be too dear, which 5 wood is for each of them.
        const bool fits = !NeedsRoadConnection(card->GroundString), dear = card->isShopCardToBuy && wood < 10;
        const std::string what =
            fmt::format("{} {}", card->isFreeShopCard ? "free" : "bought", card->GroundString);
        EXPECT_EQ(tag.available, fits && !dear) << what;
        EXPECT_EQ(tag.TextC->text.starts_with("<color=red>"), dear) << what;
        EXPECT_EQ(tag.Self().Child("FitsNowhere").Active(), !fits) << what;
      }
    }
    EXPECT_THAT(game->Texts(), testing::Contains(mark));
    EXPECT_THAT(
        Hub::TreasuryScript->AllAvailableCards(),
        testing::AllOf(testing::Contains(ground::kMeadow), testing::Not(testing::Contains(ground::kRoadBend)),
                       testing::Not(testing::Contains(ground::kRoadJunction))));

    for (const auto& [card, why] :
         {std::pair{treasury.CardList[Game_script::LoadedInfo().UnlockedShopCards.IndexOf(ground::kRoadBend)],
                    "so it is not for sale."},
          {treasury.CardList[Treasury_script::kShopSlots + 1], forAFreeCard}}) {
      SCOPED_TRACE(card->GroundString);
      if (!Hub::TreasuryScript->open) game->Tap("TreasuryButton");
      game->Tap(card->Self());
      game->Tap(card->Self());
      game->Wait(0.5f);
      EXPECT_THAT(game->Texts(), testing::Contains(testing::HasSubstr(reason)));
      if (card->isFreeShopCard) {
        EXPECT_THAT(game->Texts(), testing::Contains(testing::HasSubstr(why)));
      }
      game->Tap("09 Close_Button");

      // A drag takes it nowhere, and nothing is paid or counted off.
      const Vec2 grip = *game->Reach(card->Self());
      game->PressAt(grip);
      for (int frame = 0; frame < 30; ++frame) game->MoveTo(OnScreen(At(2, 4).Self()));
      game->Release();
      game->Wait(0.5f);
      EXPECT_FALSE(card->snapped);
      EXPECT_EQ(Hub::InventoryAndStatistics->GetInventoryCount(good::kWood), 5);
      // Index 1 is the road junction, the second free card, whose two pieces must both still be
      // there.
      EXPECT_EQ(Game_script::LoadedInfo().FreeCardsRemaining[1], 2);
    }

    SetStock(good::kWood, 100);
    if (Hub::TreasuryScript->open) game->Tap("TreasuryButton");
    game->Tap("TreasuryButton");
    const Ref<Card_script> meadow =
        treasury.CardList[Game_script::LoadedInfo().UnlockedShopCards.IndexOf(ground::kMeadow)];
    game->Tap("TreasuryButton");
    MakeMove(*game, Placements(*meadow).front());
    PlayAimlessly(*game, 0);
    // The meadow does fit, so the same treasury sells it, and 10 of the 100 wood are gone.
    EXPECT_EQ(Hub::InventoryAndStatistics->GetInventoryCount(good::kWood), 90);
  }
}

TEST_F(CardSupplyTest, ALotCountsOnlyWithABuildingToPayForAndAChurchOnlyWithFaith) {
  StartOnBareBoard();
  OnlyDeal(ground::kBuildingLot);
  for (int slot : {0, 1, 2}) Hold(slot, ground::kBuildingLot);
  Game_script::LoadedInfo().UnlockedBuildings = {building::kWoodcutter};
  SetStock(good::kWood, 10);
  EXPECT_TRUE(Supply().anyCardHolderCardFits());
  // The woodcutter costs 10 wood, so with 9 the three lots no longer count as playable.
  SetStock(good::kWood, 9);
  EXPECT_FALSE(Supply().anyCardHolderCardFits());

  Lay(1, 1, ground::kBuildingLot, 2).SetBuilding(building::kChurch);
  // With the lots out of play, the church alone decides: 11 faith keep the game going, 10 do not.
  // The larger stock comes first because nothing resets gameOver between the rounds.
  for (const int faith : {11, 10}) {
    SetStock(good::kFaith, faith);
    Supply().GameOverDetection();
    EXPECT_EQ(Hub::GameScript->gameOver, faith == 10);
  }
}

TEST_F(CardSupplyTest, ACardThatExpiresOnTheBoardGivesTheTrayBack) {
  StartOnBareBoard();
  const Ref<Card_script> card = Hold(0, ground::kRoadBend);
  Snap(card, 3, 4);
  Supply().RemoveRoadsFromDeck();
  Supply().CardHolder[0]->CountDown();
  game->Wait(2);
  // The reference turns false once the card it points to is destroyed.
  EXPECT_FALSE(card);
  // The buttons that belong to a snapped card have to go with it, or the tray would stay out of
  // the player's reach.
  EXPECT_FALSE(game->CanTap("RotateLeft") || game->CanTap("Deselector"));
  EXPECT_TRUE(game->CanTap("Card0"));
}

}  // namespace
}  // namespace hearthmere
