// The fill of a bar: a sprite one unit wide that grows from its left edge.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Achievement_script;
class InventoryPlate_script;
class LevelTarget_script;

/// Fills named "02 LevelTargetBar" and "AchievementsBar" move toward their width; all others jump.
class ProgressBar_script : public Global_script {
 public:
  void Configure(Fields& fields) override;
  void Update() override;

  /// These take the present scale as the full width and give the fill its colour.
  void InitInventoryBar();
  void InitAchievementBar();
  /// Sets the full width in world units and empties the bar.
  void SetWidth(float newWidth);
  void SetPercentInstant(float factor);
  /// Only a level target bar outside scepter mode takes a factor above 1.
  void SetPercent(float factor);
  /// Where that fraction of the full bar ends.
  float GetLocalX(float factor) const;
  /// Shows how full the store of the plate's good is.
  void RefreshInventory();

  Ref<SpriteView> Bar;
  float WidthMax = 0, WidthTarget = 0;
  /// The local x of the full bar's centre.
  float DefaultX = 0;
  float CurrentPercent = 0;
  /// The fill is moving.
  bool changing = false;
  /// The number that the level target bar shows.
  int CurrentValue = 0;
  /// The owner; at most one is set.
  Ref<LevelTarget_script> MyLevelTarget;
  Ref<InventoryPlate_script> MyInventoryPlate;
  Ref<Achievement_script> MyAchievement;

 private:
  bool SwitchScepterMode();
  void SetFill(float width);
};

}  // namespace hearthmere
