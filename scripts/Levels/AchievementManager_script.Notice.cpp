// Where the notice of an unlock shows: off what the player presses and reads, and off the tiles that
// the board shows where it can.
#include <array>
#include <functional>
#include <optional>

#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/Achievement_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

/// The notice looks for its place in steps of this share of the screen's short side, so many each way.
constexpr float kNoticeStep = 0.02f;
constexpr int kMostNoticeSteps = 50;
/// The tile swells by a tenth as it unlocks; the notice keeps that room, and a few pixels more, around it.
constexpr float kNoticeSwell = 1.1f, kNoticeGap = 4;
/// The sizes that a notice tries, from its own down, before it lies over something.
constexpr std::array kNoticeSizes{1.0f, 0.9f, 0.8f};

bool HasRoom(const Rect& box) { return box.min.x < box.max.x && box.min.y < box.max.y; }

List<Rect> WithRoom(List<Rect> boxes) {
  std::erase_if(boxes, [](const Rect& box) { return !HasRoom(box); });
  return boxes;
}

/// The screens that show the board: a game in play and the finished map.
bool BoardIsShown() {
  const std::string& open = Global_script::MenuScript->OpenMenuString;
  return open.empty() || open == menu::kGameFinished;
}

}  // namespace

Rect AchievementManager_script::NoticeBox() const {
  if (!notice_) return {};
  const Rect rest = CameraScript->PicturesOnScreen(*notice_);
  if (!HasRoom(rest)) return {};
  // The tile swells about its middle as it unlocks, and its description with it.
  const Vec2 middle = (CameraScript->Cam->ToScreen() * notice_->World()).Point(glm::dvec2(0));
  const Rect swollen{middle + (rest.min - middle) * kNoticeSwell,
                     middle + (rest.max - middle) * kNoticeSwell};
  return {glm::min(rest.min, swollen.min) - kNoticeGap, glm::max(rest.max, swollen.max) + kNoticeGap};
}

List<Rect> AchievementManager_script::NoticeObstacles(Keep keep) const {
  List<Rect> boxes = MessageToPlayerSystem->InterfaceBoxes();
  if (keep == Keep::kControls) return WithRoom(std::move(boxes));
  // The message bar's place in play, which the message after the notice takes, and the headings and
  // captions of an open menu.
  if (MenuScript->OpenMenuString.empty()) boxes.push_back(CameraScript->MessageRoom());
  const Affine toScreen = CameraScript->Cam->ToScreen();
  if (MenuScript->OpenMenu) {
    const std::function<void(const Object&)> visit = [&](const Object& object) {
      if (!object.Active()) return;
      const Ref<TextMesh> text = object.Get<TextMesh>();
      if (text && text->enabled && !text->text.empty() &&
          Camera::Sees(object.Z() - CameraScript->Self().Z())) {
        boxes.push_back((toScreen * object.World()).Around(text->Layout().extent));
      }
      for (const Object* child : object.Children()) visit(*child);
    };
    visit(*MenuScript->OpenMenu);
  }
  if (keep == Keep::kTexts) return WithRoom(std::move(boxes));
  boxes.push_back(CameraScript->PicturesOnScreen(InGameLevelTarget->Self()));
  if (BoardIsShown()) {
    for (const Ref<Tile_script>& tile : Tiles) {
      if (!tile || !tile->Shows()) continue;
      if (const Ref<Collider> collider = tile->Self().Get<Collider>()) {
        boxes.push_back((toScreen * tile->Self().World()).Around(collider->Extent()));
      }
    }
  }
  return WithRoom(std::move(boxes));
}

bool AchievementManager_script::NoticeIsInTheWay() const {
  const Rect box = NoticeBox();
  if (!HasRoom(box)) return false;
  const Rect screen{{0, 0}, {Screen::Width(), Screen::Height()}};
  if (!screen.Contains(box.min) || !screen.Contains(box.max)) return true;
  return std::ranges::any_of(NoticeObstacles(Keep::kControls),
                             [&](const Rect& other) { return other.Overlaps(box); });
}

void AchievementManager_script::PlaceNotice() {
  if (!notice_) return;
  const Rect screen{{0, 0}, {Screen::Width(), Screen::Height()}};
  const float step = kNoticeStep * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
  const auto nearest = [&](const Rect& home, const List<Rect>& obstacles) {
    std::optional<Vec2> best;
    for (int across = -kMostNoticeSteps; across <= kMostNoticeSteps; ++across) {
      for (int up = -kMostNoticeSteps; up <= kMostNoticeSteps; ++up) {
        const Vec2 shift = Vec2(across, up) * step;
        if (best && glm::length(shift) >= glm::length(*best)) continue;
        const Rect box{home.min + shift, home.max + shift};
        if (screen.Contains(box.min) && screen.Contains(box.max) &&
            std::ranges::none_of(obstacles, [&](const Rect& other) { return other.Overlaps(box); })) {
          best = shift;
        }
      }
    }
    return best;
  };
  // The notice keeps off all that the list names, smaller where it must; where there is no room for
  // that, it may lie over the board, which it lets the taps through to, and the score bar, and then over
  // a menu's texts. It never covers a button, a card or the goods list; with no place for that either,
  // it keeps its corner at its own size.
  for (const Keep keep : {Keep::kEverything, Keep::kTexts, Keep::kControls}) {
    const List<Rect> obstacles = NoticeObstacles(keep);
    for (const float size : kNoticeSizes) {
      notice_->SetLocalScale(noticeScale_ * size);
      notice_->SetPosition(CameraScript->AchievementUnlockPosition->Position());
      const Rect home = NoticeBox();
      if (!HasRoom(home)) return;
      if (const std::optional<Vec2> shift = nearest(home, obstacles)) {
        const Camera& camera = *CameraScript->Cam;
        const Vec2 middle = home.Centre();
        notice_->SetXY(notice_->XY() + camera.ScreenToWorld(middle + *shift) - camera.ScreenToWorld(middle));
        return;
      }
    }
  }
  notice_->SetLocalScale(noticeScale_);
  notice_->SetPosition(CameraScript->AchievementUnlockPosition->Position());
}

}  // namespace hearthmere
