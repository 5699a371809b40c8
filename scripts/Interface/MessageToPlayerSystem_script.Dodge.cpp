// The bar steps up or down out of the way of what can be pressed.
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

/// How far the bar steps at a time, and how many steps it tries each way, in its own units.
constexpr float kStep = 0.1f;
constexpr int kMostSteps = 40;
/// Boxes that touch by this many pixels only meet.
constexpr float kTouching = 2;

float BoxArea(const Rect& rect) { return rect.Size().x * rect.Size().y; }

}  // namespace

void MessageToPlayerSystem_script::Update() {
  if (messageOn && Background->enabled && Blocks(LiftedBox(lift_))) Dodge();
}

List<Rect> MessageToPlayerSystem_script::PressableBoxes() const {
  const Camera& camera = *CameraScript->Cam;
  const Affine toScreen = camera.ToScreen();
  const float screen = static_cast<float>(Screen::Width()) * Screen::Height();
  List<Rect> boxes;
  const std::function<void(const Object&)> visit = [&](const Object& object) {
    if (!object.Active()) return;
    const Ref<Collider> collider = object.Get<Collider>();
    const Ref<Tile_script> tile = object.Get<Tile_script>();
    if (collider && collider->enabled && object.Get<Global_script>() && (!tile || tile->isCard) &&
        Camera::Sees(object.Z() - camera.Self().Z())) {
      const Rect box = (toScreen * object.World()).Around(collider->Extent());
      // A page of its own, such as a scroll, lies under the bar on purpose.
      if (BoxArea(box) < screen / 2) boxes.push_back(box);
    }
    for (const Object* child : object.Children()) visit(*child);
  };
  if (MenuScript->OpenMenu) visit(*MenuScript->OpenMenu);
  if (ScrollsManager->InfoScroll->shown) visit(ScrollsManager->InfoScroll->Self());
  for (const Ref<Object>& piece : {CameraScript->FreeMenuIcons, CameraScript->CardHolder,
                                   CameraScript->BottomButtons, CameraScript->CastleButtonHolder}) {
    if (piece) visit(*piece);
  }
  for (Object* button :
       {&CastleButton->Self(), &TreasuryScript->Self(), &RegencyMenu->Self(), &BibleMenu->Self()}) {
    visit(*button);
  }
  return boxes;
}

Rect MessageToPlayerSystem_script::LiftedBox(float lift) const {
  const Object& plate = Background->Self();
  const Affine place = CameraScript->Cam->ToScreen() * plate.Parent()->World();
  const Rect extent = Background->Extent();
  const Vec2 at = plate.LocalXY();
  const Rect box = place.Around({extent.min + Vec2(at.x, lift), extent.max + Vec2(at.x, lift)});
  return {box.min + kTouching, box.max - kTouching};
}

bool MessageToPlayerSystem_script::Blocks(const Rect& box) const {
  return std::ranges::any_of(PressableBoxes(),
                             [&](const Rect& pressable) { return pressable.Overlaps(box); });
}

void MessageToPlayerSystem_script::Dodge() {
  const List<Rect> pressable = PressableBoxes();
  const Rect screen{{0, 0}, {Screen::Width(), Screen::Height()}};
  const auto clear = [&](float lift) {
    const Rect box = LiftedBox(lift);
    return screen.Contains(box.min) && screen.Contains(box.max) &&
           std::ranges::none_of(pressable, [&](const Rect& other) { return other.Overlaps(box); });
  };
  // The nearest free place to where the layout put the bar; with none, it stays there.
  float best = 0;
  for (int step = 0; step <= kMostSteps; ++step) {
    if (clear(step * kStep)) {
      best = step * kStep;
      break;
    }
    if (clear(-step * kStep)) {
      best = -step * kStep;
      break;
    }
  }
  Lift(best);
}

void MessageToPlayerSystem_script::Lift(float lift) {
  lift_ = lift;
  for (Object* child : {&MessageText->Self(), &Background->Self()}) child->SetLocalY(lift);
}

}  // namespace hearthmere
