// What a whole turn of a working village brings in and spends, against the icons that rise for it.
#include "scripts/Economy/IconReleaser_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Inventory/InventoryIcon_script.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "tests/support/VillageTest.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using Goods = std::map<std::string, int>;

class TurnYieldsTest : public VillageTest {
 protected:
  TurnYieldsTest() { Found(); }

  /// Each good's stock but faith, which rises as no icon, and coins, which the score brings.
  static Goods Stock() {
    Goods stock;
    for (const good::Record& record : good::kRecords) {
      const std::string name(record.name);
      if (name != good::kFaith && name != good::kCoin) stock[name] = Books().GetInventoryCount(name);
    }
    return stock;
  }
  static InventoryAndStatistics_script& Books() { return *Hub::InventoryAndStatistics; }

  /// What one turn did to the stock, and what rose for it.
  struct Turn {
    Goods moved, risen;
    /// The goods of which some icon rose as a gain.
    std::set<std::string> gained;
  };

  Turn PlayTurn() {
    Turn turn;
    const Goods before = Stock();
    // As laying a card does.
    Hub::IconReleaser->NextTurnInit();
    Hub::GameScript->NextTurn();
    for (int frame = 0, seen = 0; frame < 300; ++frame, game->Frames(1)) {
      const IconReleaser_script& releaser = *Hub::IconReleaser;
      for (; seen < releaser.FreeIcons.Count(); ++seen) {
        const Ref<Object>& made = releaser.FreeIcons[seen];
        if (!made) ADD_FAILURE() << "an icon went before it was seen";
        if (!made) continue;
        const auto icon = made->Child(0).Get<InventoryIcon_script>();
        const int value = std::stoi(icon->CountText->text);
        turn.risen[icon->MyIconString] += value;
        if (value > 0) turn.gained.insert(icon->MyIconString);
      }
    }
    std::erase_if(turn.risen, [](const auto& icon) { return icon.second == 0; });
    for (const auto& [good, count] : Stock()) {
      if (count != before.at(good)) turn.moved[good] = count - before.at(good);
    }
    return turn;
  }
};

// Buildings, fields, flocks and boats alike: whatever a turn moves rises on its tile with that amount.
TEST_F(TurnYieldsTest, EveryGoodThatATurnMovesRisesAsItsIcon) {
  LayVillage();
  for (const char* good : {good::kJam, good::kFish, good::kPotato}) Books().AddToInventory(good, 20, false);
  Hub::RegencyMenu->PairingListBuilding = {ground::kBoat, building::kWheatFarm, building::kWoodcutter};
  Hub::RegencyMenu->PairingListGood = {good::kJam, good::kFish, good::kPotato};
  for (const auto& tile : Hub::Tiles) {
    if (const auto& grass = tile->TilePlusScript; grass && grass->TilePlusStatus == ground::kMeadow)
      grass->RegrowthInt = grass->GrassGrowthLength;
  }
  game->Frames(2);

  std::set<std::string> gained;
  for (int count = 1; count <= 8; ++count) {
    SCOPED_TRACE(fmt::format("turn {}", count));
    const Turn turn = PlayTurn();
    EXPECT_EQ(turn.moved, turn.risen);
    gained.insert(turn.gained.begin(), turn.gained.end());
  }
  // The fields' wheat, the flock's wool and the boat's lobsters among them.
  for (const char* good : {good::kWheat, good::kWool, good::kLobster, good::kWood, good::kPlanks}) {
    EXPECT_TRUE(gained.contains(good)) << good;
  }
}

}  // namespace
}  // namespace hearthmere
