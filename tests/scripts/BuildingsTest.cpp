// The records of the buildings, as the compiler and the game check them.
#include "scripts/Buildings.h"

#include <gtest/gtest.h>

namespace hearthmere {
namespace {

using building::Record;

// The turn reads where a building works and how sure it is from its record alone, so a record that
// leaves either out would build a house that never yields, or one that yields every turn.
TEST(BuildingsTest, ARecordSaysWhereAndHowSureAGatheringBuildingWorks) {
  // A record that is judged beside the table's, under a name that no building of the table may have.
  static constexpr char kUntabled[] = "(a record under test)";
  ASSERT_EQ(building::Find(kUntabled), nullptr);
  using enum building::Work;
  using building::Luck, building::Worked;
  const struct {
    const char* what;
    Record record;
    bool sound;
  } cases[]{
      {"one with forests",
       {.name = kUntabled, .work = kCardinal, .worked = Worked::kForests, .sprite = 90},
       true},
      {"one that works only its own tile",
       {.name = kUntabled, .work = kCardinal, .ownTile = true, .sprite = 90},
       true},
      {"a farm without its farmland", {.name = kUntabled, .work = kFarm, .sprite = 90}, false},
      {"a gatherer with nowhere to work", {.name = kUntabled, .work = kCardinal, .sprite = 90}, false},
      {"one in no turns",
       {.name = kUntabled, .work = kCardinal, .ownTile = true, .luck = Luck::kOneIn, .sprite = 90},
       false},
      {"a count for a sure find",
       {.name = kUntabled, .work = kCardinal, .ownTile = true, .oneIn = 3, .sprite = 90},
       false},
      {"a workshop", {.name = kUntabled, .work = kInBuilding, .sprite = 90}, true},
  };
  for (const auto& [what, record, sound] : cases) EXPECT_EQ(building::Sound(record), sound) << what;
}

}  // namespace
}  // namespace hearthmere
