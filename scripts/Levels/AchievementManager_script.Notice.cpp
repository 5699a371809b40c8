// Where the notice of an unlock shows: off what the player presses and reads, and off the tiles that
// the board shows where it can.
#include <array>
#include <functional>
#include <optional>
#include <tuple>

#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/Achievement_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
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

/// A scroll is no menu: it opens over play as well, and its title says what it is about.
List<Rect> ScrollHeads() {
  const InfoScroll_script& scroll = *Global_script::ScrollsManager->InfoScroll;
  const Camera_script& camera = *Global_script::CameraScript;
  const Object& title = scroll.TitleText->Self();
  if (!scroll.shown || !Camera::Sees(title.Z() - camera.Self().Z())) return {};
  return {(camera.Cam->ToScreen() * title.World()).Around(scroll.TitleText->Layout().extent)};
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
  for (const Rect& head : ScrollHeads()) boxes.push_back(head);
  if (keep == Keep::kHeads) return WithRoom(std::move(boxes));
  const InfoScroll_script& scroll = *ScrollsManager->InfoScroll;
  const Affine toScreen = CameraScript->Cam->ToScreen();
  // The headings and captions of an open menu and of a shown scroll.
  const std::function<void(const Object&)> visit = [&](const Object& object) {
    if (!object.Active()) return;
    const Ref<TextMesh> text = object.Get<TextMesh>();
    if (text && text->enabled && !text->text.empty() && Camera::Sees(object.Z() - CameraScript->Self().Z())) {
      boxes.push_back((toScreen * object.World()).Around(text->Layout().extent));
    }
    for (const Object* child : object.Children()) visit(*child);
  };
  if (MenuScript->OpenMenu) visit(*MenuScript->OpenMenu);
  if (scroll.shown) visit(scroll.Self());
  // A finished level's stars and score.
  if (MenuScript->OpenMenuString == menu::kGameFinished && GameScript->InCampaign()) {
    const auto seen = [&](const SpriteView& sprite) {
      if (sprite.enabled && sprite.color.a > 0)
        boxes.push_back((toScreen * sprite.Self().World()).Around(sprite.Extent()));
    };
    for (const Ref<SpriteView>& star : FinalStarDisplay->StarSprites) seen(*star);
    seen(FinalStarDisplay->ScoreThing->Sprite());
  }
  if (keep == Keep::kTexts) return WithRoom(std::move(boxes));
  if (BoardIsShown()) {
    for (const Ref<Tile_script>& tile : Tiles) {
      if (!tile || !tile->Shows()) continue;
      if (const Ref<Collider> collider = tile->Self().Get<Collider>()) {
        boxes.push_back((toScreen * tile->Self().World()).Around(collider->Extent()));
      }
    }
  }
  if (keep == Keep::kBoard) return WithRoom(std::move(boxes));
  // The score bar, and the message bar's place in play, which the message after the notice takes; the
  // bar makes room for a notice elsewhere where it must.
  boxes.push_back(CameraScript->PicturesOnScreen(InGameLevelTarget->Self()));
  if (MenuScript->OpenMenuString.empty() || BoardIsShown()) boxes.push_back(CameraScript->MessagePlace());
  return WithRoom(std::move(boxes));
}

void AchievementManager_script::KeepNoticeShape() {
  const Vec2 layer = CameraScript->MyGUIlayer->LocalScale();
  if (layer == noticeLayer_) return;
  // The same size in the screen's heights, and no stretch across.
  noticeScale_ = {noticeScale_.x * noticeLayer_.x / layer.x * layer.y / noticeLayer_.y, noticeScale_.y};
  noticeLayer_ = layer;
  noticeToPlace_ = true;
}

bool AchievementManager_script::NoticeIsInTheWay() const {
  const Rect box = NoticeBox();
  if (!HasRoom(box)) return false;
  // Where no place was found, it stays until the screen changes.
  const std::tuple<std::string, int, int> screenNow{MenuScript->OpenMenuString, Screen::Width(),
                                                    Screen::Height()};
  if (noticeStuck_ == screenNow) return false;
  const Rect screen{{0, 0}, {Screen::Width(), Screen::Height()}};
  if (!screen.Contains(box.min) || !screen.Contains(box.max)) return true;
  // The board and the score bar move under it as the camera glides, which is no cause to move.
  const List<Rect> obstacles = NoticeObstacles(std::min(noticeKeeps_, Keep::kTexts));
  return std::ranges::any_of(obstacles, [&](const Rect& other) { return other.Overlaps(box); });
}

void AchievementManager_script::PlaceNotice() {
  if (!notice_) return;
  // The notice keeps off all that the list names, smaller where it must; where there is no room for
  // that, it may lie over the score bar and the message bar's place, then over the board, which it lets
  // the taps through to, then over a menu's or a scroll's texts, and then over a scroll's title. It never
  // covers a button, a card or the goods list; with no place for that either, as where a scroll lies over
  // a menu's cards, it still keeps off the scroll's title where it can, and else its corner at its own
  // size. There it stays until the screen changes.
  noticeStuck_.reset();
  for (const Keep keep : {Keep::kEverything, Keep::kBoard, Keep::kTexts, Keep::kHeads, Keep::kControls}) {
    if (PlaceNoticeOff(NoticeObstacles(keep))) {
      noticeKeeps_ = keep;
      return;
    }
  }
  noticeKeeps_ = Keep::kControls;
  noticeStuck_.emplace(MenuScript->OpenMenuString, Screen::Width(), Screen::Height());
  if (PlaceNoticeOff(WithRoom(ScrollHeads()))) return;
  notice_->SetLocalScale(noticeScale_);
  notice_->SetPosition(CameraScript->AchievementUnlockPosition->Position());
}

bool AchievementManager_script::PlaceNoticeOff(const List<Rect>& obstacles) {
  const Rect screen{{0, 0}, {Screen::Width(), Screen::Height()}};
  const float step = kNoticeStep * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
  const auto nearest = [&](const Rect& home) {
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
  for (const float size : kNoticeSizes) {
    notice_->SetLocalScale(noticeScale_ * size);
    notice_->SetPosition(CameraScript->AchievementUnlockPosition->Position());
    const Rect home = NoticeBox();
    // Nothing of it shows, so there is nothing to place.
    if (!HasRoom(home)) return true;
    if (const std::optional<Vec2> shift = nearest(home)) {
      const Camera& camera = *CameraScript->Cam;
      const Vec2 middle = home.Centre();
      notice_->SetXY(notice_->XY() + camera.ScreenToWorld(middle + *shift) - camera.ScreenToWorld(middle));
      return true;
    }
  }
  return false;
}

}  // namespace hearthmere
