// The order, timing and chimes in which a turn's icons rise.
#include "scripts/Economy/Building_script.h"
#include "scripts/Economy/IconReleaser_script.h"
#include "scripts/Inventory/InventoryIcon_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "tests/support/EconomyTest.h"

namespace hearthmere {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fills the release queues directly or through a building, and reads back what rises as one text
// per frame.
class IconReleaserTest : public EconomyTest {
 protected:
  void SetUp() override { Begin(); }

  static IconReleaser_script& Releaser() { return *Hub::IconReleaser; }
  // The column picks a tile in row 1. The tile matters, because icons of one good on one tile
  // merge.
  static void Queue(const char* good, int value, const char* list, int column = 1) {
    Releaser().QueueIcon(good, value, Hub::GetTileInt(column, 1), list);
  }

  /// Runs a release to its end; each entry is what rose in one frame.
  List<std::string> Release() {
    List<std::string> beats;
    Releaser().DoReleaseIcons();
    // The counter carries over from frame to frame, so an entry holds only the icons that are new
    // in that frame.
    for (int seen = 0; Releaser().IsRunning("ReleaseCoroutine"); game->Frames(1)) {
      std::string beat;
      for (; seen < Releaser().FreeIcons.Count(); ++seen) {
        const auto icon = Releaser().FreeIcons[seen]->Child(0).Get<InventoryIcon_script>();
        beat += (beat.empty() ? "" : ", ") + icon->MyIconString + " " + icon->CountText->text;
      }
      if (!beat.empty()) beats.push_back(beat);
    }
    // Empties the list of risen icons, so that the next release counts from zero again.
    Releaser().NextTurnInit();
    return beats;
  }
};

TEST_F(IconReleaserTest, InputsRiseBeforeWhatIsMadeOfThem) {
  const Ref<Building_script> confectionery = Build(2, 2, "Confectionery").BuildingScript;
  SetStock({{"Flour", 9}, {"Egg", 9}, {"Apple", 9}, {"Potato", 1}});
  confectionery->ProduceInBuilding(1);
  EXPECT_THAT(Release(), ElementsAre("Flour -1", "Egg -1", "Apple -1", "Apple Pie +1"));

  Pair("Confectionery", "Potato");
  confectionery->ProduceInBuilding(1);
  // The meal rises before the ingredients, and the five batches it allows show as one icon for
  // each good.
  EXPECT_THAT(Release(), ElementsAre("Potato -1", "Flour -5", "Egg -5", "Apple -5", "Apple Pie +5"));
}

TEST_F(IconReleaserTest, PaymentsComeFirstAndAChurchsFaithWithTheGains) {
  Queue("Wood", 1, "BasicProductionDirect");
  Queue("Faith", 30, "BuildingPaymentC");
  Queue("Gold", -10, "BuildingPaymentB");
  Queue("Stone", -20, "BuildingPaymentA");
  Queue("Planks", -10, "CardPayment");
  // An icon for a list that does not exist is dropped without disturbing the others, so no fish
  // appears below.
  Queue("Fish", 1, "NoSuchList");
  // The order comes from the lists and not from the queueing: card payment, payments A and B, then
  // payment C together with the production.
  EXPECT_THAT(Release(), ElementsAre("Planks -10", "Stone -20", "Gold -10", "Wood +1, Faith +30"));
  EXPECT_THAT(Releaser().PrevSound, testing::AnyOf("A-09", "A-10", "A-11"));
}

TEST_F(IconReleaserTest, ATilesYieldsMergeAndTwoGoodsOnItRiseInTurn) {
  Queue("Wildberrys", 1, "ForagingDirect");
  Queue("Wildberrys", 1, "ForagingDirect", 2);
  Queue("Wood", 1, "BasicProductionDirect");
  // Wood and berries share the first tile, so its berries wait for the second beat, while those of
  // the other tile rise along with the wood.
  EXPECT_THAT(Release(), ElementsAre("Wood +1, Wildberrys +1", "Wildberrys +1"));

  for (const int woodcutters : {3, 4}) {
    for (int i = 0; i < woodcutters; ++i) Queue("Wood", 4, "BasicProductionAfterConsumption");
    Queue("Wildberrys", 1, "ForagingDirect");
    // Icons of one good on one tile add up: three times 4 rise as 12, four times 4 as 16. Only the
    // 16 earns the achievement.
    EXPECT_THAT(Release(), ElementsAre("Wildberrys +1", fmt::format("Wood +{}", 4 * woodcutters)));
    EXPECT_EQ(Earned("WoodSingle"), woodcutters == 4);
  }
}

TEST_F(IconReleaserTest, EachStageIsSignalledForOneFrame) {
  Queue("Wheat", 1, "HarvestDirect");
  Queue("Fish", 2, "ForagingAfterConsumption");
  Releaser().DoReleaseIcons();
  List<std::string> signals;
  for (int frame = 0; frame < 90; ++frame, game->Frames(1)) {
    // Read once a frame, so a signal that stood for two frames would be listed twice.
    if (!Releaser().PublicQueue.empty()) signals.push_back(Releaser().PublicQueue);
  }
  // Stages without icons are signalled as well: nothing was queued for the second and the third.
  EXPECT_THAT(signals, ElementsAre("HarvestDirect", "ForagingDirect", "HarvestAfterConsumption",
                                   "ForagingAfterConsumption"));
}

TEST_F(IconReleaserTest, EvenIdleTurnsChimeAndNeverTwiceAlike) {
  for (int turn = 0; turn < 30; ++turn) {
    const std::string last = Releaser().PrevSound;
    // Nothing is queued, yet the release still picks a sound, which must differ from the one
    // before.
    EXPECT_THAT(Release(), IsEmpty());
    EXPECT_NE(Releaser().PrevSound, last);
  }
}

TEST_F(IconReleaserTest, TheNextCardCutsAReleaseShort) {
  Queue("Wood", -1, "ProcessingInADirect");
  Queue("Planks", 1, "ProcessingOutADirect");
  Releaser().DoReleaseIcons();
  game->Frames(5);
  // The reference turns false once the object is destroyed, which shows that the risen icon is
  // removed and not merely dropped from the list.
  const Ref<Object> wood = Releaser().FreeIcons.front();
  Releaser().NextTurnInit();
  game->Wait(1);
  EXPECT_FALSE(wood);
  // Still empty after a second, so the planks that were waiting do not rise late.
  EXPECT_THAT(Releaser().FreeIcons, IsEmpty());
}

}  // namespace
}  // namespace hearthmere
