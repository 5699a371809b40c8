// Buying buildings in the carousel.
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/InfoPanel_script.h"
#include "scripts/Economy/ShopPriceTag_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Inventory/InventoryIcon_script.h"
#include "scripts/Levels/Achievement_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "tests/support/EconomyTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// Works the building carousel by taps, from the purchase itself to the texts that describe a
// building. Each test starts with BeginWithRoads, which plays a road junction for a lot to join,
// and then calls Offer, which snaps a lot to the board and opens the carousel. In the purchase
// tests the stock set between these two calls decides what the next tap on a Build button can do.
class PurchaseTest : public EconomyTest {
 protected:
  static InfoPanel_script& Panel() { return *Hub::GameMarkerScript->InfoPanel; }

  /// A lot at the gate itself would leave only bonus roads open, and so would not fit.
  void BeginWithRoads(Profile profile = {}) {
    Begin(std::move(profile));
    Hold(ground::kRoadJunction);
    game->Frames(1);
    PlayAimlessly(*game, 1);
  }

  /// Snaps a lot to the castle's road and opens the carousel at the building.
  void Offer(const std::string& building, Ref<Card_script> lot = nullptr) {
    if (!lot) {
      Hold(ground::kBuildingLot);
      game->Frames(1);
      lot = Hub::CardHolderScript->AllCards[0];
    }
    SnapCard(*game, Placements(*lot).front());
    // The index goes in before the tap on BuildMenu, so the carousel opens at the wanted building
    // and no test has to page to it.
    Hub::GameMarkerScript->SelectedBuildingInt =
        Game_script::LoadedInfo().UnlockedBuildings.IndexOf(building);
    game->Tap("BuildMenu");
    game->Wait(1.5f);
  }
};

TEST_F(PurchaseTest, ABuildingIsPaidForAndBringsItsStorage) {
  const struct {
    std::string building;
    Goods changes;
    const char* stored;
    int capacity;
  } cases[]{
      {"Mill", {{"Stone", -10}, {"Planks", -10}, {"Cloth", -10}}, "Flour", 1010},
      {"Storehouse", {{"Stone", -40}, {"Planks", -40}}, "Lobster", 1500},
      {"Church", {{"Stone", -20}, {"Gold", -10}, {"Faith", 31}}, "Faith", 1000},
  };
  for (const auto& [building, changes, stored, capacity] : cases) {
    SCOPED_TRACE(building);
    BeginWithRoads();
    // Cloth and gold match what the mill and the church take, 10 of each, so these two purchases
    // run that good down to nothing.
    SetStock({{"Stone", 50}, {"Planks", 50}, {"Cloth", 10}, {"Gold", 10}});
    Offer(building);
    EXPECT_EQ(Changes([&, button = "Build" + building] {
                game->Tap(button);
                PlayAimlessly(*game, 0);
              }),
              changes);
    EXPECT_EQ(Books().GetStorageMax(stored), capacity);
    EXPECT_EQ(Hub::GameScript->BuildingCount(building), 1);
    EXPECT_EQ(Achievement("ChurchII").Progress, building == "Church" ? 1 : 0);
    EXPECT_EQ(game->CanTap("BibleMenuButton"), building == "Church");
  }
}

TEST_F(PurchaseTest, EachMissingProducerHoldsThePurchaseBackOnce) {
  BeginWithRoads();
  SetStock({{"Stone", 19}, {"Planks", 19}});
  Offer("Weaver");
  // The stock stays the same between the two taps. What differs is the warning already given:
  // first the stonemason, then the sawmill.
  game->Tap("BuildWeaver");
  EXPECT_THAT(Message(), HasSubstr("stonemason"));
  game->Tap("BuildWeaver");
  EXPECT_THAT(Message(), HasSubstr("sawmill"));
  EXPECT_FALSE(Hub::GameScript->BuildingExists("Weaver"));

  TapAll(*game, {"NextBuilding", "PreviousBuilding"});
  Build(1, 1, "Stonemason");
  // Stone falls from 19 to 10, yet one tap is now enough: a stonemason stands on the board, and
  // planks have risen from 19 to 20.
  SetStock({{"Stone", 10}, {"Planks", 20}});
  game->Wait(1);
  game->Tap("BuildWeaver");
  EXPECT_TRUE(Hub::GameScript->BuildingExists("Weaver"));
}

TEST_F(PurchaseTest, ALotFromTheTreasuryAddsItsPriceToTheBill) {
  BeginWithRoads();
  SetStock({{"Planks", 29}});
  Hub::TreasuryScript->Fill();
  const auto lot =
      Hub::TreasuryScript->CardList[Game_script::LoadedInfo().UnlockedShopCards.IndexOf("Building Lot")];
  // The bill comes to 30 planks with the doubled price of the lot. At 29 the button stays shut
  // although the sawmill's own cost is met; one plank more opens it, and the purchase leaves 0.
  lot->MyPriceTag->CostMultiplier = 2;
  Offer("Sawmill", lot);
  EXPECT_FALSE(game->CanTap("BuildSawmill"));
  EXPECT_EQ(Panel().CostItems[0]->IconSprite->color, kWhite) << "the sawmill's own cost is met";

  Books().AddToInventory("Planks", 1, false);
  game->Tap("BuildSawmill");
  EXPECT_EQ(Stock("Planks"), 0);
}

TEST_F(PurchaseTest, EveryBuildingIsDescribedLegiblyInEveryLanguage) {
  for (const char* language : {"EN", "DE", "KO"}) {
    BeginWithRoads({.language = language});
    Offer("Woodcutter");
    for (const std::string& building : Game_script::LoadedInfo().UnlockedBuildings) {
      SCOPED_TRACE(building + " in " + language);
      // The carousel is opened once per language; from there Set swaps the description directly,
      // without paging.
      Panel().Set(building);
      EXPECT_THAT(Panel().InfoText->text, HasSubstr("<color=blue>"));
      EXPECT_FALSE(Panel().TitleText->text.starts_with('_'));
      EXPECT_THAT(game->Cramped(), IsEmpty());
    }
  }
}

}  // namespace
}  // namespace hearthmere
