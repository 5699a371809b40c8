/*
 * Keeps one list of stored records for each board size, plus a list of the running game's values,
 * all in the order of IndexList. Start builds IndexList and then loads the records, so the other
 * methods that walk these lists rely on it having run. UpdateCurrentList reads the live stock and
 * points into CurrentGameScoreList and leaves the records alone.
 */
#include "scripts/Economy/HighscoreManager_script.h"

#include "scripts/Economy/ScorePanel_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/StoreKeys.h"

namespace hearthmere {

REGISTER_COMPONENT(HighscoreManager_script);

namespace {

using Manager = HighscoreManager_script;

constexpr int kTitleChild = 2;
constexpr float kScoreboardDepth = -96;
constexpr char kScore[] = "Score";

constexpr const char* kGoods[]{good::kWood,    good::kStone,     good::kPlanks,     good::kWheat,
                               good::kWool,    good::kCloth,     good::kWildberrys, good::kGold,
                               good::kFlour,   good::kWater,     good::kApple,      good::kEgg,
                               good::kDiamond, good::kJewellery, good::kPotato,     good::kFish,
                               good::kJam,     good::kBread,     good::kApplePie,   good::kLobster};
// Each size of board keeps its best of every good that is stocked.
static_assert(good::EveryStockedGoodOnce(kGoods),
              "kGoods lists each material and consumable once, and no other");

// Ties the size's name in the storage key to the member list that holds its records, so loading
// and saving can share one loop over the sizes.
struct BoardSize {
  const char* name;
  List<int> Manager::*records;
};
constexpr BoardSize kBoardSizes[]{
    {"7x5", &Manager::HighscoreList7x5},     {"11x7", &Manager::HighscoreList11x7},
    {"15x9", &Manager::HighscoreList15x9},   {"19x11", &Manager::HighscoreList19x11},
    {"23x13", &Manager::HighscoreList23x13}, {"27x15", &Manager::HighscoreList27x15},
    {"31x17", &Manager::HighscoreList31x17}, {"35x19", &Manager::HighscoreList35x19},
};

std::string Key(const std::string& value, const BoardSize& size) { return key::MapRecord(value, size.name); }

}  // namespace

void HighscoreManager_script::Start() {
  ScoreboardTransform = Require(landscape ? "Scoreboard (Landscape)" : "Scoreboard (Portrait)");
  HighscoreText = ScoreboardTransform->Child(kTitleChild).Text();
  // The loop variable is a std::string, not a const char*, so that adding "+" joins text. The 20
  // goods give 40 names, with "Score" last at index 40; wood has 0 and its best turn 1.
  for (const std::string good : kGoods) IndexList.Append({good, good + "+"});
  IndexList.push_back(kScore);
  LoadMyself();
}

void HighscoreManager_script::LoadMyself() {
  for (const BoardSize& size : kBoardSizes) {
    List<int>& records = this->*size.records;
    // Emptied first, so that loading again replaces the values and position i still belongs to
    // IndexList[i].
    records.clear();
    for (const std::string& value : IndexList) records.push_back(Storage().GetInt(Key(value, size)));
  }
}

void HighscoreManager_script::SaveMyself() const {
  for (const BoardSize& size : kBoardSizes) {
    // Reads each record by its place in IndexList, so the lists must have been filled by
    // LoadMyself before this runs.
    for (int i = 0; i < IndexList.Count(); ++i)
      Storage().SetInt(Key(IndexList[i], size), (this->*size.records)[i]);
  }
}

void HighscoreManager_script::UpdateCurrentList() {
  CurrentGameScoreList.clear();
  for (const std::string& value : IndexList) {
    // Takes ScoreTarget because Score may still be counting up when the turn ends.
    CurrentGameScoreList.push_back(value == kScore ? ScorePanel->ScoreTarget
                                                   : InventoryAndStatistics->GetInventoryCount(value));
  }
}

void HighscoreManager_script::ShowScoreboard() {
  ScoreboardTransform->SetPosition(Camera::Main()->Self().XY(), kScoreboardDepth);
  scoreboardOn = true;
}

void HighscoreManager_script::HideScoreboard() {
  ScoreboardTransform->SetPosition(Camera::Main()->Self().XY(), depth::kHidden);
  scoreboardOn = false;
}

void HighscoreManager_script::SayHi() const { Log("Highscoremanager saying hi"); }

}  // namespace hearthmere
