// Where the board is seen: in the room that the interface leaves free on the screen.
#include "scripts/Interface/Camera_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/CastleButton_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Levels/DeckMessage_script.h"
#include "scripts/Levels/FinalStarDisplay_script.h"
#include "scripts/Levels/LevelStarInfoScreen_script.h"
#include "scripts/Levels/LevelTarget_script.h"
#include "scripts/Levels/LevelTitle_script.h"

namespace hearthmere {
namespace {

/// Around the board's outer tiles, so that their edges are not cut.
constexpr float kBoardMargin = 0.1f;
/// The frame that the ring draws reaches this far beyond the outer tiles, with a sliver of room.
constexpr float kFrameReach = 0.35f;
/// The default view zooms out at most this far to show the whole board; a larger board is panned.
constexpr float kMostZoomOut = 2.5f;
/// Half of two lines of the message bar's plate, and what it stands out beyond its text, in its own units.
constexpr Vec2 kMessageLine{0.25f, 0.6f};
/// The one line of the message bar that invites the player to start, in the bar's own units.
constexpr Rect kInvitation{{-1.5f, -0.35f}, {1.5f, 0.35f}};
/// How near the view must stand to the default framing, as a share of its size, to be that framing.
constexpr float kFramingSlack = 1e-3f;
/// What a level's introduction keeps free around its map, as a share of the screen's short side.
constexpr float kIntroductionMargin = 0.03f;
/// Rounding, which is no reason to leave the framed view.
constexpr float kFitTolerance = 1.0001f;
/// The finished map fits the room that its stars and buttons leave, and a small map grows there to at
/// most the map view's size divided by this.
constexpr float kMostFinishShrink = 0.6f;
/// The room between a finished level's stars and the screen's left edge in landscape, as a share of the
/// screen's short side.
constexpr float kFinishStarsInset = 0.02f;

float Area(const Rect& rect) { return std::max(rect.Size().x, 0.0f) * std::max(rect.Size().y, 0.0f); }

}  // namespace

Rect Camera_script::OnScreen(const Object& piece, Vec2 shift, bool seenOnly) const {
  const Affine toScreen = Cam->ToScreen();
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  const auto add = [&](const Object& object, const Rect& extent) {
    const Rect seen = (toScreen * object.World()).Around({extent.min + shift, extent.max + shift});
    box = {glm::min(box.min, seen.min), glm::max(box.max, seen.max)};
  };
  const std::function<void(const Object&)> visit = [&](const Object& object) {
    if (!object.Active()) return;
    const Ref<Collider> collider = object.Get<Collider>();
    if (collider && collider->enabled && (!seenOnly || Camera::Sees(object.Z() - Self().Z()))) {
      add(object, collider->Extent());
    }
    for (const Object* child : object.Children()) visit(*child);
  };
  visit(piece);
  // A plate without a collider, such as the bar's frame, counts by its picture.
  if (const Ref<SpriteView> sprite = piece.Get<SpriteView>();
      sprite && sprite->enabled && box.min.x > box.max.x) {
    add(piece, sprite->Extent());
  }
  return box;
}

Rect Camera_script::OnScreenMoved(const Object& piece, Vec2 shift) const {
  // A shift in the world, undone by the piece's own turn and scale.
  return OnScreen(piece, piece.World().Inverse().Direction(glm::dvec2(shift)));
}

Rect Camera_script::RoomLeftBy(const List<Rect>& pieces, Rim rim) const {
  // Every rectangle between the pieces' edges is tried; the one that shows the board largest wins.
  const Rect screen{{0, 0}, {Screen::Width(), Screen::Height()}};
  List<float> xs{screen.min.x, screen.max.x}, ys{screen.min.y, screen.max.y};
  for (const Rect& piece : pieces) {
    for (const float x : {piece.min.x, piece.max.x}) {
      if (x > screen.min.x && x < screen.max.x) xs.push_back(x);
    }
    for (const float y : {piece.min.y, piece.max.y}) {
      if (y > screen.min.y && y < screen.max.y) ys.push_back(y);
    }
  }
  const Vec2 board = BoardOnScreen(rim);
  Rect best = screen;
  float largest = -1;
  for (const float left : xs) {
    for (const float right : xs) {
      if (right <= left) continue;
      for (const float bottom : ys) {
        for (const float top : ys) {
          if (top <= bottom) continue;
          const Rect room{{left, bottom}, {right, top}};
          const float tile = std::min(room.Size().x / board.x, room.Size().y / board.y);
          if (tile <= largest) continue;
          if (std::ranges::none_of(pieces, [&](const Rect& piece) { return piece.Overlaps(room); })) {
            largest = tile;
            best = room;
          }
        }
      }
    }
  }
  return best;
}

Rect Camera_script::PlayRoom() const {
  List<Rect> pieces;
  const auto shifted = [&](Object& piece, Vec2 shift) { pieces.push_back(OnScreenMoved(piece, shift)); };
  // The level's bar comes down to its place, wherever it is now, and pushes the icons below it along.
  Vec2 barDown{0};
  if (GameScript->InCampaign()) {
    Object& bar = InGameLevelTarget->Self();
    barDown = LevelTargetDefaultTransform->XY() - bar.XY();
    shifted(bar.Child(0), barDown);
  }
  const Rect tray = TrayShownOnScreen();
  pieces.push_back(tray);
  // A marked tile puts the held cards away and shows the button that unmarks it in their place.
  pieces.push_back(OnScreen(*Deselector));
  for (int child = 0; child < FreeMenuIcons->ChildCount(); ++child)
    shifted(FreeMenuIcons->Child(child), barDown);
  pieces.push_back(OnScreen(*CastleButtonHolder));
  pieces.push_back(OnScreen(CastleButton->Self()));
  pieces.push_back(OnScreen(TreasuryScript->Self()));
  // The same two as the card holder shows.
  if (!MenuScript->LoadedLevel || GameScript->regencyMenuUnlocked())
    pieces.push_back(OnScreen(RegencyMenu->Self()));
  if (GameScript->churchActive) pieces.push_back(OnScreen(BibleMenu->Self()));
  pieces.push_back(MessageRoom());
  std::erase_if(pieces, [](const Rect& box) { return box.min.x > box.max.x; });
  return RoomLeftBy(pieces);
}

Rect Camera_script::MessageRoom() const {
  // The message bar speaks from its place above the held cards, and is not to lie on the board. In
  // landscape it keeps to the strip beside them, which the board does not reach anyway.
  const TextMesh& message = *MessageToPlayerSystem->MessageText;
  const Vec2 line = Vec2(message.box.x, 0) / 2.0f + kMessageLine;
  Rect bar = (Cam->ToScreen() * message.Self().World()).Around({-line, line});
  if (landscape) bar.max.y = std::min(bar.max.y, TrayShownOnScreen().max.y);
  return bar;
}

Vec2 Camera_script::BoardOnScreen(Rim rim) const {
  const int ring = rim == Rim::kRing ? 0 : 2;
  const float margin = rim == Rim::kFrame ? kFrameReach : kBoardMargin;
  const Vec2 board = Vec2(BoardSizeX - ring, BoardSizeY - ring) + 2 * margin;
  return landscape ? Vec2(board.y, board.x) : board;
}

float Camera_script::SizeToFitIn(const Rect& room, Rim rim) const {
  const Vec2 board = BoardOnScreen(rim);
  const float height = static_cast<float>(Screen::Height());
  return std::max(board.x * height / (2 * room.Size().x), board.y * height / (2 * room.Size().y));
}

Rect Camera_script::RoomInWorld(const Rect& room, float size) const {
  // From the screen's middle, in world units at that size; the camera may be turned.
  const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
  const float scale = size / Cam->size;
  const Vec2 origin = Cam->ScreenToWorld(middle);
  const Vec2 a = (Cam->ScreenToWorld(room.min) - origin) * scale;
  const Vec2 b = (Cam->ScreenToWorld(room.max) - origin) * scale;
  return {glm::min(a, b), glm::max(a, b)};
}

Vec2 Camera_script::FramedIn(const Rect& window, Vec2 position) const {
  const Vec2 reach = Vec2(BoardSizeX + 1, BoardSizeY + 1) / 2.0f;
  // The playable tiles with their margin, which stay inside the room however far the board is dragged.
  const Vec2 playable = Vec2(BoardSizeX - 2, BoardSizeY - 2) / 2.0f + kBoardMargin;
  const Vec2 centre = BoardGO->XY();
  for (const int axis : {0, 1}) {
    const float low = window.min[axis], high = window.max[axis];
    const float least = centre[axis] - high + playable[axis], most = centre[axis] - low - playable[axis];
    // The board fits across with its ring: it stands in the middle of the room. Otherwise the room keeps
    // on it, and its playable tiles within the room.
    if (high - low >= 2 * reach[axis] || least > most) {
      position[axis] = DefaultPosition[axis] - (low + high) / 2;
    } else {
      const float onBoard =
          std::clamp(position[axis], centre[axis] - reach[axis] - low, centre[axis] + reach[axis] - high);
      position[axis] = std::clamp(onBoard, least, most);
    }
  }
  return position;
}

bool Camera_script::FramesThePlayRoom() const {
  // In play the held cards put away for a marked tile come back, and the button that unmarks it stands in
  // their room meanwhile. A card on the board is looked at freely, so that the buttons around it are reached.
  const bool inPlay = MenuScript->OpenMenuString.empty() && !SnappedCard;
  return TargetZoomString == "default" && !GameScript->mapView && CardHolderScript &&
         (!CardHolderScript->hidden || inPlay) && BoardFitsThePlayRoom(Cam->size);
}

bool Camera_script::BoardFitsThePlayRoom(float size) const {
  return BoardSizeX > 2 && SizeToFitIn(PlayRoom()) <= size * kFitTolerance;
}

float Camera_script::GetDefaultZoomFloat() const {
  const float preset = SizeForLongSide(DefaultZoom);
  if (BoardSizeX <= 2) return preset;
  // A board that does not fit even zoomed out is looked at piece by piece, as from the preset.
  const float fit = SizeToFitIn(PlayRoom());
  return fit <= preset * kMostZoomOut ? std::max(preset, fit) : preset;
}

Vec2 Camera_script::DefaultFraming(Vec2 position) const {
  const float size = GetDefaultZoomFloat();
  if (BoardFitsThePlayRoom(size)) return BoardGO->XY() - RoomInWorld(PlayRoom(), size).Centre();
  return LimitedFor(position, ViewSize() * size / Cam->size);
}

bool Camera_script::AtDefaultFraming() const {
  if (TargetZoomString != "default" || GameScript->mapView || followingWorker || dragging) return false;
  // On its way there, or standing where it arrived: a drag or a zoom since has moved it away.
  if (focusing) return glidingToDefault_;
  return framedAt_ && glm::distance(Self().XY(), framedAt_->first) < kFramingSlack * Cam->size &&
         std::abs(Cam->size - framedAt_->second) < kFramingSlack * Cam->size;
}

void Camera_script::GlideToDefault(std::optional<Vec2> position) {
  const float size = GetDefaultZoomFloat();
  // A board panned piece by piece shows its middle first, wherever the screen before left the view.
  const Vec2 middle = BoardGO->XY() - RoomInWorld(PlayRoom(), size).Centre();
  GlideTo(DefaultFraming(position.value_or(middle)), size);
  glidingToDefault_ = true;
  fromTheMiddle_ = !position;
  GameScript->mapView = false;
  TargetZoomString = "default";
}

Rect Camera_script::PicturesOnScreen(const Object& piece) const {
  const Affine toScreen = Cam->ToScreen();
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  const std::function<void(const Object&)> visit = [&](const Object& object) {
    if (!object.Active()) return;
    // A picture put away behind the camera, such as the map size sign of a level, takes no room.
    if (const Ref<SpriteView> sprite = object.Get<SpriteView>();
        sprite && sprite->enabled && Camera::Sees(object.Z() - Self().Z())) {
      const Rect seen = (toScreen * object.World()).Around(sprite->Extent());
      box = {glm::min(box.min, seen.min), glm::max(box.max, seen.max)};
    }
    for (const Object* child : object.Children()) visit(*child);
  };
  visit(piece);
  return box;
}

void Camera_script::FrameFinishedMap() {
  if (!GameScript->InCampaign()) return FrameMapAboveButtons();
  // A level's stars and score stay in sight and the map takes the room beside them: below them on a
  // tall screen, and on a wide one to their right, where they slide from the middle to the left.
  Object& display = FinalStarDisplay->Self();
  const Vec2 shown = display.LocalXY();
  display.SetXY(FinalStarDisplay->HomePlace());
  if (landscape) {
    const float inset = kFinishStarsInset * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
    const float left = PicturesOnScreen(display).min.x - inset;
    display.SetXY(Cam->ScreenToWorld(Cam->WorldToScreen(display.XY()) - Vec2(left, 0)));
  }
  const Rect stars = PicturesOnScreen(display);
  // The camera glides to the map, and the display with it: the slide is within the interface.
  FinalStarDisplay->SlideTo(display.LocalXY());
  display.SetLocalXY(shown);
  // The message bar tells here of the achievements that the level has earned, and the map leaves it
  // its place.
  FrameMapBeside({stars, MessagePlace()});
  framing_ = &Camera_script::FrameFinishedMap;
}

void Camera_script::FrameMapAboveButtons() {
  FrameMapBeside({});
  framing_ = &Camera_script::FrameMapAboveButtons;
}

Rect Camera_script::MessagePlace() const {
  if (MenuScript->OpenMenuString != menu::kGameFinished) return MessageRoom();
  // On a finished level's screen its buttons stand there, and the bar speaks from above them, as high
  // as a message of two lines; the strip beside the held cards is no limit there.
  const TextMesh& message = *MessageToPlayerSystem->MessageText;
  const Vec2 line = Vec2(message.box.x, 0) / 2.0f + kMessageLine;
  Rect bar = (Cam->ToScreen() * message.Self().World()).Around({-line, line});
  const List<Rect> buttons = MessageToPlayerSystem->PressableBoxes();
  const float gap = kFinishStarsInset * static_cast<float>(Screen::Height());
  for (bool lifted = true; lifted && bar.min.y < Screen::Height();) {
    lifted = false;
    for (const Rect& button : buttons) {
      if (!button.Overlaps(bar)) continue;
      const float lift = button.max.y - bar.min.y + gap;
      bar = {bar.min + Vec2(0, lift), bar.max + Vec2(0, lift)};
      lifted = true;
    }
  }
  return bar;
}

void Camera_script::FrameMapBeside(List<Rect> pieces) {
  pieces.push_back(OnScreen(*BottomButtons, Vec2(0), true));
  if (MenuScript->OpenMenu) {
    for (const Object* child : MenuScript->OpenMenu->Children()) {
      pieces.push_back(OnScreen(*child, Vec2(0), true));
    }
  }
  const float screen = static_cast<float>(Screen::Width()) * Screen::Height();
  // A button over the whole screen, such as the one that leaves the screenshot view, takes no room.
  std::erase_if(pieces, [&](const Rect& box) { return box.min.x > box.max.x || Area(box) >= screen / 2; });
  // A finished map is shown whole, in its frame.
  const Rect room = RoomLeftBy(pieces, Rim::kFrame);
  const float mapView = GetMapViewZoomFloatOrig();
  const float size = std::max(SizeToFitIn(room, Rim::kFrame), mapView * kMostFinishShrink);
  GlideTo(BoardGO->XY() - RoomInWorld(room, size).Centre(), size);
}

void Camera_script::FrameIntroduction() {
  List<Rect> pieces{PicturesOnScreen(LevelStarInfoScreen->Self()), PicturesOnScreen(LevelTitleScript->Self()),
                    PicturesOnScreen(DeckMessageScript->Self())};
  if (MenuScript->OpenMenu) {
    for (const Object* child : MenuScript->OpenMenu->Children())
      pieces.push_back(OnScreen(*child, Vec2(0), true));
  }
  // The invitation to start comes next, on one line of the message bar.
  const Object& bar = MessageToPlayerSystem->Self();
  pieces.push_back((Cam->ToScreen() * bar.World()).Around(kInvitation));
  const float screen = static_cast<float>(Screen::Width()) * Screen::Height();
  std::erase_if(pieces, [&](const Rect& box) { return box.min.x > box.max.x || Area(box) >= screen / 2; });
  const Rect room = RoomLeftBy(pieces, Rim::kRing);
  // As large as the room allows, with a margin to the pieces around it and to the screen's edges.
  const float margin = kIntroductionMargin * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
  const Rect inside{room.min + margin, room.max - margin};
  const float size = SizeToFitIn(inside.Size().x > 0 && inside.Size().y > 0 ? inside : room, Rim::kRing);
  GlideTo(BoardGO->XY() - RoomInWorld(room, size).Centre(), size);
  ScreenWidthOnZoomStart = Screen::Width();
  framing_ = &Camera_script::FrameIntroduction;
}

void Camera_script::FramePreview() {
  List<Rect> pieces{PicturesOnScreen(LevelTitleScript->Self()), PicturesOnScreen(DeckMessageScript->Self()),
                    OnScreen(*PrevMenuButton, Vec2(0), true), OnScreen(*NextMenuButton, Vec2(0), true)};
  if (MenuScript->OpenMenu) {
    for (const Object* child : MenuScript->OpenMenu->Children()) {
      // The highscore button comes a moment later in the top right corner; its room is kept for it there,
      // wherever it stands before it comes.
      const bool comesLater = child->Name() == "TopRightIcon";
      pieces.push_back(comesLater ? OnScreenMoved(*child, TopRightOfScreen->XY() - child->XY())
                                  : OnScreen(*child, Vec2(0), true));
    }
  }
  const float screen = static_cast<float>(Screen::Width()) * Screen::Height();
  std::erase_if(pieces, [&](const Rect& box) { return box.min.x > box.max.x || Area(box) >= screen / 2; });
  const Rect room = RoomLeftBy(pieces);
  const float margin = kIntroductionMargin * static_cast<float>(std::min(Screen::Width(), Screen::Height()));
  const Rect inside{room.min + margin, room.max - margin};
  const float size = SizeToFitIn(inside.Size().x > 0 && inside.Size().y > 0 ? inside : room);
  JumpTo(BoardGO->XY() - RoomInWorld(room, size).Centre(), size);
  framing_ = &Camera_script::FramePreview;
}

}  // namespace hearthmere
