/*
 * Counts economy points, passes them on to the level's score where the level is played for points,
 * and shows on demand how the turn earned them. Start picks the overview that suits the screen's
 * orientation, and a routine hangs it on the interface layer at the end of the frame. The overview
 * is filled anew whenever it is shown, one line for each unlocked good, and its sum is compared
 * with the turn's points in InventoryAndStatistics. It is hidden by depth, and overviewShown
 * remembers whether the deselector has to go with it.
 */
#include "scripts/Economy/ScorePanel_script.h"

#include <utility>

#include "platform/scene/SceneNumbers.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/FaithPointsPanel_script.h"
#include "scripts/Economy/SheetLayout_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Routines.h"

namespace hearthmere {

REGISTER_COMPONENT(ScorePanel_script);

namespace {

// The values are child positions within a line, so their order has to match the scene.
enum LineChild { kIcon, kProduct, kPoints };

/// A line for each material, then one for each consumable.
constexpr int kFirstConsumableLine = good::CountOf(good::Kind::kMaterial),
              kLines = kFirstConsumableLine + good::CountOf(good::Kind::kConsumable);
// UpdateOverview reaches the lines by child position, so the material lines must come first and
// the consumable ones directly after them.
REGISTER_SCENE_NUMBER(overviewResourceLines, kFirstConsumableLine);
REGISTER_SCENE_NUMBER(overviewConsumableLines, kLines - kFirstConsumableLine);
constexpr float kOverviewDepth = -89;
constexpr Vec3 kPopupPlace{0.869f, -0.369f, 0};
constexpr float kFaithPanelY = -1.1f, kFaithPanelYBelowPopup = -1.385f;

// The loaded level is tested first, so that LoadedInfo is not asked without one.
bool PlaysForPoints() {
  return Global_script::MenuScript->LoadedLevel && Game_script::LoadedInfo().TargetType == target::kScore;
}

/// In portrait the faith panel hangs below this one, and must make way for its popup.
void MoveFaithPanel(float y) {
  const Game_script& game = *Global_script::GameScript;
  if (Global_script::landscape || !game.churchActive || !game.InCampaign()) return;
  if (!Global_script::MenuScript->LoadedLevel || Game_script::LoadedInfo().TargetItem != good::kCoin) return;
  Global_script::FaithPointsPanel->Self().SetLocalXY({0, y});
}

}  // namespace

void ScorePanel_script::Start() {
  CounterPanel_script::Start();
  OverviewTransform = Self().FindChild(landscape ? "ScoreOverview (Landscape)" : "ScoreOverview (Portrait)");
  if (!OverviewTransform) return Log("Overview Transform not found.");
  StartRoutine(routine::kAttachOverviewCoroutine, AttachOverviewCoroutine());
}

/// Centres the overview on the screen, once the camera has laid the interface out.
Routine ScorePanel_script::AttachOverviewCoroutine() {
  co_await EndOfFrame();
  OverviewTransform->SetParent(CameraScript->MyGUIlayer);
  OverviewTransform->SetLocalXY({0, 0});
  HideOverviewQuick();
}

bool ScorePanel_script::IsWanted() const { return GameScript->InCampaign() && PlaysForPoints(); }

// The base class takes the points in either case; the level's Score grows only if points are its
// target.
void ScorePanel_script::AddToScore(int PointsEarned) {
  CounterPanel_script::AddToScore(PointsEarned);
  if (PlaysForPoints()) MenuScript->LoadedLevel->Score += PointsEarned;
}

// Does not call the base class, unlike HideScorePlusPanel, because the popup has its own place
// here.
void ScorePanel_script::ShowScorePlusPanel() {
  ScorePanelPlus->SetLocalPosition(kPopupPlace);
  MoveFaithPanel(kFaithPanelYBelowPopup);
}

void ScorePanel_script::HideScorePlusPanel() {
  CounterPanel_script::HideScorePlusPanel();
  MoveFaithPanel(kFaithPanelY);
}

// ---- The overview

void ScorePanel_script::ToggleOverview() { overviewShown ? HideOverview() : ShowOverview(); }

// The lines are refilled before the depth brings them into view, so that no old numbers show.
void ScorePanel_script::ShowOverview() {
  UpdateOverview();
  OverviewTransform->SetZ(kOverviewDepth);
  overviewShown = true;
  CameraScript->HideFreeMenuIcons();
  CardHolderScript->Hide();
  CameraScript->ShowDeselector();
  Show();
}

void ScorePanel_script::HideOverview() {
  HideOverviewQuick();
  // Cancelling a treasury card ends here too, with the treasury open again.
  if (!TreasuryScript->open) CameraScript->ShowUIElements();
  // HideOverviewQuick drops the deselector only if the overview was shown; this call does it
  // regardless.
  CameraScript->HideDeselector();
}

// The pointer is tested because Start leaves it empty when the scene has no overview. The exchange
// makes a second call leave the deselector alone.
void ScorePanel_script::HideOverviewQuick() {
  if (OverviewTransform) OverviewTransform->SetZ(depth::kHidden);
  // Its way out goes with it.
  if (std::exchange(overviewShown, false)) CameraScript->HideDeselector();
}

void ScorePanel_script::UpdateOverview() {
  PointsThisTurnCheck = 0;
  for (int line = 0; line < kLines; ++line) ClearEntry(OverviewTransform->Child(line));

  const List<std::string> consumables = MenuScript->LoadedLevel->UnlockedGoods();
  int resourceLine = 0, consumableLine = kFirstConsumableLine;
  for (const std::string& good : MenuScript->LoadedLevel->UnlockedItems()) {
    const int line = consumables.Contains(good) ? consumableLine++ : resourceLine++;
    SetEntry(OverviewTransform->Child(line), good,
             InventoryAndStatistics->GainOnlyThisTurn[FindIconInt(good)]);
  }
  // The counts follow the order of the layout's bands; the last band has one slot, which is shown
  // even if no good is unlocked.
  OverviewTransform->Get<SheetLayout_script>()->Arrange(
      {resourceLine, consumableLine - kFirstConsumableLine, 1});
  SetTextWithShadow(OverviewTransform->Child("SumThisTurn").Child(0), std::to_string(PointsThisTurnCheck));
  // PointsThisTurnCheck was built up by SetEntry from the gains and present worths, independently
  // of the running total it is compared with.
  if (PointsThisTurnCheck != InventoryAndStatistics->PointsThisTurn) {
    MessageToPlayerSystem->ShowMessageForSeconds("Something is wrong with the score", 3);
  }
}

void ScorePanel_script::ClearEntry(Object& Line) {
  for (Object* part : Line.Children()) part->SetActive(false);
}

// Three goods worth 4 each show "3*4" and "=12", and add 12 to PointsThisTurnCheck, which
// UpdateOverview must have reset beforehand.
void ScorePanel_script::SetEntry(Object& Line, const std::string& Good, int Count) {
  const int worth = InventoryAndStatistics_script::ConvertToScore(Good, 1);
  for (Object* part : Line.Children()) part->SetActive(true);
  Line.Child(kIcon).Sprite().sprite = IconsResources[FindIconInt(Good)];
  SetTextWithShadow(Line.Child(kProduct), fmt::format("{}*{}", Count, worth));
  SetTextWithShadow(Line.Child(kPoints), fmt::format("={}", Count * worth));
  PointsThisTurnCheck += Count * worth;
}

}  // namespace hearthmere
