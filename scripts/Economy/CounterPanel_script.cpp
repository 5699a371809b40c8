/*
 * Runs an on-screen number that moves toward its true total frame by frame and pops up the latest
 * change for five seconds. AddToScore changes only ScoreTarget, and Update brings Score and its
 * text after it, while LoadScore and Reset set both at once without counting. Derived panels
 * decide whether Show has an effect and where the popup appears.
 */
#include "scripts/Economy/CounterPanel_script.h"

#include "scripts/Inventory/InventoryAndStatistics_script.h"

namespace hearthmere {
namespace {

enum CounterChild { kCount, kPopup };

constexpr float kPopupSeconds = 5;
constexpr int kFramesToCountUp = 20;

/// The number with its thousands set apart as the language does it.
std::string Grouped(int number) {
  std::string text = std::to_string(std::abs(number));
  const char separator = language::IsGerman() ? '.' : ',';
  // Works from the right, so an insertion never shifts a place still to come: 1234567 becomes
  // 1234,567 and then 1,234,567. The index is signed, so a short text such as "25" starts at -1
  // and skips the loop.
  for (auto at = std::ssize(text) - 3; at > 0; at -= 3) text.insert(text.begin() + at, separator);
  return number < 0 ? "-" + text : text;
}

}  // namespace

void CounterPanel_script::Start() {
  ScoreText = Self().Child(kCount).Text();
  ScorePanelPlus = Self().Child(kPopup);
  ScorePanelPlusText = ScorePanelPlus->Child(0).Text();
  Reset();
  Hide();
}

void CounterPanel_script::Update() {
  if (scorePlusPanelShown) {
    t2 += Time::Delta();
    if (t2 > kPopupSeconds) HideScorePlusPanel();
  }
  if (Score == ScoreTarget) return;
  Score += std::clamp(ScoreTarget - Score, -ScoreDelta, ScoreDelta);
  ScoreText->text = Grouped(Score);
}

void CounterPanel_script::Show() {
  if (!IsWanted()) return;
  Self().SetZ(depth::kHud);
  HideScorePlusPanel();
}

void CounterPanel_script::Hide() { Self().SetZ(depth::kHidden); }

void CounterPanel_script::AddToScore(int PointsEarned) {
  if (PointsEarned == 0) return;
  ScoreTarget += PointsEarned;
  // A gain of 45 steps by 2 and arrives in 23 frames, the last step being cut to 1. The minimum of
  // 1 keeps small amounts moving and the bounds of the clamp in order.
  ScoreDelta = std::max(1, PointsEarned / kFramesToCountUp);
  ScorePanelPlusText->text = (PointsEarned > 0 ? "+" : "") + Grouped(PointsEarned);
  ShowScorePlusPanel();
  scorePlusPanelShown = true;
  t2 = 0;
}

void CounterPanel_script::LoadScore() { SetTotal(InventoryAndStatistics->GetInventoryCount(good_)); }

void CounterPanel_script::Reset() {
  SetTotal(0);
  HideScorePlusPanel();
}

void CounterPanel_script::SetTotal(int total) {
  Score = ScoreTarget = total;
  ScoreText->text = std::to_string(total);
}

void CounterPanel_script::HideScorePlusPanel() {
  // Relative to the panel, so that the popup stays away wherever the panel goes.
  ScorePanelPlus->SetLocalZ(depth::kHidden);
  scorePlusPanelShown = false;
}

}  // namespace hearthmere
