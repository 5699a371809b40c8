// The scrolls that show a table in place of a text: top-5 lists, the goods' points and building costs.
#include "scripts/Interface/InfoScroll_script.h"

#include "platform/scene/SceneNumbers.h"

#include "scripts/Economy/InfoPanel_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ScrollCatalogue.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

constexpr char kHighscoreTable[] = "HighscoreDisplay";
constexpr char kPointsTable[] = "PointsOverview";
constexpr char kCostTable[] = "CostInfo";
constexpr int kGainMarker = 0;
constexpr int kCellIcon = 0;
constexpr int kCellText = 1;

// The order is that of the table's cells: wood fills the first child and apple pie the twentieth.
constexpr const char* kGoodsByPoints[] = {good::kWood,    good::kStone,     good::kPlanks,  good::kWildberrys,
                                          good::kGold,    good::kWheat,     good::kWool,    good::kCloth,
                                          good::kFlour,   good::kWater,     good::kApple,   good::kEgg,
                                          good::kDiamond, good::kJewellery, good::kPotato,  good::kFish,
                                          good::kJam,     good::kBread,     good::kLobster, good::kApplePie};
constexpr Color kOutOfReachColor{0, 0, 0, 0.05f};

static_assert(good::EveryStockedGoodOnce(kGoodsByPoints),
              "kGoodsByPoints lists each material and consumable once, and no other");
REGISTER_SCENE_NUMBER(pointsTableCells, static_cast<int>(std::size(kGoodsByPoints)));

/// Where one, two and three costs begin among the five cells, so that they stand centred.
constexpr int kFirstCostCell[] = {0, 1, 3, 0};

const Sprite* GoodIcon(std::string_view good) {
  return Global_script::IconsResources[Global_script::FindIconInt(good)];
}

// The tint is written each time, so a cell dimmed earlier turns white again unless a tint is
// passed.
void SetCell(Object& cell, const Sprite* icon, const std::string& text, Color tint = kWhite) {
  cell.Child(kCellIcon).Sprite().sprite = icon;
  cell.Child(kCellIcon).Sprite().color = tint;
  cell.Child(kCellText).Text().text = text;
}

}  // namespace

void InfoScroll_script::ShowHighscoreList(Ref<Level_script> Level) {
  if (!Level) return;
  // A row that still blinks would bring the last list's score back into this one.
  StopRoutine(routine::kBlinkText);
  const std::string& item = Level->LevelInfo->TargetItem;
  const bool gain = Level->LevelInfo->TargetType == target::kGain;
  // SetByString clears the whole scroll, this table and the gain marker included, so the title,
  // marker and rows are set after it.
  SetByString(std::string(scroll::kHighscoreList) + item, kPlainScroll);
  SetTitle(Game_script::LanguageCutout("Highscores_Highscores"));
  Icon->Self().Child(kGainMarker).SetActive(gain);

  Object& table = Self().Child(kHighscoreTable);
  for (int place = 0; place < Level_script::kHighscorePlaces; ++place) {
    const int score = Level->HighscoreList[place];
    Object& row = table.Child(place);
    // A score of 0 marks an empty place, which shows neither icon nor number. A gain of 12 reads
    // "+12"; for other target types it reads "12".
    row.Child(kCellIcon).Sprite().sprite = score == 0 ? nullptr : GoodIcon(item);
    row.Text().text = score == 0 ? "" : fmt::format("{}{}", gain ? "+" : "", score);
    if (score != 0 && place == Level->NewestScoreInt) {
      // The colour goes in before the blink starts, because Blink stores the text with its tags
      // and restores exactly that.
      row.Text().text = "<color=green>" + row.Text().text + "</color>";
      TextToBlink = row.Text();
    }
  }
  table.SetActive(true);
  // BlinkText hands the row on by value, so the member can be cleared at once. Left set, it would
  // make the next list blink a row even if it held no new score.
  if (TextToBlink) StartRoutine(routine::kBlinkText, BlinkText());
  TextToBlink = nullptr;
}

Routine InfoScroll_script::BlinkText() { return Blink(TextToBlink); }

void InfoScroll_script::HideHighscoreList() {
  Self().Child(kHighscoreTable).SetActive(false);
  Icon->Self().Child(kGainMarker).SetActive(false);
}

void InfoScroll_script::ShowPointsOverview() {
  Object& table = Self().Child(kPointsTable);
  table.SetActive(true);
  const Ref<Level_script> level = MenuScript->LoadedLevel;
  // With no level loaded the list stays empty, and the test below lets every good show its points.
  const List<std::string> inReach = level ? level->UnlockedItems() : List<std::string>();
  for (int i = 0; const char* good : kGoodsByPoints) {
    Object& cell = table.Child(i++);
    cell.SetName(good);
    // A good that the level does not unlock keeps its place as a faint black shape without a
    // number.
    if (level && !inReach.Contains(good)) {
      SetCell(cell, GoodIcon(good), "", kOutOfReachColor);
    } else {
      SetCell(cell, GoodIcon(good), std::to_string(InventoryAndStatistics_script::ConvertToScore(good, 1)));
    }
  }
}

void InfoScroll_script::HidePointsOverview() { Self().Child(kPointsTable).SetActive(false); }

// Reads the building from ENTitle, so the scroll must be set first. There may be at most three
// costs.
void InfoScroll_script::SetBuildingCost() {
  Object& table = Self().Child(kCostTable);
  table.SetActive(true);
  const List<Cost>& costs = InfoPanel_script::CostsOf(ENTitle);
  // Cells 0 to 2 serve one or three costs, and cells 3 and 4 serve two: a single cost takes cell
  // 1, a pair takes 3 and 4, three take 0 to 2.
  for (int cell = kFirstCostCell[costs.Count()]; const Cost& cost : costs) {
    SetCell(table.Child(cell++), GoodIcon(cost.good), std::to_string(cost.amount));
  }
}

void InfoScroll_script::ClearBuildingCost() {
  Object& table = Self().Child(kCostTable);
  // Every cell is emptied because the next building may fill fewer: after three costs in cells 0
  // to 2, a single one would overwrite only cell 1.
  for (Object* cell : table.Children()) SetCell(*cell, nullptr, "");
  table.SetActive(false);
}

}  // namespace hearthmere
