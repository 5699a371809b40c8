// Makes an object tappable.
#include "scripts/Interface/Button_script.h"

#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

constexpr float kPressedScale = 1.15f;
constexpr int kSteadyChild = 1;
constexpr Vec2 kGlowScale{0.5f, 0.4f};
constexpr float kGlowDepth = -0.1f;
/// How much larger than the button the glow's picture is drawn.
constexpr Vec2 kGlowMargin{0.34f};
/// How far inside the screen's edge the glow of a screen-sized button stands.
constexpr Vec2 kGlowInset{0.12f};

/// What the eye takes for the button, which may be less than what takes the pointer.
Rect FaceOf(const Object& button) {
  if (const auto own = button.Get<SpriteView>()) return own->Extent();
  const Ref<SpriteView> inner = button.ChildCount() > 0 ? button.Child(0).Get<SpriteView>() : nullptr;
  if (!inner) return button.Box().Extent();
  return (button.World().Inverse() * inner->Self().World()).Around(inner->Extent());
}

/// The face, cut to the screen so that the glow of a button as large as the screen stays in sight.
Rect WithinScreen(const Rect& face, const Object& button) {
  const Vec2 topLeft = Global_script::GlobalTopLeft->XY();
  const Vec2 bottomRight = Global_script::GlobalBottomRight->XY();
  const Rect screen =
      button.World().Inverse().Around({{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}});
  const Vec2 inset = kGlowMargin * 0.5f + kGlowInset;
  return {glm::max(face.min, screen.min + inset), glm::min(face.max, screen.max - inset)};
}

}  // namespace

REGISTER_COMPONENT(Button_script);

void Button_script::Configure(Fields& fields) {
  fields.Read("animateOnTouch", animateOnTouch);
  fields.Read("NextButtonUp", NextButtonUp);
  fields.Read("NextButtonDown", NextButtonDown);
  fields.Read("NextButtonLeft", NextButtonLeft);
  fields.Read("NextButtonRight", NextButtonRight);
}

void Button_script::Start() {
  Reset();
  isDeselector = Self().Name() == "Deselector" || Self().Name() == "Castle_Button";
}

void Button_script::Reset() {
  DefaultScale = Self().LocalScale();
  grown_ = false;
}

void Button_script::OnPress() {
  cancel = false;
  if (!animateOnTouch || grown_) return;
  // The layout may have given the button another parent, and with it another scale, since it started.
  Reset();
  ScaleTo(DefaultScale * kPressedScale);
  grown_ = true;
}

void Button_script::OnExit() {
  Shrink();
  cancel = true;
}

void Button_script::OnRelease() {
  if (cancel) return;
  Shrink();
  StartRoutine(routine::kSendClick, SendClick());
}

void Button_script::Shrink() {
  if (std::exchange(grown_, false)) ScaleTo(DefaultScale);
}

void Button_script::ScaleTo(Vec2 scale) {
  if (isDeselector) {
    Object& steady = Self().Child(kSteadyChild);
    steady.SetLocalScale(steady.LocalScale() * Self().LocalScale() / scale);
  }
  Self().SetLocalScale(scale);
}

Routine Button_script::SendClick() { return PublishPress(Self().Name()); }

Routine Button_script::PublishPress(std::string name) {
  // A press is meant for the screen on which it was made. The press before it, handled in this same
  // frame, may open another menu or close this one, and would leave this press to a button now hidden.
  const Ref<Object> menu = MenuScript->OpenMenu;
  const std::string menuName = MenuScript->OpenMenuString;
  co_await EndOfFrame();
  if (MenuScript->OpenMenu != menu || MenuScript->OpenMenuString != menuName) co_return;
  // The press before this one may have begun to leave the screen that both were meant for.
  if (MenuBackgroundAndAnimation->FullScreenBoxCollider->enabled) co_return;
  UIButtonPress = name;
  co_await EndOfFrame();
  UIButtonPress.clear();
}

void Button_script::Highlight() {
  if (MyGlow) return;
  const Rect area = WithinScreen(FaceOf(Self()), Self());
  MyGlow = Instantiate(BigButtonGlow, Self().Position(), CurrentQuaternion);
  MyGlow->SetParent(Self());
  MyGlow->SetLocalPosition({area.Centre(), kGlowDepth});
  MyGlow->SetLocalScale(kGlowScale);
  MyGlow->Child(0).Sprite().size = area.Size() + kGlowMargin;
}

void Button_script::Unhighlight() {
  if (MyGlow) MyGlow->Destroy();
  MyGlow = nullptr;
}

}  // namespace hearthmere
