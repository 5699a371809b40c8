// What the castle, treasury, regency and bible menus do alike.
#pragma once

#include "scripts/Global_script.h"
#include "scripts/Interface/PressIndex.h"

namespace hearthmere {

class SheetLayout_script;

/// Sits on the round button that opens and closes its menu.
class RealmMenu_script : public Global_script {
 public:
  void Configure(Fields& fields) override;

  /// What a press of the button does: opens the menu, or closes it and brings the interface back.
  void Toggle();
  /// Closes every other menu first.
  virtual void DoOpen() = 0;
  /// Harmless on a closed menu.
  virtual void DoClose() = 0;
  /// Lets the heading spring to its full width.
  void AnimateNameTag();
  /// After the screen has turned: takes the panel of the new orientation, filled as the old one was.
  void FollowOrientation();

  Ref<SpriteView> MyIcon;
  /// The panel for the screen's orientation; the bible has none.
  Ref<Object> MenuTransform;
  /// The heading's full x scale.
  const float NameTagLocalX = 1.5f;
  bool open = false;

 protected:
  /// Finds the panel of the menu of that name, and its heading.
  void BindPanel(const std::string& menu, int nameTagChild);
  /// Clears the screen for this menu and gives the button its open look.
  void BeginOpening(const std::string& icon);
  /// The same, followed by the panel.
  void OpenPanel(const std::string& icon);
  /// Takes the paging arrows away and gives the button its closed look.
  void BeginClosing(const std::string& icon);
  void SetIcon(const std::string& icon);
  /// The menu's own button opens and closes it.
  void ToggleIfPressed();
  virtual void PlayToggleSound(bool opening);
  /// Draws the eye to the button: three blinks, after a second.
  Routine BlinkCrownCoroutine();
  /// Fills the panel that FollowOrientation has just taken.
  virtual void Refill() {}

  Ref<Object> nameTag_;
  Ref<SheetLayout_script> layout_;

 private:
  Routine AnimateNameTagCoroutine();

  std::string menu_;
  int nameTagChild_ = 0;
  std::unique_ptr<PressIndex> ownPress_;
};

}  // namespace hearthmere
