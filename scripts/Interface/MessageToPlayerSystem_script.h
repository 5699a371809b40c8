// The message bar: one notice at a time, on a plate.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

/// All operations but MakeMessage take bilingual texts. The last text shown wins, and the next clearing
/// removes whatever is shown then.
class MessageToPlayerSystem_script : public Global_script {
 public:
  void Start() override;
  /// Keeps a shown message off the buttons and cards.
  void Update() override;

  /// Shows the text as it stands and touches no timer.
  void MakeMessage(const std::string& Text);
  /// Clears the bar and cancels a permanent message that has not appeared yet.
  void DeleteMessage();
  void ShowMessageForSeconds(const std::string& Text, float Seconds);
  void ShowMessagePermamentlyAfterSeconds(const std::string& Text, float SecondsToWait);
  void ShowMessageForSecondsAfterSeconds(const std::string& Text, float ShowForSeconds, float SecondsToWait);
  /// Shows the text after the wait, up to the next press of the pointer.
  void ShowMessageAfterSeconds(const std::string& Text, float SecondsToWait);

  /// Lets the text wrap and shrink within that box, in the bar's units, and fits the plate to it anew.
  void FitInto(Vec2 box);
  /// Fits the plate to the text as it wraps now, which a new shape of screen may have changed.
  void FitPlate();
  /// How much wider and higher than its text the plate is.
  static constexpr Vec2 kPlateMargin{0.5f, 0.28f};

  Ref<TextMesh> MessageText;
  Ref<SpriteView> Background;
  bool messageOn = false;
  /// What the latest operations were given; the delayed ones share these.
  float SecondsToShow = 3;
  std::string MessageToShowString;
  float SecondsToWaitFloat = 0;

  /// The boxes on the screen, in pixels, of the buttons and cards that can be pressed now.
  List<Rect> PressableBoxes() const;
  /// Those and the goods list's plates.
  List<Rect> InterfaceBoxes() const;

 private:
  /// What the bar keeps off: the interface's boxes and an achievement's notice, and with `withMap` a
  /// finished level's map and stars.
  List<Rect> Obstacles(bool withMap) const;
  /// The plate's box on the screen, moved that far right and up in the bar's own units.
  Rect ShiftedBox(Vec2 shift) const;
  bool Blocks(const Rect& box, bool withMap) const;
  /// Moves the bar to the nearest place where it covers nothing that can be pressed.
  void Dodge();
  void Shift(Vec2 shift);

  Vec2 shift_{0};
  /// It found no place off a finished map while the view was still on its way, and lies over the map.
  bool overMap_ = false;

  Routine CloseAfterSecondsCoroutine();
  Routine ShowMessagePermamentlyAfterSecondsCoroutine();
  Routine ShowMessageForSecondsAfterSecondsCoroutine();
  Routine ShowMessageAfterSecondsCoroutine();
  static Routine WaitForMouseClick();
};

}  // namespace hearthmere
