/*
 * Puts a good's sprite and its count on a widget and recolours them to mark a cost or a loss. Init
 * must run before the other methods, as it binds the parts and keeps their colours. Set goes back
 * to those colours first, so a mark does not outlast the next Set.
 */
#include "scripts/Inventory/InventoryIcon_script.h"

#include "scripts/Economy/Labels.h"

namespace hearthmere {

REGISTER_COMPONENT(InventoryIcon_script);

namespace {

constexpr int kCountChild = 0, kSignChild = 1;
/// The count's background is the widget's sibling.
constexpr int kBackgroundSibling = 1;

/// Red alone; ink has too little of it to show, so that is raised.
Color Reddened(Color color) { return {std::max(color.r, 0.8f), 0, 0, color.a}; }

}  // namespace

void InventoryIcon_script::Start() { Init(); }

void InventoryIcon_script::Init() {
  // The sprite doubles as the sign that binding is done. A second run after MarkRed would keep red
  // as the default.
  if (IconSprite) return;
  IconSprite = Self().Sprite();
  BindText(Self().Child(kCountChild), CountText, CountTextShadow);
  DefaultColor = IconSprite->color;
  DefaultTextColor = CountText->color;
  if (Self().ChildCount() > kSignChild) {
    BindText(Self().Child(kSignChild), PlusMinusText, PlusMinusTextShadow);
    Log("plusminustextfound {}", Self().Name());
  }
}

void InventoryIcon_script::Set(const std::string& Content, int Count) {
  MyIconString = Content;
  MyCount = Count;
  BackToDefault();
  IconSprite->sprite = Content.empty() ? nullptr : IconsResources[FindIconInt(Content)];
  CountText->text = CountTextShadow->text = Content.empty() || Count == kNoCount ? "" : std::to_string(Count);
  if (Count == kNoCount) {
    Self().Parent()->Child(kBackgroundSibling).Destroy();
    Self().SetLocalPosition(Vec3(0));
  }
}

void InventoryIcon_script::MarkRed() {
  MarkCountRed();
  IconSprite->color = Reddened(IconSprite->color);
}

// A text of (0.2, 0.1, 0) turns into (0.8, 0, 0) and keeps its alpha.
void InventoryIcon_script::MarkCountRed() { CountText->color = Reddened(CountText->color); }

// BackToDefault restores only the colours afterwards; the count's text returns with the next Set.
void InventoryIcon_script::Disable() {
  IconSprite->color = kBlack.WithAlpha(0.1f);
  CountText->text = CountTextShadow->text = "";
}

void InventoryIcon_script::BackToDefault() {
  IconSprite->color = DefaultColor;
  CountText->color = DefaultTextColor;
}

}  // namespace hearthmere
