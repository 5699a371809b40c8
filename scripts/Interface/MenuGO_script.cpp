// Leads a controller through the buttons of one menu.
#include "scripts/Interface/MenuGO_script.h"

#include "scripts/Interface/Button_script.h"
#include "scripts/Interface/Camera_script.h"

namespace hearthmere {
namespace {

/// Where a direction leads on the screen, and the neighbour that a scene may name for it.
struct Way {
  Vec2 onScreen;
  Ref<Button_script> Button_script::*neighbour;
};

constexpr std::array kWays = {
    Way{{0, 1}, &Button_script::NextButtonUp},
    Way{{0, -1}, &Button_script::NextButtonDown},
    Way{{-1, 0}, &Button_script::NextButtonLeft},
    Way{{1, 0}, &Button_script::NextButtonRight},
};

/// A step aside counts this much more than a step ahead, which keeps the glow in its row or column.
constexpr float kSidewaysWeight = 2.5f;
/// Buttons that are less far ahead, as a part of their distance aside, lie beside and not ahead.
constexpr float kLeastSlope = 0.1f;

Vec2 ScreenPoint(const Button_script& button) {
  const Object& object = button.Self();
  return Camera::Main()->WorldToScreen(object.World().Point(object.Box().offset));
}

bool InView(Ref<Button_script> button) {
  if (!button) return false;
  const Object& object = button->Self();
  if (!object.Active() || !object.Box().enabled || object.Z() <= depth::kCamera) return false;
  return Rect{Vec2(0), Vec2(Screen::Width(), Screen::Height())}.Contains(ScreenPoint(*button));
}

void AddButtonsInView(const Object& object, List<Ref<Button_script>>& buttons) {
  if (const auto button = object.Get<Button_script>(); InView(button)) buttons.push_back(button);
  for (const Object* child : object.Children()) AddButtonsInView(*child, buttons);
}

}  // namespace

REGISTER_COMPONENT(MenuGO_script);

void MenuGO_script::Configure(Fields& fields) {
  fields.Read("DefaultButton", DefaultButton);
  CurrentButton = DefaultButton;
}

void MenuGO_script::Move(Direction direction) {
  if (!CurrentButton) return;
  const Way& way = kWays.at(static_cast<int>(direction));
  Ref<Button_script> next = (*CurrentButton).*way.neighbour;
  if (!InView(next)) {
    CollectButtons();
    next = NearestToward(way.onScreen);
  }
  if (next) Select(next);
}

void MenuGO_script::Select(Ref<Button_script> button) {
  Unhighlight();
  CurrentButton = button;
  if (button) button->Highlight();
}

void MenuGO_script::HighlightCurrentButton() {
  if (InView(CurrentButton)) {
    CurrentButton->Highlight();
  } else if (InView(DefaultButton)) {
    Select(DefaultButton);
  } else {
    CollectButtons();
    Select(AllButtons.empty() ? nullptr : AllButtons.front());
  }
}

void MenuGO_script::Unhighlight() {
  if (CurrentButton) CurrentButton->Unhighlight();
}

void MenuGO_script::CollectButtons() {
  const Camera_script& camera = *Global_script::CameraScript;
  AllButtons.clear();
  AddButtonsInView(Self(), AllButtons);
  for (const Ref<Object>& shared : {camera.BottomButtons, camera.PrevMenuButton, camera.NextMenuButton}) {
    AddButtonsInView(*shared, AllButtons);
  }
}

Ref<Button_script> MenuGO_script::NearestToward(Vec2 way) const {
  const Vec2 from = ScreenPoint(*CurrentButton);
  Ref<Button_script> nearest;
  float least = 0;
  for (const Ref<Button_script>& button : AllButtons) {
    const Vec2 step = ScreenPoint(*button) - from;
    const float ahead = glm::dot(step, way);
    const float aside = glm::length(step - way * ahead);
    if (ahead <= aside * kLeastSlope) continue;
    const float cost = ahead + aside * kSidewaysWeight;
    if (nearest && cost >= least) continue;
    nearest = button;
    least = cost;
  }
  return nearest;
}

}  // namespace hearthmere
