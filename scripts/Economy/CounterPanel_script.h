// What the points and faith panels do alike: count up to a total and pop up the latest amount.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class CounterPanel_script : public Global_script {
 public:
  void Start() override;
  void Update() override;

  /// Comes into view, if this game has a use for the panel.
  void Show();
  void Hide();
  bool InView() const { return Self().Z() > depth::kCamera; }
  virtual void AddToScore(int PointsEarned);
  /// Takes the total from the stock.
  void LoadScore();
  void Reset();
  virtual void ShowScorePlusPanel() = 0;
  virtual void HideScorePlusPanel();

  Ref<TextMesh> ScoreText;
  /// The count shown now, and the true total toward which it moves.
  int Score = 0, ScoreTarget = 0;
  /// The count's step in each frame.
  int ScoreDelta = 0;
  Ref<Object> ScorePanelPlus;
  Ref<TextMesh> ScorePanelPlusText;
  bool scorePlusPanelShown = false;
  /// The seconds since the last amount.
  float t2 = 0;

 protected:
  explicit CounterPanel_script(const char* good) : good_(good) {}
  virtual bool IsWanted() const = 0;

 private:
  void SetTotal(int total);

  const char* good_;
};

}  // namespace hearthmere
