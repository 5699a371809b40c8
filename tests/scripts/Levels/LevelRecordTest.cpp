// The level records: how a wrong one is reported, and that ours can be laid out and told apart.
#include <fstream>
#include <set>

#include "platform/content/YamlFile.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "tests/support/GameTest.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using testing::ElementsAre;

// Complaint tries one altered record at a time, outside any level being played, and EveryLevel
// collects the levels that the game really offers.
class LevelRecordTest : public GameTest {
 protected:
  /// What loading says of a sound record with these fields laid over it; "" if it is accepted.
  std::string Complaint(const std::string& changes) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before it is read back below.
    std::ofstream(Folder() / "level.yaml") << changes;
    // A copy, so that the changes of one case do not reach the next.
    Template level = *Resources::LoadTemplate("Levels/Blank");
    // Relies on the level's record being the last component of the template.
    std::vector<Node>& fields = level.components.back().fields.items;
    const Node changed = ReadYamlFile(Folder() / "level.yaml", "level.yaml");
    for (const Node& field : changed.items) {
      // The old field goes before the new one is added, or the record would hold the key twice.
      // The new node brings its own line in level.yaml along, which is the line that the complaint
      // must name.
      std::erase_if(fields, [&](const Node& old) { return old.key == field.key; });
      fields.push_back(field);
    }
    try {
      Instantiate(&level);
      return "";
    } catch (const ContentError& error) {
      // Only an error of the content becomes text; any other exception still fails the test.
      return error.what();
    }
  }

  // The map creator's levels come first, then the slots of the campaign that hold a level. Blank
  // slots are left out because they have nothing to lay out.
  static List<Ref<Level_script>> EveryLevel() {
    List<Ref<Level_script>> levels = Hub::MapCreator->AllLevels;
    for (const auto& slot : Hub::GameScript->LevelList) {
      if (!slot->IsBlank()) levels.push_back(slot);
    }
    return levels;
  }
};

TEST_F(LevelRecordTest, AWrongRecordIsReportedWithItsFileAndLine) {
  Launch();
  // The control case: valid changes must be accepted, or the complaints below might come from the
  // helper itself.
  EXPECT_EQ(Complaint("SizeY: 11\nSizeX: 7\nBonusCards: [Cliffs, Blank, NCWell]\nMessages: [Basics]"), "");

  const std::pair<const char*, const char*> kCases[] = {
      {"LevelBackground: Desert", ":1: LevelBackground cannot hold \"Desert\""},
      {"SizeX: 5\nSizeZ: 7", ":2: LevelInfo_script has no field \"SizeZ\""},
      {"TargetType: Gain\nTargetItem: Woo", ":2: TargetItem cannot hold \"Woo\""},
      {"TargetItem: Wood", ":1: TargetItem must be \"Coin\""},
      {"StarTarget: [1, 2, 3]", ":1: StarTarget must be four"},
      {"StarTarget: [1, 3, 2, 4]", ":1: StarTarget must be four"},
      {"DeckAdditions: [Forest, Forest, Forest]", ":1: DeckAdditions must begin"},
      {"DeckAdditions: [Forest, Forest, Forest, RemoveWater]", ":1: DeckAdditions cannot hold"},
      {"DeckAdditions: [Well, Well, Well, Well, RemoveWater, RemoveForest, RemoveMeadow, RemoveMountain]",
       ":1: DeckAdditions must leave"},
      {"SpecialCondition: NoWater", ":1: SpecialCondition needs"},
      {"BonusCards: [Pond]", ":1: BonusCards has room for 0"},
      {"SizeY: 21\nBonusCards: [Pond, Cliffs]", ":2: BonusCards must list"},
      {"SizeY: 21\nBonusCards: [NCPuddle]", ":2: BonusCards cannot hold"},
      {"StartingResources: [Wood]", ":1: StartingResources must be pairs"},
      {"StartingResources: [Wood, 1O]", ":1: StartingResources cannot hold \"1O\""},
      {"UnlockedBuildings: [Castle]", ":1: UnlockedBuildings cannot hold"},
      {"UnlockedShopCards: [Mine, Mine]", ":1: UnlockedShopCards names \"Mine\" twice"},
      {"FreeCardsInit: [Mine]\nFreeCardsCountInit: [1]", ":1: FreeCardsInit cannot hold"},
      {"FreeCardsInit: [Forest]\nFreeCardsCountInit: [1, 1]", ":2: FreeCardsCountInit must hold"},
      {"Messages: [Basic]", ":1: Messages cannot hold"},
  };
  for (const auto& [changes, complaint] : kCases) {
    // Just the beginning is compared, which leaves the rest of the message free to change.
    EXPECT_THAT(Complaint(changes), testing::StartsWith(std::string("level.yaml") + complaint));
  }
}

TEST_F(LevelRecordTest, EveryLevelKeepsItsOwnScoresAndFindsRoomForItsBonusTiles) {
  Launch();
  // Scores are stored under the level's name, so two levels of the same name would share them. A
  // set drops duplicates, and its size at the end shows whether there were any.
  std::set<std::string> names;
  for (const auto& level : EveryLevel()) {
    const LevelInfo_script& record = *level->LevelInfo;
    names.insert(record.LevelName);
    // The board of the level before must be gone, and the new level must be the loaded one, before
    // the board is made and the castle placed.
    Hub::CleanUp();
    Hub::MenuScript->LoadedLevel = level;
    // The board is two fields larger each way than the record says: a level of 7 by 11 gets 9 by
    // 13.
    Hub::BoardScript->CreateNew(record.SizeX + 2, record.SizeY + 2);
    game->Frames(2);
    Hub::GameScript->PlaceCastle();
    // A bonus tile without room is told by this message in the log, so it is looked for after each
    // level.
    ASSERT_FALSE(game->Logged("passt nicht")) << record.LevelName;
    game->Frames(2);
  }
  EXPECT_EQ(names.size(), 24 + 24);
}

TEST_F(LevelRecordTest, ANewScoreGoesBelowItsEqualsAndTheListIsKept) {
  Launch({.onDisk = true});
  Ref<Level_script> level = Hub::CampaignScript->GetLevelByIdentifiyer(1);
  // Places count from 0, and -1 means that the score is not listed. After 0, 12 and 30, the second
  // 12 goes below the first, to place 2. The 7 pushes the 5 down to the last place, 4; another 5
  // may still take that place, but a 4 is too low.
  const std::pair<int, int> kScoresAndPlaces[] = {{0, 4}, {12, 0}, {30, 0}, {12, 2},
                                                  {5, 3}, {7, 3},  {5, 4},  {4, -1}};
  for (const auto& [score, place] : kScoresAndPlaces)
    EXPECT_EQ(level->AddToHighscoreList(score), place) << score;
  EXPECT_EQ(level->NewestScoreInt, 4);
  // The better score is saved first, so the 12 that follows must not replace the 30 as the high
  // score.
  for (int score : {30, 12}) {
    level->Score = score;
    level->SaveScore();
  }
  level->SaveHighscoreList();

  Launch({.onDisk = true});
  // Fetched again because the level held so far belongs to the game before the restart.
  level = Hub::CampaignScript->GetLevelByIdentifiyer(1);
  level->LoadHighscoreList();
  EXPECT_THAT(level->HighscoreList, ElementsAre(30, 12, 12, 7, 5));
  EXPECT_EQ(level->GetHighScore(), 30);
}

TEST_F(LevelRecordTest, TheTargetTypeDecidesWhatCountsAndStockAddsToTheLevelsGoods) {
  Launch();
  // This level is built from the blank record and stands beside the campaign. Level 1 is entered
  // further down just to have an inventory at work.
  Level_script& level = *Instantiate(Resources::LoadTemplate("Levels/Blank")).Get<Level_script>();
  LevelInfo_script& record = *level.LevelInfo;
  record.TargetItem = good::kWool;
  record.StarTarget = {3, 7, 10, 11};
  // A well makes water only as a card from the shop.
  record.UnlockedBuildings = {building::kBakery, building::kWoodcutter, building::kWell};
  EnterLevel(1);
  InventoryAndStatistics_script& stock = *Hub::InventoryAndStatistics;
  stock.ClearInventory();
  // Two turns gain 7 and 3 wool, so that the stock, 10, and the best single turn, 7, differ and
  // cannot be mistaken for each other.
  for (int gain : {7, 3}) {
    stock.PointsThisTurn = 0;
    stock.AddToInventory(good::kWool, gain, true);
    stock.CallNextTurn();
  }

  // The same two turns are judged by each type in turn. Against targets of 3, 7, 10 and 11, a
  // stock of 10 earns three stars, a best gain of 7 earns two, and a score of 40 reaches the
  // fourth mark.
  const std::tuple<const char*, int, int> kCases[] = {
      {target::kInventoryCount, 10, 3}, {target::kGain, 7, 2}, {target::kScore, 40, 4}};
  for (const auto& [type, score, rating] : kCases) {
    record.TargetType = type;
    level.RefreshScore();
    EXPECT_EQ(level.Score, score) << type;
    EXPECT_EQ(level.HowManyStarsUnlockedNow(), rating) << type;
  }
  // Water is missing although the well is unlocked. Wood and wool count as items but not as goods,
  // so the second list holds bread alone.
  EXPECT_THAT(level.UnlockedItems(), ElementsAre(good::kWood, good::kWool, good::kBread));
  EXPECT_THAT(level.UnlockedGoods(), ElementsAre(good::kBread));
}

}  // namespace
}  // namespace hearthmere
