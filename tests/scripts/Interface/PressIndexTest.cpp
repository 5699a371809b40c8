// Every button that a player can reach is answered by the index of some owner of presses.
#include "scripts/Interface/PressIndex.h"

#include <set>

#include "platform/scene/Engine.h"
#include "scripts/Board/GameMarkerTile_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/InfoPanel_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Button_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "tests/support/BoardTest.h"

namespace hearthmere {
namespace {

/// Presses that the rules leave without effect.
const std::set<std::string, std::less<>> kSilent = {
    // A building that the stock cannot pay for is shown in the carousel, but not sold.
    "Cost not Ok",
    // An empty place in the row of buttons at the foot of the screen, which stands out of sight.
    "Blank",
    // The screen-wide button at the start of a level gives the start the press it waits for: any press
    // at all, so nobody needs its name.
    "TapToStart_Button",
};

class PressIndexTest : public BoardTest {
 protected:
  /// Notes the names under which the buttons of the whole scene, shown or not, publish their presses.
  void Walk(std::string_view situation) {
    std::set<Object*> roots;
    for (const Ref<Collider>& collider : game->engine().scene.colliders) {
      Object* root = &collider->Self();
      while (root->Parent()) root = &*root->Parent();
      roots.insert(root);
    }
    for (Object* root : roots) WalkFrom(*root, situation);
  }

  void WalkFrom(Object& object, std::string_view situation) {
    const Ref<GameMarkerTile_script> markerButton = object.Get<GameMarkerTile_script>();
    // The marker's buttons take a name when they are set, and a press only while their box is on.
    const bool button =
        object.Get<Button_script>() || (markerButton && markerButton->isSet && object.Box().enabled);
    if (button) {
      seen_.insert(object.Name());
      if (!kSilent.contains(object.Name()) && !PressIndex::Anyone(object.Name()))
        ADD_FAILURE() << "nobody answers \"" << object.Name() << "\" " << situation;
    }
    for (Object* child : object.Children()) WalkFrom(*child, situation);
  }

  /// Every building on offer, at a stock that pays for all of them.
  List<std::string> OfferEverything() {
    const List<std::string>& offered = Game_script::LoadedInfo().UnlockedBuildings;
    for (const std::string& building : offered) {
      for (const Cost& cost : InfoPanel_script::CostsOf(building)) SetStock(cost.good, 100);
    }
    return offered;
  }

  std::set<std::string, std::less<>> seen_;
};

TEST_F(PressIndexTest, EveryButtonOfTheSceneIsAnsweredInEitherOrientation) {
  for (const bool landscape : {false, true}) {
    SCOPED_TRACE(landscape ? "landscape" : "portrait");
    seen_.clear();
    Launch({.landscape = landscape});
    Walk("in the main menu");

    StartOnBareBoard({.landscape = landscape});
    Walk("in a game");
    Lay(3, 4, ground::kRoadJunction);
    Lay(2, 3, ground::kForest);
    Lay(4, 4, ground::kBuildingLot, 1).SetBuilding(building::kWoodcutter);
    game->Wait(2);
    game->TapTile(4, 4);
    game->Wait(1);
    Walk("on a marked building");
    game->Tap("Deselector");

    Snap(Hold(0, ground::kRoadBend), 4, 3);
    game->Wait(1);
    Walk("beside a snapped road");
    game->Tap("Deselector");

    const List<std::string> offered = OfferEverything();
    Snap(Hold(1, ground::kBuildingLot, 3), 2, 4);
    game->Wait(1);
    Walk("on a snapped lot");
    game->Tap("BuildMenu");
    game->Wait(1);
    for (int page = 0; page < offered.Count(); ++page) {
      Walk("in the carousel");
      game->Tap("NextBuilding");
      game->Wait(1);
    }

    for (const char* expected : {"Campaign_Button", "Level001", "Disable", "MagnifyingGlass", "RotateLeft",
                                 "RotateRight", "BuildMenu", "NextBuilding", "PreviousBuilding"}) {
      EXPECT_TRUE(seen_.contains(expected)) << expected << " was not reached";
    }
    for (const std::string& building : offered)
      EXPECT_TRUE(seen_.contains("Build" + building)) << building << " was not offered";
  }
}

TEST(PressIndex, RunsTheHandlerOfANameOrOfAFamilyWhoseRestItAccepts) {
  List<std::string> ran;
  {
    const PressIndex index({{"Knock_Button", [&] { ran.push_back("knock"); }}},
                           {{"Knock", [&](const std::string& rest) { ran.push_back(rest); },
                             [](std::string_view rest) { return rest != "Menu"; }}});
    EXPECT_TRUE(index.Run("Knock_Button"));
    EXPECT_TRUE(index.Run("KnockTwice"));
    for (const char* other : {"KnockMenu", "Knock", "Knoc", ""}) EXPECT_FALSE(index.Run(other)) << other;
    EXPECT_TRUE(PressIndex::Anyone("KnockTwice"));
  }
  EXPECT_THAT(ran, testing::ElementsAre("knock", "Twice"));
  EXPECT_FALSE(PressIndex::Anyone("KnockTwice")) << "an index that is gone answers nothing";
}

TEST(PressIndex, ANameHandledTwiceIsAFault) {
  const auto twice = [] { PressIndex({{"Back_Button", [] {}}, {"Back_Button", [] {}}}); };
  EXPECT_THROW(twice(), std::logic_error);
}

}  // namespace
}  // namespace hearthmere
