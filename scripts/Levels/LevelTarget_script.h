// The bar at the top of a campaign level that shows the way to its stars.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class ProgressBar_script;
class StarTarget_script;

/// Its full length stands for the third star, and once that is passed for the scepter.
class LevelTarget_script : public Global_script {
 public:
  /// Stands for the storage capacity of the target good, on a level that counts its stock.
  static constexpr float kStorageLimit = -1;

  void Configure(Fields& fields) override;
  void Update() override;

  /// Fits the bar to a screen of that width.
  void SetWidth(float newWidth);
  /// Takes the icon and the colour of the target good.
  void SetTarget(const std::string& type);

  /// Sets the fill at once, for a game that starts.
  void RefreshInstant();
  /// Lets the fill run to the current value.
  void Refresh();
  /// Lights the markers that the value has reached.
  void RefreshStars(int value);
  void PositionStars();
  /// Marks a storage limit on the bar.
  void PositionTinyMarker(float value);
  void HideTinyMarker();
  void GoToScepterMode();
  void RevertToScepterOff();

  /// Show and SlideIn do nothing in a game that has no bar.
  void Show();
  void Hide();
  void SlideIn();
  /// Offered: slides the bar out of view.
  void SlideOut();
  /// Places the score and faith panels under the bar, or in its stead.
  void AdjustPanels();

  Ref<ProgressBar_script> ProgressBar;
  Ref<Object> FullTransform, FullShadow, TinyMarker;
  Ref<SpriteView> Icon, IconShadow, Arrow;
  Ref<StarTarget_script> StarTarget1, StarTarget2, StarTarget3, ScepterTarget;

  bool scepterMode = false;
  /// The next frame leaves the markers as they are.
  bool skipOne = false;
  /// The next refresh of a gain does not start from an empty bar.
  bool skipReset = false;
  /// Where the third star stands, as a part of the bar.
  float ThreeStarsPercent = 1;
  int MaxValue = 0;
  float TinyMarkerValue = 0;

 private:
  /// The value that fills the bar.
  float Maximum() const;
  void Rescale();
  void MoveTo(Vec3 position);
  Routine SlideCoroutine(Ref<Object> goal);

  /// The best turn that the bar shows or is on its way to.
  int bestGain_ = 0;
};

}  // namespace hearthmere
