// A way through a menu by the names of its buttons, from top to bottom.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Button_script;

class ButtonMap_script : public Global_script {
 public:
  void Configure(Fields& fields) override;

  /// Offered: lights the first button of the open menu's list.
  void SelectZero();
  /// Offered: takes the glow away and counts on to the next entry, wrapping round.
  void MoveDown();
  void HighlightCurrentButton();

  List<std::string> DownList;
  int DownIndex = -1;
  Ref<Button_script> CurrentButton;
};

}  // namespace hearthmere
