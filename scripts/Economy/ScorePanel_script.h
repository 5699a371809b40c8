// The counter of economy points, and the overview of how the last turn earned them.
#pragma once

#include "scripts/Economy/CounterPanel_script.h"

namespace hearthmere {

class ScorePanel_script : public CounterPanel_script {
 public:
  ScorePanel_script() : CounterPanel_script(good::kCoin) {}
  void Start() override;

  void AddToScore(int PointsEarned) override;
  void ShowScorePlusPanel() override;
  void HideScorePlusPanel() override;

  void ToggleOverview();
  void ShowOverview();
  /// Also brings the interface back.
  void HideOverview();
  void HideOverviewQuick();
  void UpdateOverview();
  void ClearEntry(Object& Line);
  void SetEntry(Object& Line, const std::string& Good, int Count);

  Ref<Object> OverviewTransform;
  bool overviewShown = false;
  /// The sum of the overview's lines.
  int PointsThisTurnCheck = 0;

 private:
  bool IsWanted() const override;
  Routine AttachOverviewCoroutine();
};

}  // namespace hearthmere
