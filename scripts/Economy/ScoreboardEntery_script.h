// One line of the scoreboard: a good's record stock and its best turn.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class ScoreboardEntery_script : public Component {
 public:
  void Start() override;

  void Set(int Count, int Plus);
  /// These mark a new record: green, with three blinks.
  void HighlightCount();
  void HightlightPlus();
  void Activate();
  void Deactivate();

  Ref<TextMesh> CountText, CountTextShadow, PlusText, PlusTextShadow;
  Color DefaultTextColor;
};

}  // namespace hearthmere
