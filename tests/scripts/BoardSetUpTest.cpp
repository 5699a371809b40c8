// Where the castle and the bonus tiles of a new board come to lie.
#include "scripts/Board/Board_script.h"
#include "scripts/Game_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/_NPC/GlobalNavigationController_script.h"
#include "tests/support/GameTest.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::AnyOf;
using testing::Each;

// Sets up boards through a real level of the campaign, so that size and bonus cards take the same
// way as in play.
class BoardSetUpTest : public GameTest {
 protected:
  // The order matters: Launch provides the campaign, the level's record is changed next, and
  // EnterLevel then builds the board from it.
  void LayOut(Profile profile, int columns, int rows, List<std::string> bonuses) {
    Launch(profile);
    LevelInfo_script& info = *Hub::CampaignScript->GetLevelByIdentifiyer(1)->LevelInfo;
    info.SizeX = columns;
    info.SizeY = rows;
    info.BonusCards = std::move(bonuses);
    EnterLevel(1);
  }

  static Tile_script& Castle() { return *Hub::Tiles[Hub::GlobalNavigationController->CastleTileIntList[0]]; }

  // Keyed by bonus name, so two tiles with the same bonus would count once.
  static std::map<std::string, Ref<Tile_script>> BonusTiles() {
    std::map<std::string, Ref<Tile_script>> tiles;
    for (const auto& tile : Hub::Tiles) {
      if (!tile->BonusString.empty()) tiles[tile->BonusString] = tile;
    }
    return tiles;
  }

  static List<std::string> Sides(const Tile_script& tile) {
    return {tile.BorderNothString, tile.BorderEastString, tile.BorderSouthString, tile.BorderWestString};
  }
};

TEST_F(BoardSetUpTest, TheCastleStandsInTheMiddleWithItsGateTowardThePlayer) {
  for (bool landscape : {false, true}) {
    LayOut({.landscape = landscape}, 6, 7, {});
    // Played columns run from 1 to 6 and rows from 1 to 7. The middle row is 4, but an even number
    // of columns has two middles, 3 and 4.
    EXPECT_THAT(Castle().MyInt, AnyOf(Hub::GetTileInt(3, 4), Hub::GetTileInt(4, 4)));
    // The player's side is south in portrait and east in landscape.
    EXPECT_EQ(landscape ? Castle().BorderEastString : Castle().BorderSouthString, edge::kRoad);
    // Of the 41 tiles beside the castle's own, only four count as free, so being empty is not
    // enough.
    EXPECT_EQ(Hub::BoardScript->FreeTiles(), 4);
  }
}

TEST_F(BoardSetUpTest, BonusTilesKeepTheirDistanceAndTakeTheirPlaces) {
  for (unsigned seed : {1, 2, 3}) {
    LayOut({.seed = seed}, 13, 17, {"ClPond", "Cliffs", "Blank", "Grain Silo", "AppleOrchard", "NCWell"});
    auto bonus = BonusTiles();
    // Six cards give five bonus tiles, because Blank only takes up room during placing. The tiles
    // bear the card's name without its prefix: ClPond becomes Pond and NCWell becomes Well.
    ASSERT_EQ(bonus.size(), 5u);
    EXPECT_EQ(Hub::BoardScript->TurnsLeft(), 13 * 17 - 6) << "the spacer's tile is given back";

    const auto toEdge = [&](const char* name) {
      return Hub::BoardScript->DistanceFromTileToEndOfMap(bonus[name]->MyInt);
    };
    const auto toCastle = [&](const char* name) {
      return Hub::BoardScript->DistanceFromTileToCastle(bonus[name]->MyInt);
    };
    EXPECT_GT(std::min(toEdge("Cliffs"), toEdge("Pond")), 1);
    EXPECT_LE(toCastle("Well"), std::min(toCastle("Grain Silo"), toCastle("AppleOrchard")));
    for (const auto& [name, tile] : bonus) {
      for (const auto& other : Hub::Tiles) {
        // The castle is a set tile too, so the distance below is also kept from it.
        if (other == tile || other->Content != state::kSet) continue;
        const Vec2 apart = glm::abs(tile->Self().XY() - other->Self().XY());
        // Tiles are one unit apart, so the larger offset must be at least 3, which leaves two
        // tiles between.
        EXPECT_GT(std::max(apart.x, apart.y), 2.5f) << name;
      }
    }

    EXPECT_THAT(Sides(*bonus["Cliffs"]), Each(edge::kGreen)) << "a road must not end in the cliffs";
    EXPECT_THAT(Sides(*bonus["Well"]), Each(edge::kRoadBonus));
    EXPECT_THAT(Sides(*bonus["Grain Silo"]), testing::Contains(edge::kRoadBonus).Times(1));
    EXPECT_EQ(bonus["Grain Silo"]->BuildingString, building::kWheatSilo);
    EXPECT_EQ(bonus["AppleOrchard"]->GroundString, ground::kAppleOrchard);
    EXPECT_EQ(Hub::GameScript->BuildingCount(building::kWell), 0) << "it works once it is reached";
  }
}

TEST_F(BoardSetUpTest, AMapTooSmallForItsBonusTilesIsPlayedWithThoseThatFit) {
  LayOut({}, 3, 9, {"ClPond", "Shepherd", "Cliffs", "NCWell"});
  // A bonus tile that finds no place is logged and left out, and the level starts all the same.
  EXPECT_TRUE(game->Logged("passt nicht."));
  EXPECT_EQ(BonusTiles().size(), 2u);
  // The castle and the two placed tiles are taken off the 27.
  EXPECT_EQ(Hub::BoardScript->TurnsLeft(), 3 * 9 - 3);
}

}  // namespace
}  // namespace hearthmere
