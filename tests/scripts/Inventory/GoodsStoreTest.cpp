// The goods store's books, and the plates that show them.
#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/HighscoreManager_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/UpDownIndicator_script.h"
#include "scripts/Inventory/InfoPlateA_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Inventory/InventoryPlate_script.h"
#include "tests/support/EconomyTest.h"

namespace hearthmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Starts each test with an empty store, and plays turns by calling the books directly instead of
// the game's own turn.
class GoodsStoreTest : public EconomyTest {
 protected:
  void SetUp() override {
    Begin();
    SetStock({});
  }

  // Plays one turn from the given changes. Points and gains are cleared first, so that additions
  // made before the call earn nothing in this turn.
  static void Turn(const Goods& changes) {
    Books().PointsThisTurn = 0;
    std::ranges::fill(Books().GainOnlyThisTurn, 0);
    for (const auto& [good, amount] : changes) {
      // Gains are logged, which is what lets them earn points. Zero takes the other branch and
      // removes nothing.
      amount > 0 ? Books().AddToInventory(good, amount, true) : Books().RemoveFromInventory(good, -amount);
    }
    Books().CallNextTurn();
  }

  // Gives the name of the first sign switched on by its own flag, or an empty string when none is
  // showing.
  static std::string Sign(const UpDownIndicator_script& indicator) {
    for (const Object* sign : indicator.Self().Children()) {
      if (sign->ActiveSelf()) return sign->Name();
    }
    return "";
  }

  // Reads the menu's children rather than its PlateList, so plates left over from a replaced list
  // would show up as extra names.
  static List<std::string> Listed() {
    List<std::string> goods;
    for (Object* plate : Hub::InventoryMenuScript->Self().Children()) {
      goods.push_back(plate->Get<InventoryPlate_script>()->MyIconString);
    }
    return goods;
  }
};

TEST_F(GoodsStoreTest, OnlyLoggedAdditionsEarnPoints) {
  // With the last argument false the wood enters the stock but earns no award.
  Books().AddToInventory("Wood", 10, false);
  EXPECT_FALSE(Earned("Woodcutter"));
  EXPECT_EQ(Hub::GameScript->MessageToShow, "Production");

  Turn({{"Bread", 1}, {"Apple Pie", 1}, {"Jewellery", 2}, {"Faith", 3}, {"Wood", -10}});
  // The three sums make 148, which must also be the score noted for the turn. Faith and the wood
  // that was removed add nothing.
  EXPECT_EQ(Stock("Coin"), 28 + 40 + 80);
  // The coins are already in the stock, but the turn's row of totals does not hold them yet.
  EXPECT_EQ(Books().TurnsTotal.back()[Hub::FindIconInt("Coin")], 0);
  EXPECT_EQ(Books().GetInventoryGain("Wood"), -10);
  EXPECT_EQ(Hub::HighscoreManager->CurrentGameScoreList.back(), 148);
  EXPECT_TRUE(Earned("Bakery"));

  // The limit is 20 diamonds in one turn. The miss is tried first, since an award already earned
  // would spoil the check at 19.
  for (const int diamonds : {19, 20}) {
    Turn({{"Diamond", diamonds}});
    EXPECT_EQ(Earned("DiamondGain"), diamonds == 20);
  }
}

// "Wood+" holds the largest gain of a finished turn. The 3 wood of the running turn leave it at 0,
// and 7 is the best of the four turns. Stone only falls, which leaves its best at 0 and not at -1.
TEST_F(GoodsStoreTest, TheBestTurnCountsOnceOneHasFinished) {
  Books().AddToInventory("Wood", 3, true);
  EXPECT_EQ(Stock("Wood+"), 0);
  for (const int wood : {0, -2, 7, 1}) Turn({{"Wood", wood}, {"Stone", -1}});
  EXPECT_EQ(Stock("Wood+"), 7);
  EXPECT_EQ(Stock("Stone+"), 0);
}

TEST_F(GoodsStoreTest, WarnsWhenSawingEatsTheWoodAndNothingElseExplainsIt) {
  // Each row gives the building just placed, the excuse flag before the turn, the turn's changes,
  // and then whether a warning comes and whether the flag survives. The plain case loses 1 wood
  // and gains 1 plank; with either of them at 0 there is no warning. A Sawmill does not silence it
  // even when planks fall by 9.
  const struct {
    const char* bought;
    bool excused;
    int wood, planks;
    bool warns, staysExcused;
  } cases[]{
      {"", false, -1, 1, true, false},
      {"", false, 0, 1, false, false},
      {"", false, -1, 0, false, false},
      {"Sawmill", false, -1, -9, true, false},
      {"", true, -1, 1, false, false},
      {"Woodcutter", true, -1, 1, false, true},
      {"Potato Farm", false, -1, 1, false, false},
  };
  for (int i = 0; const auto& [bought, excused, wood, planks, warns, staysExcused] : cases) {
    SCOPED_TRACE(i++);
    // Clears the warning of the previous row, which would otherwise be read as this row's.
    Hub::MessageToPlayerSystem->DeleteMessage();
    Hub::MenuScript->JustPlacedBuilding = bought;
    Books().overrideConsumptionWarning = excused;
    Turn({{"Wood", wood}, {"Planks", planks}});
    // The message appears with a delay, so it cannot be read straight after the turn.
    game->Wait(1.2f);
    EXPECT_EQ(Message().starts_with("Warning! You consume"), warns);
    // The flag is used up by the turn it silences, but stays set when the Woodcutter was just
    // placed.
    EXPECT_EQ(Books().overrideConsumptionWarning, staysExcused);
  }
}

TEST_F(GoodsStoreTest, TheBooksComeBackFromTheirKeys) {
  // Copies the five lists that a save must bring back, as one tuple that can be compared whole.
  const auto contents = [] {
    const auto& books = Books();
    return std::tuple(books.InventoryCount, books.StorageCapacity, books.InventoryGainThisTurn,
                      books.TurnsListGain, books.TurnsTotal);
  };
  // Empties the books before loading, so that nothing left in memory can pass for loaded data. The
  // prefix is set only around the load and put back afterwards.
  const auto reloaded = [&] {
    Books().ClearEverything();
    Hub::LoadPrefix = "Slot";
    Books().LoadMyself();
    Hub::LoadPrefix = "";
    return contents();
  };
  Turn({{"Wood", 4}});
  Books().SaveMyself("Slot");
  // The second save adds the turn since the first one.
  Turn({{"Wood", -1}, {"Apple Pie", 2}});
  // Added after the last finished turn, so the save must also carry the gain of a turn still
  // running.
  Books().AddToInventory("Stone", 5, true);
  const auto saved = contents();
  Books().SaveMyself("Slot");
  // The stock is 4 - 1 = 3. Minutes count from 0, so the loss of 1 in the second turn is found
  // under Minute1.
  EXPECT_EQ(Storage().GetInt("Wood_HolzCountNowSlot"), 3);
  EXPECT_EQ(Storage().GetInt("Minute1Wood_HolzGainThatMinuteSlot"), -1);
  EXPECT_EQ(reloaded(), saved);

  // An emptied store gets the whole history again.
  Storage().DeleteAll();
  // Writing only the turns since the last save would leave out Minute0 here, and the load would
  // come back short.
  Books().SaveMyself("Slot");
  EXPECT_EQ(Storage().GetInt("Minute0Wood_HolzTotalThatMinuteSlot"), 4);
  EXPECT_EQ(reloaded(), saved);
}

TEST_F(GoodsStoreTest, ACastlePlateShowsStockGainAndTrend) {
  const InventoryPlate_script& wood = *Hub::CastleButton->PlateList.front();
  // Refresh follows the turn because the plate's texts and sign are read right after it.
  const auto after = [&](int gain) {
    Turn({{"Wood", gain}});
    Hub::CastleButton->Refresh();
    return List<std::string>{wood.CountText->text, wood.GainText->text, Sign(*wood.UpDownIndicator)};
  };
  SetRoom("Wood", 20);
  EXPECT_THAT(after(0), ElementsAre("-/20", "-", ""));
  EXPECT_THAT(after(5), ElementsAre("5/20", "+5", "GreenArrow"));
  // The arrow tells how the gain compares with the turn before, not whether there is one: a second
  // +5 shows no sign.
  EXPECT_THAT(after(5), ElementsAre("10/20", "+5", ""));
  EXPECT_THAT(after(-3), ElementsAre("7/20", "-3", "RedArrow"));
  // 7 + 13 = 20 fills the store, and a full store shows no arrow although the gain rose from -3 to
  // 13.
  EXPECT_THAT(after(13), ElementsAre("20/20", "+13", ""));
  Hub::GameScript->unlimitedStorageCheat = true;
  // With the cheat the stock passes the room of 20, as 20 + 13 = 33, and the plate drops the room
  // from its text.
  EXPECT_THAT(after(13), ElementsAre("33", "+13", ""));
}

TEST_F(GoodsStoreTest, TheListIsReplacedOrClosedWholeEvenWhileItIsLaidOut) {
  InventoryMenu_script& menu = *Hub::InventoryMenuScript;
  menu.ShowAdvancedList();
  // Three frames are too few for the layout to finish, so the next list arrives in the middle of
  // it.
  game->Frames(3);
  menu.ShowFoodList();
  game->Wait(1);
  EXPECT_EQ(Listed(), menu.FoodList);

  menu.ShowList({"Wood"});
  // Revert must bring back the last category, which is food, and not the single plate shown in
  // between.
  menu.Status = "Custom";
  menu.Revert();
  game->Wait(1);
  EXPECT_EQ(Listed(), menu.FoodList);

  menu.ShowConstructionList();
  // The same list asked for twice closes, even with no frame between the two calls.
  menu.ShowConstructionList();
  game->Wait(1);
  EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(GoodsStoreTest, AnInfoPlateMarksAFullStoreAndGoesAfterItsTime) {
  const auto plate = Instantiate(Hub::InventoryMenuScript->InfoPlateAPrefab).Get<InfoPlateA_script>();
  Turn({{"Wood", 2}});
  Turn({{"Wood", 2}});
  // With no room left the plate shows "MAX" instead of the gain of 2, and the grey line instead of
  // a trend.
  SetRoom("Wood", 0);
  plate->Init();
  plate->Set("Wood");
  EXPECT_EQ(plate->PerMinuteText->text, "MAX");
  EXPECT_EQ(Sign(*plate->UpDownIndicator), "GreyLine");

  plate->BlinkBrackets();
  plate->ShowAfterSeconds(1);
  plate->CloseAfterSeconds(2);
  // The two delays add up to 1 + 2 = 3 seconds: the plate is still there after 2.9 and gone after
  // 3.3.
  game->Wait(2.9f);
  EXPECT_TRUE(plate);
  game->Wait(0.4f);
  EXPECT_FALSE(plate);
}

}  // namespace
}  // namespace hearthmere
