// The driver's layout check: what covers a button, a card or a tile of a board in view.
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "tests/support/GameTest.h"
#include "tests/support/Situations.h"
#include "tools/drive/Player.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::Contains;
using testing::IsEmpty;

class LayoutCheckTest : public GameTest {
 protected:
  void ExpectClear(const std::string& screen) {
    EXPECT_THAT(game->Cramped(), IsEmpty()) << screen << " of " << Hub::MenuScript->OpenMenuString;
  }
};

TEST_F(LayoutCheckTest, FindsAButtonOverACardAndAPlateOverATile) {
  Launch();
  EnterLevel(1);
  ASSERT_THAT(game->Covered(), IsEmpty());
  Object& chest = Hub::TreasuryScript->Self();
  const Vec3 home = chest.Position();
  chest.SetXY(Hub::CardHolderScript->AllCards[0]->Self().XY());
  game->Frames(1);
  EXPECT_THAT(game->Covered(), Contains(testing::StartsWith("TreasuryButton covers Card")));

  chest.SetPosition(home);
  Object& tray = Require("Tray");
  tray.SetXY(Hub::Tiles[Hub::GetTileInt(3, 3)]->Self().XY());
  game->Frames(1);
  EXPECT_THAT(game->Covered(), Contains(testing::StartsWith("Tray covers tile")));
}

TEST_F(LayoutCheckTest, ALevelFromItsStartToItsScreenshotCoversNothingOnAnyScreen) {
  for (const auto& [width, height] :
       {std::pair{540, 960}, {720, 1280}, {768, 1024}, {1080, 2400}, {1536, 2048}}) {
    for (const bool landscape : {false, true}) {
      SCOPED_TRACE(fmt::format("{}x{}, landscape {}", width, height, landscape));
      const Profile profile{.landscape = landscape, .language = "DE", .width = width, .height = height};
      Launch(profile);
      ExpectClear("the main menu");
      TapAll(*game, {"Campaign_Button", "Level001"});
      game->WaitUntil("the invitation to start", [] { return Hub::MessageToPlayerSystem->messageOn; });
      // The map makes room for the targets that have come in.
      game->Wait(2);
      ExpectClear("the level's introduction");

      Launch(profile);
      EnterLevel(1);
      ExpectClear("the level's first move");
      Hub::MessageToPlayerSystem->ShowMessageForSeconds(
          "Not enough wood to buy this card._Nicht genug Holz, um diese Karte zu kaufen.", 3);
      game->Frames(2);
      ExpectClear("a warning");
      Hub::MessageToPlayerSystem->ShowMessageForSeconds(
          "Warning! You consume more wood than you earn!_Achtung! Du verbrauchst mehr Holz, als du "
          "einnimmst!",
          3);
      game->Frames(2);
      ExpectClear("a long warning");
      game->Tap("TreasuryButton");
      game->Wait(1);
      // The chest's first visit explains it on a scroll, which the player closes.
      if (game->CanTap("09 Close_Button")) game->Tap("09 Close_Button");
      Hub::MessageToPlayerSystem->ShowMessageForSeconds(
          "Not enough wood to buy this card._Nicht genug Holz, um diese Karte zu kaufen.", 3);
      game->Frames(2);
      ExpectClear("a warning over the chest");
      game->Key("Escape");
      game->Wait(1);

      FillAllButOneTile();
      PlayAimlessly(*game, 1);
      ASSERT_EQ(Hub::MenuScript->OpenMenuString, "GameFinishedMenu");
      // The map glides up, clear of the buttons that have just come.
      game->Wait(2);
      ExpectClear("the finished map");
      game->Tap("ScreenshotView_Button");
      game->Wait(1);
      ExpectClear("the screenshot view with its message");
      game->Wait(4);
      ExpectClear("the screenshot view");
    }
  }
}

TEST_F(LayoutCheckTest, TheSandboxPickersButtonsLeaveEveryMapsTilesInSight) {
  for (const auto& [width, height] :
       {std::pair{540, 960}, {720, 1280}, {768, 1024}, {1080, 2400}, {1536, 2048}}) {
    for (const bool landscape : {false, true}) {
      SCOPED_TRACE(fmt::format("{}x{}, landscape {}", width, height, landscape));
      Launch({.landscape = landscape, .width = width, .height = height});
      Hub::MapCreator->CurrentLevel = 0;
      Hub::MenuScript->sandboxWarningshown = true;
      game->Tap("CreateMap_Button");
      WaitForMenu(*game, "CreateMapMenu1");
      game->Wait(1);
      for (int map = 0;; ++map) {
        ExpectClear(fmt::format("map {}", map + 1));
        if (const char* shots = std::getenv("HEARTHMERE_SHOTS")) {
          game->Shot(
              fmt::format("{}/pick_{}x{}_{}_{}.png", shots, width, height, landscape ? "l" : "p", map + 1));
        }
        if (map + 1 == Hub::MapCreator->AllLevels.Count()) break;
        game->Tap("NextMenu_Button");
        game->WaitUntil("the next map", [] { return Hub::MapCreator->switchCompleted; });
        game->Frames(3);
      }
    }
  }
}

}  // namespace
}  // namespace hearthmere
