#include "scripts/Board/CardHolderTile_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "tests/support/BoardTest.h"

namespace hearthmere {
namespace {

class CardSupplyTest : public BoardTest {
 protected:
  static CardHolder_script& Supply() { return *Hub::CardHolderScript; }
  static int Held(const char* kind) { return static_cast<int>(std::ranges::count(Hand(), kind)); }

  /// From now on every draw brings this kind, and the treasury has nothing to offer.
  static void OnlyDeal(const char* kind) {
    Supply().Deck = Supply().Stack = {kind, kind};
    LevelInfo_script& level = Game_script::LoadedInfo();
    level.UnlockedShopCards.clear();
    level.FreeCards.clear();
    Hub::TreasuryScript->Clear();
  }
};

TEST_F(CardSupplyTest, TheDealKeepsTheHandVariedAndSpecialCardsRare) {
  StartOnBareBoard();
  Game_script::LoadedInfo().DeckAdditions = {ground::kWell, ground::kShepherd, "RemoveWater"};
  Supply().MakeDeck("Default");
  EXPECT_EQ(Supply().Deck.Count(), 23);
  EXPECT_EQ(Supply().Stack.Count(), 46);

  for (const auto& slot : Supply().CardHolder) slot->ReplaceCard();
  std::map<std::string, int> dealt;
  for (int draw = 0; draw < 2000; ++draw) {
    Supply().CardHolder[draw % 3]->ReplaceCard();
    const std::string kind = Hand()[draw % 3];
    ++dealt[kind];
    ASSERT_LT(Held(kind.c_str()), 3);
    ASSERT_LT(Held(ground::kBuildingLot), 2);
    ASSERT_FALSE(Held(ground::kWell) && Held(ground::kRoadJunction));
  }
  EXPECT_FALSE(dealt.contains(ground::kWater) || dealt.contains("RemoveWater"));
  EXPECT_GT(dealt[ground::kShepherd], 0);
  EXPECT_LT(dealt[ground::kShepherd], dealt[ground::kMeadow] / 10);
}

TEST_F(CardSupplyTest, TheGameOverTestWaitsForTheCardThatIsBeingDrawn) {
  for (const char* next : {ground::kMeadow, ground::kRoadBend}) {
    StartOnBareBoard();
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
    EXPECT_TRUE(Hub::GameScript->turnDone);
    EXPECT_FALSE(Hub::GameScript->gameOver);

    Supply().CardHolder[1]->drawDone = true;
    game->Wait(1);
    EXPECT_EQ(Hub::GameScript->gameOver, next == std::string(ground::kRoadBend)) << next;
  }
}

TEST_F(CardSupplyTest, ARoadThatHasToMeetABonusRoadKeepsTheGameGoing) {
  StartOnBareBoard();
  LayBonus(3, 5, ground::kGrainSilo, 2);
  Lay(2, 4, ground::kMeadow);
  Lay(4, 4, ground::kMeadow);
  OnlyDeal(ground::kRoadBend);
  for (int slot : {0, 1}) Hold(slot, ground::kRoadBend);
  Hold(2, ground::kRoadStraight);
  Supply().GameOverDetection();
  EXPECT_FALSE(Hub::GameScript->gameOver);

  Storage().SetInt("SandboxgameExists", 1);
  Hold(2, ground::kRoadBend);
  Supply().GameOverDetection();
  EXPECT_TRUE(Hub::GameScript->gameOver);
  EXPECT_EQ(Storage().GetInt("SandboxgameExists"), 0);
}

TEST_F(CardSupplyTest, ALotCountsOnlyWithABuildingToPayForAndAChurchOnlyWithFaith) {
  StartOnBareBoard();
  OnlyDeal(ground::kBuildingLot);
  for (int slot : {0, 1, 2}) Hold(slot, ground::kBuildingLot);
  Game_script::LoadedInfo().UnlockedBuildings = {building::kWoodcutter};
  SetStock(good::kWood, 10);
  EXPECT_TRUE(Supply().anyCardHolderCardFits());
  SetStock(good::kWood, 9);
  EXPECT_FALSE(Supply().anyCardHolderCardFits());

  Lay(1, 1, ground::kBuildingLot, 2).SetBuilding(building::kChurch);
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
  EXPECT_FALSE(card);
  EXPECT_FALSE(game->CanTap("RotateLeft") || game->CanTap("Deselector"));
  EXPECT_TRUE(game->CanTap("Card0"));
}

}  // namespace
}  // namespace hearthmere
