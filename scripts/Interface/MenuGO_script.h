// Leads a controller through the buttons of one menu.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class Button_script;

class MenuGO_script : public Component {
 public:
  enum class Direction { kUp, kDown, kLeft, kRight };

  void Configure(Fields& fields) override;

  /// Moves the glow to the current button's neighbour: the one that the scene names, or else the
  /// nearest button in view that way.
  void Move(Direction direction);
  /// Makes the button the current one and gives it the glow.
  void Select(Ref<Button_script> button);
  /// Lights the current button, or another one if that has gone out of view.
  void HighlightCurrentButton();
  void Unhighlight();

  Ref<Button_script> DefaultButton;
  /// Kept while the menu is closed.
  Ref<Button_script> CurrentButton;
  /// The buttons that were in reach at the last move.
  List<Ref<Button_script>> AllButtons;

 private:
  void CollectButtons();
  Ref<Button_script> NearestToward(Vec2 way) const;
};

}  // namespace hearthmere
