// One line of the scoreboard: a good's record stock and its best turn.
#pragma once

#include "scripts/RoutineOwner.h"

namespace hearthmere {

class ScoreboardEntery_script : public RoutineOwner {
 public:
  void Start() override;

  /// Offered: shows a count and its gain on the line.
  void Set(int Count, int Plus);
  /// Offered: marks a new record of the count: green, with three blinks.
  void HighlightCount();
  /// Offered: marks a new record of the gain: green, with three blinks.
  void HightlightPlus();
  /// Offered: shows the line in its resting look.
  void Activate();
  /// Offered: hides the line's background and icon and empties its texts.
  void Deactivate();

  Ref<TextMesh> CountText, CountTextShadow, PlusText, PlusTextShadow;
  Color DefaultTextColor;
};

}  // namespace hearthmere
