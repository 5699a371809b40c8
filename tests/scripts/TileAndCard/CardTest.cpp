/*
 * Plays cards on a nearly empty board through simulated input and reads the effect from the tiles,
 * the hand and the stock. The usual path is Hold to put a card in a slot, Snap to set it over a
 * cell, and a further tap to lay it; Place covers the whole move where the steps do not matter.
 * Settle comes before checks on what follows a move, such as the turn counter or a refilled slot.
 * Cells are given as column and row, with rows growing southwards and the castle at (3, 3), whose
 * one road leaves to the south.
 */
#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolderTile_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Landscape/Tree_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "tests/support/BoardTest.h"

namespace hearthmere {
namespace {

using testing::Contains;
using testing::Each;
using testing::Not;
using testing::Truly;

class CardTest : public BoardTest {
 protected:
  // Being a child of the slot is not enough: a card still gliding has the wrong offset or scale,
  // so callers wait for the movement to end.
  static bool InItsSlot(const Card_script& card) {
    return card.Self().Parent() == &Hub::CardHolderScript->CardHolder[card.CardHolderInt]->Self() &&
           card.Self().LocalXY() == Vec2(0) && card.Self().LocalScale() == Vec2(1);
  }
  static int Capacity(const char* good) { return Hub::InventoryAndStatistics->GetStorageMax(good); }
};

TEST_F(CardTest, IsSnappedTurnedAndPlacedByASecondTapInBothOrientations) {
  for (const bool landscape : {false, true}) {
    StartOnBareBoard({.landscape = landscape});
    const Ref<Card_script> card = Hold(0, ground::kRoadStraight);
    // An unturned straight road runs east to west and so turns a green side to the castle's road.
    // One quarter turn makes it run north to south, and it fits.
    Snap(card, 3, 4);
    EXPECT_FALSE(card->markedGreen);
    EXPECT_TRUE(Find("DisabledIcon"));

    game->Tap("RotateRight");
    EXPECT_TRUE(card->markedGreen);
    EXPECT_TRUE(Find("Confirm"));
    // A green mark is only a preview; the cell stays free until the card is tapped again.
    EXPECT_EQ(At(3, 4).Content, state::kFree);

    game->TapAt(OnScreen(card->Self()));
    EXPECT_EQ(At(3, 4).GroundString, ground::kRoadStraight);
    EXPECT_EQ(At(3, 4).BorderSouthString, edge::kRoad);
    EXPECT_EQ(At(3, 5).Content, state::kFree);
    Settle();
    EXPECT_EQ(Hub::GameScript->TurnsCounter, 1);
    EXPECT_TRUE(InItsSlot(*Hub::CardHolderScript->AllCards[0]));
  }
}

TEST_F(CardTest, GoesHomeWhenDroppedAsideRefusedOrDeselected) {
  StartOnBareBoard();
  const Ref<Card_script> card = Hold(1, ground::kMeadow);
  // All three ways use the same card in turn, so each must bring it fully home before the next can
  // start. None of them may use up a turn.
  const std::function<void()> ways[] = {
      [&] {
        game->PressAt(OnScreen(card->Self()));
        game->MoveTo(OnScreen(At(1, 1).Self()));
        game->Release();
      },
      [&] {
        // A meadow has no road to meet the castle's at (3, 4), so this tap is refused instead of
        // laying the card.
        Snap(card, 3, 4);
        game->Tap(card->Self());
      },
      [&] {
        // Here the meadow would fit, so it is the Deselector alone that sends it back.
        Snap(card, 2, 3);
        game->Tap("Deselector");
      },
  };
  for (const auto& way : ways) {
    way();
    game->Wait(1);
    EXPECT_TRUE(InItsSlot(*card));
    EXPECT_FALSE(Hub::CardHolderScript->hidden);
    EXPECT_FALSE(game->CanTap("Deselector"));
  }
  EXPECT_EQ(Hub::GameScript->TurnsCounter, 0);
}

TEST_F(CardTest, OneThatGlidesHomeLeavesTheNextOneItsMarker) {
  StartOnBareBoard();
  const Ref<Card_script> first = Hold(0, ground::kMeadow), second = Hold(1, ground::kRoadBend);
  Snap(first, 3, 2);
  // No time passes between this call and the second card's snap, so the first card is still on its
  // way. When it arrives, it must clear neither SnappedCard nor the turning buttons, which by then
  // belong to the second card.
  first->ReturnToHolder();
  second->Self().SetParent(nullptr);
  second->SnapToTile(Hub::GetTileInt(3, 4));
  game->Wait(1);
  EXPECT_EQ(Hub::SnappedCard, second);
  EXPECT_TRUE(game->CanTap("RotateLeft"));
}

TEST_F(CardTest, ATapStaysATapWhileTheCameraMoves) {
  StartOnBareBoard();
  const Ref<Card_script> card = Hold(0, ground::kMeadow);
  Snap(card, 2, 3);
  game->PressAt(OnScreen(card->Self()));
  // The finger stays at its place on the screen while the world moves beneath it. Measured in
  // world units this would look like a drag, yet the release must still lay the meadow.
  Hub::CameraScript->Self().SetXY({0.4f, 0});
  game->Frames(1);
  game->Release();
  EXPECT_EQ(At(2, 3).GroundString, ground::kMeadow);
}

TEST_F(CardTest, TwoTapsInTheTrayExplainIt) {
  StartOnBareBoard();
  const Ref<Card_script> card = Hold(0, ground::kForest), other = Hold(1, ground::kBuildingLot);
  game->Tap(other->Self());
  // The question mark moves to the card tapped last, so only a second tap on the same card opens
  // the scroll.
  game->Tap(card->Self());
  EXPECT_TRUE(card->questionmarkOn);
  EXPECT_FALSE(other->questionmarkOn);
  game->Tap(card->Self());
  EXPECT_TRUE(Hub::ScrollsManager->InfoScroll->shown);
  EXPECT_FALSE(card->questionmarkOn);
}

TEST_F(CardTest, AForestKeepsItsTrees) {
  StartOnBareBoard();
  const Ref<Card_script> card = Hold(0, ground::kForest);
  List<const Sprite*> onCard, onBoard;
  for (Object* tree : card->Self().Child(Tile_script::kCardTreesChild).Children()) {
    onCard.push_back(tree->Child(0).Sprite().sprite);
  }
  Place(card, 2, 3);
  for (const auto& tree : At(2, 3).TilePlusScript->Trees)
    onBoard.push_back(tree->Self().Child(0).Sprite().sprite);
  // Comparing the sprite pointers in order proves that the same trees were carried over, not just
  // as many of them.
  EXPECT_EQ(onBoard, onCard);
}

TEST_F(CardTest, BonusTilesPayOnceAndTheSiloOnlyToARoad) {
  StartOnBareBoard();
  const int wheat = Capacity(good::kWheat), apples = Capacity(good::kApple);
  // The unturned junction has roads to the north, east and west: north meets the castle, west will
  // lead to the silo, and east stays open.
  Lay(3, 4, ground::kRoadTJunction);
  Tile_script& silo = LayBonus(1, 4, ground::kGrainSilo, 3);
  LayBonus(2, 2, ground::kAppleOrchard);
  LayBonus(1, 2, ground::kPond);

  // This cell touches the orchard to its north, which pays its 10 apples.
  Place(Hold(0, ground::kMeadow), 2, 3);
  Settle();
  EXPECT_EQ(Capacity(good::kApple), apples + 10);
  EXPECT_EQ(At(2, 1).Content, state::kFree);

  // The silo lies directly south of this cell, but a meadow brings it no road, so the wheat
  // capacity must not change.
  Place(Hold(0, ground::kMeadow), 1, 3);
  Settle();
  EXPECT_EQ(Capacity(good::kWheat), wheat);
  EXPECT_THAT(Game_script::LoadedInfo().FreeCards, Contains(ground::kMeadow));

  // Running east to west, this road links the junction at (3, 4) with the silo at (1, 4). The
  // silo's bonus end becomes an ordinary road, which leaves the junction's east side as the only
  // open end.
  Place(Hold(0, ground::kRoadStraight), 2, 4);
  Settle();
  EXPECT_EQ(Capacity(good::kWheat), wheat + 500);
  EXPECT_EQ(silo.BorderEastString, edge::kRoad);
  EXPECT_EQ(Hub::BoardScript->OpenRoadEnds(), 1);

  // This is the orchard's other neighbour. It was paid for already, so the capacity stays at 10
  // above the start.
  Place(Hold(0, ground::kMeadow), 3, 2);
  EXPECT_EQ(Capacity(good::kApple), apples + 10);
}

TEST_F(CardTest, SpecialCardsBringTheirBuildingsAndAnimals) {
  StartOnBareBoard({.landscape = true});
  const int water = Capacity(good::kWater), diamonds = Capacity(good::kDiamond);
  // The order matters: the mine at (3, 5), turned with its road to the north, joins the network
  // only through the well laid before it at (3, 4).
  const std::tuple<const char*, int, int> moves[] = {
      {ground::kWell, 3, 4}, {ground::kShepherd, 2, 3}, {ground::kBoat, 4, 3}, {ground::kMine, 3, 5}};
  for (const auto& [kind, column, row] : moves) {
    Place(Hold(0, kind, 2), column, row);
    Settle();
  }
  game->Wait(1);
  EXPECT_EQ(At(3, 4).RotationInt, 3);
  EXPECT_EQ(At(3, 4).MyWorker->Name(), "Well Worker");
  EXPECT_EQ(At(3, 5).MyWorker->Name(), "Miner");
  EXPECT_EQ(Capacity(good::kWater), water + 10);
  EXPECT_EQ(Capacity(good::kDiamond), diamonds + 10);
  EXPECT_EQ(Hub::GameScript->SheepList.Count(), 1);
  EXPECT_EQ(Hub::GameScript->BoatList.Count(), 1);
}

TEST_F(CardTest, ClosingTheRoadsClearsDeckAndHandOfRoadCards) {
  StartOnBareBoard();
  // Both of these need a road to fit, so the hand holds cards that become useless once the network
  // closes.
  Hold(1, ground::kMine);
  Hold(2, ground::kRoadBend);
  // Turned twice, the lot has its single road to the north. It takes up the castle's only road end
  // and leaves none open.
  Place(Hold(0, ground::kBuildingLot, 2), 3, 4);
  EXPECT_TRUE(Hub::GameScript->roadNetworkClosed);
  EXPECT_TRUE(Find("AutoComplete_Button"));
  Settle();
  for (const List<std::string>& kinds : {Hand(), Hub::CardHolderScript->Deck, Hub::CardHolderScript->Stack}) {
    EXPECT_THAT(kinds, Each(Not(Truly(CardHolder_script::isRoadCard))));
  }
}

TEST_F(CardTest, OneThatIsBoughtWaitsForTheTapAfterItsWarningAndEmptiesNoSlot) {
  StartOnBareBoard();
  // With the slots filled beforehand, a bought card that wrongly counted as played from the hand
  // would show as a pending draw or an empty slot.
  for (int slot : {0, 1, 2}) Hold(slot, ground::kMeadow);
  // The mine takes 10 planks, so 19 are enough to buy it but leave 9. The first tap therefore only
  // warns, and the second one buys.
  SetStock(good::kPlanks, 19);
  Hub::TreasuryScript->Fill();
  // The position in UnlockedShopCards is also the index into the treasury's CardList.
  const int slot = Game_script::LoadedInfo().UnlockedShopCards.IndexOf(ground::kMine);
  const Ref<Card_script> mine = Hub::TreasuryScript->CardList[slot];
  mine->SetRotation(2);
  Snap(mine, 3, 4);
  game->Tap(mine->Self());
  EXPECT_EQ(At(3, 4).Content, state::kFree);
  EXPECT_THAT(game->Texts(), Contains(testing::HasSubstr("sawmill")));

  game->Tap(mine->Self());
  EXPECT_EQ(At(3, 4).BuildingString, building::kMine);
  EXPECT_EQ(Hub::InventoryAndStatistics->GetInventoryCount(good::kPlanks), 9);
  EXPECT_TRUE(Hub::GameScript->roadNetworkClosed);
  EXPECT_FALSE(Hub::CardHolderScript->DrawsPending());
  EXPECT_TRUE(Hub::CardHolderScript->CardHolder[0]->MyCard);
}

TEST_F(CardTest, TheLastOneFinishesTheMapInsteadOfClosingTheRoads) {
  StartOnBareBoard();
  for (int row = 1; row <= 5; ++row) {
    for (int column = 1; column <= 5; ++column) {
      // Leaves out the castle at (3, 3) and the cell below it, so 23 meadows fill the 5 by 5 block
      // up to one last gap.
      if (column != 3 || row < 3 || row > 4) Lay(column, row, ground::kMeadow);
    }
  }
  // This move uses up the last road end as well as the last cell; finishing the map must take
  // precedence, so roadNetworkClosed stays false.
  Place(Hold(0, ground::kMine, 2), 3, 4);
  EXPECT_THAT(game->Texts(), Contains("Map finished."));
  EXPECT_FALSE(Hub::GameScript->roadNetworkClosed);
  EXPECT_TRUE(Hub::CardHolderScript->hidden);
}

}  // namespace
}  // namespace hearthmere
