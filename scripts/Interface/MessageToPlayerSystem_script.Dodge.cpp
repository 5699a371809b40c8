// The bar steps up or down out of the way of what can be pressed.
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryMenu_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

/// How far the bar steps at a time, and how many steps it tries up and down and to each side, in its own
/// units.
constexpr float kStep = 0.1f;
constexpr int kMostSteps = 40, kMostSideSteps = 60;
/// The room that the bar keeps from what can be pressed, in pixels.
constexpr float kGap = 4;

float BoxArea(const Rect& rect) { return rect.Size().x * rect.Size().y; }

}  // namespace

void MessageToPlayerSystem_script::Update() {
  if (!messageOn || !Background->enabled) return;
  if (Blocks(ShiftedBox(shift_), false)) return Dodge();
  // A finished map may still glide to its place when the bar finds no room off it; once the view stands,
  // the bar looks once more.
  if (overMap_ && !CameraScript->focusing) {
    overMap_ = false;
    if (Blocks(ShiftedBox(shift_), true)) return Dodge();
  }
  // Where the bar was put aside, it comes back once its own place is free again.
  if (shift_ != Vec2(0) && !Blocks(ShiftedBox(Vec2(0)), true)) Shift(Vec2(0));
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
  for (const Ref<Object>& piece :
       {CameraScript->FreeMenuIcons, CameraScript->CardHolder, CameraScript->BottomButtons,
        CameraScript->CastleButtonHolder, CameraScript->PrevMenuButton, CameraScript->NextMenuButton,
        CameraScript->Deselector}) {
    if (piece) visit(*piece);
  }
  for (Object* button : {&CastleButton->Self(), &TreasuryScript->Self(), &RegencyMenu->Self(),
                         &BibleMenu->Self(), &GameMarkerScript->Self()}) {
    visit(*button);
  }
  return boxes;
}

List<Rect> MessageToPlayerSystem_script::InterfaceBoxes() const {
  List<Rect> boxes = PressableBoxes();
  for (const Object* plate : CameraScript->InventoryMenu->Self().Children()) {
    if (const Rect box = CameraScript->PicturesOnScreen(*plate); box.min.x < box.max.x) boxes.push_back(box);
  }
  return boxes;
}

List<Rect> MessageToPlayerSystem_script::Obstacles(bool withMap) const {
  List<Rect> boxes = InterfaceBoxes();
  // An achievement's notice comes first, and the bar makes room for it.
  if (const Rect notice = AchievementManager->NoticeBox(); notice.min.x < notice.max.x)
    boxes.push_back(notice);
  // A finished level's map stands still, and the bar keeps off it and its stars where it can.
  if (withMap && MenuScript->OpenMenuString == menu::kGameFinished) {
    const Affine toScreen = CameraScript->Cam->ToScreen();
    for (const Ref<Tile_script>& tile : Tiles) {
      if (tile && tile->Shows())
        boxes.push_back((toScreen * tile->Self().World()).Around(tile->Self().Box().Extent()));
    }
    if (GameScript->InCampaign()) {
      for (const Ref<SpriteView>& star : FinalStarDisplay->StarSprites) {
        if (star->color.a > 0) boxes.push_back(CameraScript->PicturesOnScreen(star->Self()));
      }
      const Object& score = *FinalStarDisplay->ScoreThing;
      boxes.push_back((toScreen * score.World()).Around(score.Sprite().Extent()));
    }
  }
  return boxes;
}

Rect MessageToPlayerSystem_script::ShiftedBox(Vec2 shift) const {
  const Affine place = CameraScript->Cam->ToScreen() * Background->Self().Parent()->World();
  const Rect extent = Background->Extent();
  const Rect box = place.Around({extent.min + shift, extent.max + shift});
  return {box.min - kGap, box.max + kGap};
}

bool MessageToPlayerSystem_script::Blocks(const Rect& box, bool withMap) const {
  return std::ranges::any_of(Obstacles(withMap),
                             [&](const Rect& pressable) { return pressable.Overlaps(box); });
}

void MessageToPlayerSystem_script::Dodge() {
  const Rect screen{{0, 0}, {Screen::Width(), Screen::Height()}};
  // Off the finished map too where it can; only where that leaves no place, over it.
  for (const bool withMap : {true, false}) {
    const List<Rect> obstacles = Obstacles(withMap);
    const auto clear = [&](Vec2 shift) {
      const Rect box = ShiftedBox(shift);
      return screen.Contains(box.min) && screen.Contains(box.max) &&
             std::ranges::none_of(obstacles, [&](const Rect& other) { return other.Overlaps(box); });
    };
    // The nearest free place above or below where the layout put the bar; only where there is none, as
    // beside a slender landscape screen's menu, one to the side.
    overMap_ = !withMap && CameraScript->focusing && MenuScript->OpenMenuString == menu::kGameFinished;
    for (int step = 0; step <= kMostSteps; ++step) {
      for (const float lift : {step * kStep, -step * kStep}) {
        if (clear({0, lift})) return Shift({0, lift});
      }
    }
    std::optional<Vec2> best;
    for (int side = -kMostSideSteps; side <= kMostSideSteps; ++side) {
      for (int step = -kMostSteps; step <= kMostSteps; ++step) {
        const Vec2 shift = Vec2(side, step) * kStep;
        if ((!best || glm::length(shift) < glm::length(*best)) && clear(shift)) best = shift;
      }
    }
    if (best) return Shift(*best);
  }
  // With no place at all, it stays where the layout put it.
  Shift(Vec2(0));
}

void MessageToPlayerSystem_script::Shift(Vec2 shift) {
  shift_ = shift;
  // Both stand at the bar's centre in the scene, so the shift is where they stand.
  for (Object* child : {&MessageText->Self(), &Background->Self()}) child->SetLocalXY(shift);
}

}  // namespace hearthmere
