// The hub's look-ups against the sprites and templates that the game loads.
#include "scripts/Game_script.h"
#include "tests/support/GameTest.h"

namespace hearthmere {
namespace {

using LookUpsTest = GameTest;
using Hub = Global_script;

// An asset's name is cut down to its English part, since the look-ups and the records use the
// English names.
std::string English(const std::string& name) { return Game_script::LanguageCutout(name, "EN"); }

/// The places of an atlas that none of the names finds, or that two of them find.
template <class Asset>
List<int> UnclaimedPlaces(const List<const Asset*>& atlas, const List<std::string_view>& names,
                          int (*find)(std::string_view)) {
  List<int> claims(atlas.Count());
  for (const std::string_view name : names) {
    const int place = find(name);
    // A name that finds no place is passed over here. It shows up only through the place that it
    // leaves unclaimed.
    if (place >= 0 && place < atlas.Count()) ++claims[place];
  }
  List<int> unclaimed;
  for (int place = 0; place < claims.Count(); ++place) {
    // Both faults are caught at once: claims of 1, 0 and 2 give the places 1 and 2, the first
    // because no name finds it, the second because two do.
    if (claims[place] != 1) unclaimed.push_back(place);
  }
  return unclaimed;
}

template <class Asset>
List<std::string> Unreachable(const List<const Asset*>& assets, int (*find)(std::string_view)) {
  List<std::string> unreachable;
  for (int i = 0; i < assets.Count(); ++i) {
    // An asset counts as reachable if its own English name leads back to its own index. When a
    // look-up stops at an earlier asset whose name begins the same way, the later one is listed.
    if (find(English(assets[i]->name)) != i) unreachable.push_back(assets[i]->name);
  }
  return unreachable;
}

TEST_F(LookUpsTest, EveryEntryOfAFolderIsTheFirstToBeginWithItsName) {
  Launch();
  EXPECT_THAT(Unreachable(Hub::IconsResources, Hub::FindIconInt), testing::IsEmpty());
  EXPECT_THAT(Unreachable(Hub::UIIcons, Hub::FindUIIconInt), testing::IsEmpty());
  EXPECT_THAT(Unreachable(Hub::BuildingChilds, Hub::FindBuildingChildInt), testing::IsEmpty());
  EXPECT_THAT(Unreachable(Hub::Tools, Hub::FindToolInt), testing::IsEmpty());
  EXPECT_EQ(Hub::FindIconInt("Dragon"), 0);
}

TEST_F(LookUpsTest, TheAtlasesStandInTheOrderOfTheirNameLists) {
  Launch();
  ASSERT_EQ(Hub::GroundTextures.Count(), 31);
  // Each place of the buildings' and the villagers' atlases belongs to one record, or to a part.
  List<std::string_view> buildings{"MillLowerPart", "MillWings", "Boat"}, workers{"Fisherman Back"};
  // A record with a negative workerSprite has no place in the villagers' atlas, so its worker is
  // not expected to claim one. The parts named above are added by hand because they have no record
  // of their own.
  for (const building::Record& record : building::kRecords) {
    buildings.push_back(record.name);
    if (record.workerSprite >= 0) workers.push_back(record.worker);
  }
  EXPECT_THAT(UnclaimedPlaces(Hub::BuildingSprites, buildings, Hub::FindBuildingSpriteInt),
              testing::IsEmpty());
  // The two checks look from both sides: first that each sprite has exactly one name from the
  // records, then that its own name finds it.
  EXPECT_THAT(UnclaimedPlaces(Hub::WorkerSprites, workers, Hub::FindSpriteInt), testing::IsEmpty());
  EXPECT_THAT(Unreachable(Hub::WorkerSprites, Hub::FindSpriteInt), testing::IsEmpty());

  // The grounds and buildings whose sprites are called by the names of the lists.
  for (const char* ground : {"Meadow", "Forest", "Mountain", "Road (Straight)", "Road (Bend)",
                             "Road (T-Junction)", "Road (Junction)", "Building Lot", "Well", "Pond", "Cliffs",
                             "Grazed Meadow", "Field", "Mine", "Water"}) {
    // The look-up goes by the list and the comparison by the picture's own name, so a list that
    // has slipped by one place against the atlas fails here.
    EXPECT_EQ(English(Hub::GroundTextures[Hub::FindGroundTextureInt(ground)]->name), ground);
  }
  for (const char* building :
       {"Woodcutter", "Stonemason", "Sawmill",  "Potato Farm",   "Wheat Farm",  "Chicken Farm",
        "Weaver",     "Mill",       "Bakery",   "Confectionery", "Jam Kitchen", "Fisherman",
        "Gatherer",   "Prospector", "Jeweller", "Storehouse",    "Church",      "Castle",
        "Well",       "Boat",       "Mine"}) {
    EXPECT_EQ(English(Hub::BuildingTypeToLanguageString(building)), building);
  }
}

TEST_F(LookUpsTest, EveryBuildingsRecordMeetsTheGoodsAndThePicturesThatTheGameLoads) {
  Launch();
  for (const building::Record& record : building::kRecords) {
    SCOPED_TRACE(record.name);
    EXPECT_TRUE(building::Sound(record));
    // The silo's picture calls it by its other name.
    if (record.name != building::kWheatSilo) {
      EXPECT_EQ(English(Hub::BuildingTypeToLanguageString(std::string(record.name))), record.name);
    }
    // The look-up gives an index for the name, and the template found there may carry a longer
    // name, so only its beginning is compared.
    EXPECT_TRUE(Hub::BuildingChilds[Hub::FindBuildingChildInt(record.name)]->name.starts_with(record.name));
    if (!record.worker.empty()) {
      // The castle is the one record that names a worker for whom there is no sprite. For the
      // others with a worker the look-up must not be negative.
      EXPECT_EQ(Hub::FindSpriteInt(record.worker) < 0, record.name == "Castle");
    }
    if (!record.siteGround.empty()) {
      EXPECT_GE(Hub::FindGroundTextureInt(record.siteGround), 0);
    }
    if (!record.restingTool.empty()) {
      EXPECT_TRUE(Hub::GetToolSprite(record.restingTool));
    }
  }
}

}  // namespace
}  // namespace hearthmere
