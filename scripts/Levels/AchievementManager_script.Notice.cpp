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

/// A scroll is a page of its own, over play as over a menu, and the notice keeps off all of it: behind
/// the scroll it would show in part, and its description, which stands before every page, would lie
/// over the scroll's picture and text.
List<Rect> ShownScroll() {
  const InfoScroll_script& scroll = *Global_script::ScrollsManager->InfoScroll;
  if (!scroll.shown) return {};
  return {scroll.PaperOnScreen()};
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
  boxes.Append(ShownScroll());
  if (keep == Keep::kControls) return WithRoom(std::move(boxes));
  const Affine toScreen = CameraScript->Cam->ToScreen();
  // The headings and captions of an open menu.
  const std::function<void(const Object&)> visit = [&](const Object& object) {
    if (!object.Active()) return;
    const Ref<TextMesh> text = object.Get<TextMesh>();
    if (text && text->enabled && !text->text.empty() && Camera::Sees(object.Z() - CameraScript->Self().Z())) {
      boxes.push_back((toScreen * object.World()).Around(text->Layout().extent));
    }
    for (const Object* child : object.Children()) visit(*child);
  };
  if (MenuScript->OpenMenu) visit(*MenuScript->OpenMenu);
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
  // the taps through to, and then over a menu's texts. It never covers a button, a card, the goods list
  // or a shown scroll: beside a scroll that leaves no room, it waits for the scroll to close. With no
  // place otherwise, it stands in its corner at its own size until the screen changes.
  noticeStuck_.reset();
  noticeWaits_ = false;
  for (const Keep keep : {Keep::kEverything, Keep::kBoard, Keep::kTexts, Keep::kControls}) {
    if (PlaceNoticeOff(NoticeObstacles(keep))) {
      noticeKeeps_ = keep;
      return;
    }
  }
  noticeKeeps_ = Keep::kControls;
  if (ScrollsManager->InfoScroll->shown) return WaitForTheScroll();
  noticeStuck_.emplace(MenuScript->OpenMenuString, Screen::Width(), Screen::Height());
  notice_->SetLocalScale(noticeScale_);
  notice_->SetPosition(CameraScript->AchievementUnlockPosition->Position());
}

bool AchievementManager_script::NoticeMeetsTheScroll() const {
  const Rect box = NoticeBox();
  return HasRoom(box) &&
         std::ranges::any_of(ShownScroll(), [&](const Rect& scroll) { return scroll.Overlaps(box); });
}

void AchievementManager_script::FollowTheScroll() {
  if (noticeWaits_) {
    noticeWaitedSeconds_ += Time::Delta();
    // Once the scroll has closed the notice shows; its place is looked for as the screen stands then.
    if (!ScrollsManager->InfoScroll->shown) noticeToPlace_ = true;
  } else if (NoticeMeetsTheScroll()) {
    // A scroll that opens over it, also as it swells, sends it to wait at once; whether there is room
    // beside the scroll is seen once it has swollen.
    WaitForTheScroll();
    noticeToPlace_ = true;
  }
}

void AchievementManager_script::WaitForTheScroll() {
  noticeWaits_ = true;
  notice_->SetZ(depth::kHidden);
}

Routine AchievementManager_script::SeenFor(float seconds) {
  // Without a wait this is the plain wait, frame for frame; the time that the notice waited is added on.
  noticeWaitedSeconds_ = 0;
  for (float owed = seconds; owed > 0; owed = std::exchange(noticeWaitedSeconds_, 0)) {
    co_await Seconds(owed);
    co_await Until([this] { return !noticeWaits_; });
  }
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
