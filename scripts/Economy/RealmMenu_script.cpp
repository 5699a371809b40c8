/*
 * Carries the behaviour shared by menus that a round button opens: finding the panel for the
 * screen's orientation, toggling, and animating heading and button. A derived menu calls BindPanel
 * first, which also stores what FollowOrientation needs to bind again, and ToggleIfPressed to have
 * its presses handled. Toggle leaves the work to DoOpen and DoClose, which build on the Begin
 * methods and OpenPanel. OpenPanel sets `open`, but BeginClosing does not clear it, so that falls
 * to DoClose.
 */
#include "scripts/Economy/RealmMenu_script.h"

#include "scripts/Economy/FaithPointsPanel_script.h"
#include "scripts/Economy/ScorePanel_script.h"
#include "scripts/Economy/SheetLayout_script.h"
#include "scripts/Interface/Button_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/MenuGO_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"

namespace hearthmere {
namespace {

constexpr float kBlinkSeconds = 0.33f;

}  // namespace

void RealmMenu_script::Configure(Fields&) { MyIcon = Self().Sprite(); }

void RealmMenu_script::BindPanel(const std::string& menu, int nameTagChild) {
  menu_ = menu;
  nameTagChild_ = nameTagChild;
  MenuTransform = Require(menu + (landscape ? menu::kLandscapeVariant : menu::kPortraitVariant));
  nameTag_ = MenuTransform->Child(nameTagChild);
  layout_ = MenuTransform->Get<SheetLayout_script>();
  // A controller pages on from the arrow beside the menu. The scene cannot name that one, since the
  // glossary has an arrow of the same name nearer by.
  if (const auto navigation = MenuTransform->Get<MenuGO_script>()) {
    navigation->DefaultButton = navigation->CurrentButton = Require<Button_script>("NextMenu_Button");
  }
}

void RealmMenu_script::FollowOrientation() {
  // Nothing happens for a menu that never bound a panel, or whose panel fits the screen already.
  if (menu_.empty() ||
      Require(menu_ + (landscape ? menu::kLandscapeVariant : menu::kPortraitVariant)) == MenuTransform)
    return;
  BindPanel(menu_, nameTagChild_);
  // The new heading would otherwise keep the width at which it was last left, perhaps in the
  // middle of its animation.
  nameTag_->SetLocalScale({NameTagLocalX, nameTag_->LocalScale().y});
  Refill();
}

void RealmMenu_script::ToggleIfPressed() {
  // Built on the first call and kept. The handler holds `this`, which is fine as the menu owns the
  // index.
  if (!ownPress_)
    ownPress_ = std::make_unique<PressIndex>(
        std::vector<std::pair<std::string, PressIndex::Handler>>{{Self().Name(), [this] { Toggle(); }}});
  if (!UIButtonPress.empty()) ownPress_->Run(UIButtonPress);
}

void RealmMenu_script::Toggle() {
  if (open) {
    DoClose();
    CameraScript->ShowUIElements();
  } else {
    DoOpen();
  }
  // Read after the call, so `open` tells the new state and picks the sound that belongs to it.
  PlayToggleSound(open);
}

void RealmMenu_script::PlayToggleSound(bool opening) {
  SoundMaker->PlaySoundByString("", opening ? sound::kOpenMenu : sound::kCloseMenu);
}

void RealmMenu_script::BeginOpening(const std::string& icon) {
  // Closing comes first: BeginClosing hides the paging arrows and sets the closed icon, and would
  // undo the steps below if it ran after them.
  MenuScript->CloseAllMenusAndInfoScroll();
  CameraScript->HideFreeMenuIcons();
  CameraScript->ShowMenuIconOnly();
  CameraScript->ShowMenuSwitchButtons();
  SetIcon(icon);
}

void RealmMenu_script::OpenPanel(const std::string& icon) {
  BeginOpening(icon);
  ScorePanel->Hide();
  FaithPointsPanel->Hide();
  MenuScript->ShowMenu(menu_);
  AnimateNameTag();
  open = true;
}

void RealmMenu_script::BeginClosing(const std::string& icon) {
  CameraScript->HideMenuSwitchButtons();
  SetIcon(icon);
}

void RealmMenu_script::SetIcon(const std::string& icon) { MyIcon->sprite = UIIcon(icon); }

void RealmMenu_script::AnimateNameTag() {
  StartRoutine(routine::kAnimateNameTagCoroutine, AnimateNameTagCoroutine());
}

Routine RealmMenu_script::AnimateNameTagCoroutine() {
  const auto setWidth = [this](float width) { nameTag_->SetLocalScale({width, nameTag_->LocalScale().y}); };
  // From the full 1.5 the heading drops to 1.05 and grows by 3 a second, so it is back after about
  // 0.15 seconds.
  setWidth(nameTag_->LocalScale().x * 0.7f);
  // It grows at the end of each frame; the step that passes the full width is taken back at the next.
  co_await EndOfFrame();
  while (nameTag_->LocalScale().x < NameTagLocalX) {
    setWidth(nameTag_->LocalScale().x + Time::Delta() * NameTagLocalX * 2);
    co_await EndOfFrame();
  }
  setWidth(NameTagLocalX);
}

Routine RealmMenu_script::BlinkCrownCoroutine() {
  co_await Seconds(1);
  // Even steps hide the icon and odd ones show it, so the number of steps must stay even for the
  // button to end up visible.
  for (int step = 0; step < 6; ++step) {
    MyIcon->enabled = step % 2 == 1;
    co_await Seconds(kBlinkSeconds);
  }
}

}  // namespace hearthmere
