#include "tools/drive/Driver.h"

#include "platform/content/Content.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/OffscreenHost.h"
#include "scripts/Board/GameMarker_script.h"
#include "scripts/Global_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Levels/Achievement_script.h"
#include "scripts/Levels/LevelStarInfoScreen_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {
namespace {

constexpr float kFramesPerSecond = 30;
/// A click is published at the end of the next frame and acted on in the one after.
constexpr int kFramesAfterInput = 3;
constexpr float kLeastShrink = 0.75f;
constexpr int kMostPans = 40;

/// Where in a collider the pointer is tried, as shares of its size from its centre, best first.
const Vec2 kTriedPlaces[] = {{0, 0},       {0, 0.25f},     {0, -0.25f},   {0.25f, 0},    {-0.25f, 0},
                             {0.4f, 0.4f}, {-0.4f, -0.4f}, {0.4f, -0.4f}, {-0.4f, 0.4f}, {0, 0.4f},
                             {0, -0.4f},   {0.4f, 0},      {-0.4f, 0}};

/// Read once for all the runs of a process.
Content& SharedContent() {
  static Content content(Content::Locate("assets"));
  return content;
}

Rect ScreenRect() { return {{0, 0}, {Screen::Width(), Screen::Height()}}; }

Rect OnScreen(const Object& object, const Rect& extent) {
  return (Camera::Main()->ToScreen() * object.World()).Around(extent);
}

bool BeforeCamera(const Object& object) {
  return object.Active() && Camera::Main() && Camera::Sees(object.Z() - Camera::Main()->Self().Z());
}

bool IsTile(Ref<Object> object) {
  for (; object; object = object->Parent()) {
    if (const Ref<Tile_script> tile = object->Get<Tile_script>()) return !tile->isCard;
  }
  return false;
}

Object& TileAt(int column, int row) {
  if (column < 0 || row < 0 || column >= Global_script::BoardSizeX || row >= Global_script::BoardSizeY) {
    throw DriveError(fmt::format("there is no tile {} {}", column, row));
  }
  return Global_script::Tiles[Global_script::GetTileInt(column, row)]->Self();
}

Vec2 ScreenPoint(const Object& object) { return Camera::Main()->WorldToScreen(object.XY()); }

List<const TextMesh*> TextsInView(const Scene& scene) {
  List<const TextMesh*> texts;
  for (const Scene::Visual& visual : scene.visuals) {
    const TextMesh* text = visual.text.Get();
    if (!text || !text->enabled || text->color.a <= 0 || !BeforeCamera(text->Self())) continue;
    if (!text->Layout().glyphs.empty() &&
        OnScreen(text->Self(), text->Layout().extent).Overlaps(ScreenRect())) {
      texts.push_back(text);
    }
  }
  return texts;
}

bool IsCramped(const TextMesh& text, FontMetrics& fonts) {
  const TextLayout& layout = text.Layout();
  const Rect place = OnScreen(text.Self(), layout.extent);
  return layout.shrink < kLeastShrink || !ScreenRect().Contains(place.min + 1.0f) ||
         !ScreenRect().Contains(place.max - 1.0f) ||
         std::ranges::any_of(layout.glyphs, [&](const Glyph& glyph) { return !fonts.Has(glyph.character); });
}

void AddOnce(List<std::string>& list, const std::string& entry) {
  if (!list.Contains(entry)) list.push_back(entry);
}

/// Boxes that touch by a pixel or two only meet; they do not cover each other.
constexpr float kTouchingPixels = 2;
/// A panel over half the screen or more, and the info scroll, are pages of their own: what lies behind
/// them is meant to be out of reach while they show.
constexpr float kPageShare = 0.5f;
/// A picture smaller than this share of the screen is a piece of a larger one, or an icon.
constexpr float kPlateShare = 0.02f;
/// A picture fainter than this is a shade, not a plate.
constexpr float kSeenAlpha = 0.5f;
constexpr std::string_view kShadowPicture = "soft-shadow";
/// How the check names an achievement's notice.
constexpr std::string_view kNotice = "notice ";
/// The plate on which the scroll's picture and all its layers lie.
constexpr std::string_view kScrollPicture = "PictureMount";

/// A piece of the screen as the layout check sees it.
struct Piece {
  enum Kind { kPlate, kButton, kMessage, kCard, kTile, kScroll };
  Kind kind;
  Ref<Object> object;
  Rect box;
  std::string name;
  /// A tile of a board larger than the screen, or a shown scroll, which only a notice is not to cover.
  bool underNoticesOnly = false;
};

Ref<Tile_script> TileOf(Ref<Object> object) {
  for (; object; object = object->Parent()) {
    if (const Ref<Tile_script> tile = object->Get<Tile_script>()) return tile;
  }
  return nullptr;
}

/// A card dropped on the board has the marker's buttons and the choice of building around and over it
/// by design; it is the held and the offered cards that are not to be covered.
bool LiesOnItsTile(Tile_script& tile) {
  const Ref<Card_script> card = tile.Self().Get<Card_script>();
  return card && card->SnappedToTile &&
         glm::distance(card->Self().XY(), card->SnappedToTile->Self().XY()) < 0.01f;
}

bool IsWithin(Object& object, const Object& ancestor) {
  for (Ref<Object> up = object; up; up = up->Parent()) {
    if (up.Get() == &ancestor) return true;
  }
  return false;
}

float Area(const Rect& rect) { return std::max(rect.Size().x, 0.0f) * std::max(rect.Size().y, 0.0f); }

Rect Shrunk(const Rect& rect) { return {rect.min + kTouchingPixels, rect.max - kTouchingPixels}; }

/// The buttons, plates and cards in view: every collider before the camera. A collider without a script
/// only blocks, which makes it a plate.
void AddColliders(const Scene& scene, List<Piece>& pieces) {
  for (const Ref<Collider>& collider : scene.colliders) {
    Object& object = collider->Self();
    if (!collider->enabled || !BeforeCamera(object)) continue;
    const Rect box = OnScreen(object, collider->Extent());
    if (!box.Overlaps(ScreenRect())) continue;
    const Ref<Tile_script> tile = TileOf(object);
    if (tile && (!tile->isCard || LiesOnItsTile(*tile))) continue;
    const bool script = object.Get<Global_script>() != nullptr;
    // A bare blocker is not seen, and only catches taps.
    if (!tile && !script && object.Get<SpriteView>() == nullptr) continue;
    const Piece::Kind kind = tile ? Piece::kCard : script ? Piece::kButton : Piece::kPlate;
    pieces.push_back({kind, tile ? Ref<Object>(tile->Self()) : Ref<Object>(object), box, object.Name()});
  }
}

/// The plates made of a picture alone that the player reads, such as a level's targets or its end:
/// neither small pieces of a picture nor pages, nothing of a button, a card or the board, and not the
/// message bar, which is looked at as a message.
void AddPictures(const Scene& scene, List<Piece>& pieces) {
  const float screen = Area(ScreenRect());
  const Ref<Object> board = Global_script::BoardGO;
  const Ref<MessageToPlayerSystem_script> bar = Global_script::MessageToPlayerSystem;
  const Ref<GameMarker_script> marker = Global_script::GameMarkerScript;
  for (const Scene::Visual& visual : scene.visuals) {
    const SpriteView* sprite = visual.sprite.Get();
    if (!sprite || !sprite->enabled || sprite->color.a < kSeenAlpha || !BeforeCamera(sprite->Self()))
      continue;
    Object& object = sprite->Self();
    const Rect box = OnScreen(object, sprite->Extent());
    const Rect seen{glm::max(box.min, ScreenRect().min), glm::min(box.max, ScreenRect().max)};
    if (Area(seen) < screen * kPlateShare || Area(seen) >= screen * kPageShare) continue;
    // A soft shadow fades out before its box ends.
    if (sprite->sprite && sprite->sprite->name == kShadowPicture) continue;
    // The marker's carousel and its buttons are laid out together around the card.
    bool part = (board && IsWithin(object, *board)) || (bar && IsWithin(object, bar->Self())) ||
                (marker && IsWithin(object, marker->Self()));
    for (Ref<Object> up = object; up && !part; up = up->Parent()) part = up->Get<Collider>() != nullptr;
    if (!part) pieces.push_back({Piece::kPlate, object, box, "plate " + object.Name()});
  }
}

/// The message bar while it speaks, and an achievement's notice while it shows over the game.
void AddMessages(const Scene& scene, List<Piece>& pieces) {
  const Ref<MessageToPlayerSystem_script> bar = Global_script::MessageToPlayerSystem;
  if (bar && bar->MessageText && !bar->MessageText->text.empty() && bar->MessageText->color.a > 0 &&
      BeforeCamera(bar->MessageText->Self())) {
    const Rect box = bar->Background && bar->Background->enabled
                         ? OnScreen(bar->Background->Self(), bar->Background->Extent())
                         : OnScreen(bar->MessageText->Self(), bar->MessageText->Layout().extent);
    pieces.push_back(
        {Piece::kMessage, bar->Self(), box, "message \"" + StripMarkup(bar->MessageText->text) + "\""});
  }
  const Ref<Camera_script> camera = Global_script::CameraScript;
  if (!camera || !camera->MyGUIlayer) return;
  for (const Ref<Collider>& collider : scene.colliders) {
    Object& object = collider->Self();
    if (object.Parent() != camera->MyGUIlayer || !object.Get<Achievement_script>() || !BeforeCamera(object)) {
      continue;
    }
    // The tile with its description beside it.
    pieces.push_back(
        {Piece::kMessage, object, camera->PicturesOnScreen(object), std::string(kNotice) + object.Name()});
  }
}

/// The info scroll while it is shown, else none.
const InfoScroll_script* ShownScroll() {
  const Ref<ScrollsManager_script> scrolls = Global_script::ScrollsManager;
  if (!scrolls || !scrolls->InfoScroll || !scrolls->InfoScroll->shown) return nullptr;
  return scrolls->InfoScroll.Get();
}

/// A shown scroll, which is a page of its own; only an achievement's notice, whose description stands
/// before every page, is looked at over it.
void AddScroll(List<Piece>& pieces) {
  const InfoScroll_script* shown = ShownScroll();
  if (!shown) return;
  const InfoScroll_script& scroll = *shown;
  pieces.push_back(
      {Piece::kScroll, scroll.Self(), scroll.PaperOnScreen(), "the scroll \"" + scroll.ENTitle + "\"", true});
}

/// A shown scroll is a page, whose own pieces the layout check leaves alone; but its texts are laid out
/// around its picture and its buttons, and none of them is to run over those. A button's own label is
/// a part of it.
void FindScrollTextsOverItsPieces(List<std::string>& found) {
  const InfoScroll_script* shown = ShownScroll();
  const Ref<Camera_script> camera = Global_script::CameraScript;
  if (!shown || !camera) return;
  Object& scroll = shown->Self();
  Object& picture = scroll.Child(kScrollPicture);
  List<Piece> pieces{{Piece::kPlate, picture, camera->PicturesOnScreen(picture), "its picture"}};
  List<Piece> texts;
  const std::function<void(Object&, bool)> visit = [&](Object& object, bool inButton) {
    if (!BeforeCamera(object)) return;
    // A button that takes no taps, such as the close button under the last credits page's own, is
    // covered with its label.
    const Ref<Collider> collider = object.Get<Collider>();
    if (collider && object.Get<Global_script>()) {
      if (collider->enabled) {
        pieces.push_back({Piece::kButton, object, OnScreen(object, collider->Extent()), object.Name()});
      }
      inButton = true;
    }
    const Ref<TextMesh> text = object.Get<TextMesh>();
    if (!inButton && text && text->enabled && text->color.a > 0 && !text->Layout().glyphs.empty()) {
      texts.push_back({Piece::kMessage, object, OnScreen(object, text->Layout().extent),
                       "the scroll's text \"" + StripMarkup(text->text) + "\""});
    }
    for (Object* child : object.Children()) visit(*child, inButton);
  };
  for (Object* child : scroll.Children()) visit(*child, false);
  for (const Piece& text : texts) {
    for (const Piece& piece : pieces) {
      if (Shrunk(text.box).Overlaps(Shrunk(piece.box))) {
        AddOnce(found, fmt::format("{} covers {}", text.name, piece.name));
      }
    }
  }
}

/// The board's playable tiles, when all of them are in view: a board larger than the screen is looked at
/// piece by piece, and the pieces of the interface stand over it wherever it is dragged. An
/// achievement's notice, which finds its own place, keeps off the tiles on the screen of such a board
/// too.
void AddBoard(List<Piece>& pieces, bool withRing) {
  List<Piece> all, onScreen;
  for (const Ref<Tile_script>& tile : Global_script::Tiles) {
    if (!tile || (!withRing && tile->Content == state::kEndOfMap)) continue;
    Object& object = tile->Self();
    if (!BeforeCamera(object)) continue;
    const Ref<Collider> collider = object.Get<Collider>();
    const Rect box = OnScreen(object, collider ? collider->Extent() : Rect{Vec2(-0.5f), Vec2(0.5f)});
    Piece piece{Piece::kTile, object, box, fmt::format("tile {}", tile->MyInt)};
    if (ScreenRect().Contains(box.min) && ScreenRect().Contains(box.max)) {
      onScreen.push_back({piece.kind, piece.object, piece.box, piece.name, true});
    }
    all.push_back(std::move(piece));
  }
  const bool whole =
      std::ranges::all_of(all, [](const Piece& tile) { return ScreenRect().Contains(tile.box.Centre()); });
  for (Piece& tile : whole ? all : onScreen) pieces.push_back(std::move(tile));
}

/// The screens that are there to show the board: a game in play, a level's introduction, its end, the
/// screenshot view and the sandbox's map picker, which shows the chosen map. The other menus are looked at
/// instead of the board behind them.
bool ShowsTheBoard() {
  static const List<std::string> kBoardScreens = {"",
                                                  menu::kGameStart,
                                                  menu::kNewGameStart,
                                                  menu::kGameFinished,
                                                  menu::kScreenshotView,
                                                  menu::kMapPicker};
  return Global_script::MenuScript && kBoardScreens.Contains(Global_script::MenuScript->OpenMenuString);
}

/// The level's targets, called up over a game in play by the star button until the next press, are a
/// page of their own as the info scroll is.
bool IsCalledUp(Object& object) {
  const Ref<LevelStarInfoScreen_script> targets = Global_script::LevelStarInfoScreen;
  return targets && targets->shown && Global_script::MenuScript->OpenMenuString.empty() &&
         IsWithin(object, targets->Self());
}

bool Covers(const Piece& over, const Piece& under) {
  if (over.kind > Piece::kMessage || under.kind == Piece::kPlate || under.kind == Piece::kMessage)
    return false;
  if (under.underNoticesOnly && !over.name.starts_with(kNotice)) return false;
  if (over.object == under.object || !Shrunk(over.box).Overlaps(Shrunk(under.box))) return false;
  // A button's children and a label on its own plate are one piece with it.
  if (IsWithin(*over.object, *under.object) || IsWithin(*under.object, *over.object)) return false;
  // An achievement's notice lets the taps through, and over the board it keeps off what the board shows.
  if (under.kind == Piece::kTile && over.name.starts_with(kNotice) &&
      !under.object->Get<Tile_script>()->Shows()) {
    return false;
  }
  // The marker's ring stands over the neighbours of the card or tile that it marks, by design.
  const Ref<GameMarker_script> marker = Global_script::GameMarkerScript;
  if (under.kind == Piece::kTile && marker && IsWithin(*over.object, marker->Self())) return false;
  // Only what stands nearer the camera covers; a panel behind its own buttons carries them.
  return under.kind == Piece::kScroll || over.object->Z() < under.object->Z();
}

}  // namespace

struct Driver::Run {
  explicit Run(const DriverOptions& options)
      : store(options.data.empty() ? std::make_unique<Store>() : std::make_unique<Store>(options.data)),
        host(SharedContent().atlas()),
        engine(host, SharedContent(), *store, options.seed) {}

  /// Of the objects of that name, the first that the pointer reaches.
  Object& Reachable(const Driver& driver, std::string_view name) const {
    const List<Object*> named = engine.scene.FindAllWithName(name);
    for (Object* object : named) {
      if (driver.Reach(*object)) return *object;
    }
    if (named.empty()) throw DriveError(fmt::format("nothing is named \"{}\"", name));
    throw DriveError(fmt::format("cannot reach \"{}\": {}", name, driver.OutOfReach(*named.front())));
  }

  std::unique_ptr<Store> store;
  OffscreenHost host;
  Engine engine;
};

Driver::Driver(DriverOptions options) : run_(std::make_unique<Run>(options)) {
  Global_script::ResetProgramState();
  OffscreenHost& host = run_->host;
  host.portraitSize = {options.width, options.height};
  host.data = options.data;
  host.version = HEARTHMERE_VERSION;
  host.systemLanguage = options.systemLanguage;
  run_->store->onFailure = [&host](const std::string& reason) { host.WriteLog("could not save: " + reason); };
  run_->store->onUnreadable = [&host](std::string_view key) {
    host.WriteLog(fmt::format("the value under \"{}\" cannot be read, so the game takes its default", key));
  };
  if (const std::string& notice = run_->store->OpeningNotice(); !notice.empty()) host.WriteLog(notice);
  if (options.prepare) options.prepare(*run_->store);
  engine().nextScene = "Preload";
  Frames(1);
}

Driver::~Driver() { Quit(); }

void Driver::Quit() {
  if (std::exchange(ended_, true)) return;
  engine().quitRequested = true;
  engine().AnnounceQuit();
  run_->store->Save();
}

void Driver::Frames(int count) {
  for (; count > 0 && !HasQuit(); --count) engine().Frame(1 / kFramesPerSecond);
}

void Driver::Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition, float atMostSeconds) {
  for (int framesLeft = static_cast<int>(atMostSeconds * kFramesPerSecond); !condition(); --framesLeft) {
    if (framesLeft == 0) throw DriveError(fmt::format("waited {} s in vain for {}", atMostSeconds, what));
    Frames(1);
  }
}

void Driver::Tap(std::string_view name) { Tap(run_->Reachable(*this, name)); }

void Driver::Tap(Object& object) {
  const std::optional<Vec2> point = Reach(object);
  if (!point) throw DriveError(fmt::format("cannot reach \"{}\"", object.Name()));
  TapAt(*point);
}

void Driver::TapAt(Vec2 screenPoint) {
  PressAt(screenPoint);
  Release();
  Frames(kFramesAfterInput);
}

void Driver::TapTile(int column, int row) {
  PanTo(column, row);
  TapAt(ScreenPoint(TileAt(column, row)));
}

void Driver::Drag(int column, int row, std::string_view name) {
  PanTo(column, row);
  Drag(column, row, run_->Reachable(*this, name));
}

void Driver::Drag(int column, int row, Object& object) {
  const Ref<Object> dragged = object;
  PanTo(column, row);
  const std::optional<Vec2> grip = Reach(*dragged);
  if (!grip) throw DriveError(fmt::format("cannot reach \"{}\"", dragged->Name()));
  PressAt(*grip);
  // Out first, so that a tile right beneath the object is still reached by a drag and not a tap.
  MoveTo(*grip + Vec2(0, static_cast<float>(Screen::Height()) / 12));
  // The view may slide while a card is dragged, so the hand keeps following the tile.
  for (int frame = 0; frame < 4; ++frame) MoveTo(ScreenPoint(TileAt(column, row)));
  Release();
  Frames(kFramesAfterInput);
}

void Driver::PanTo(int column, int row) {
  const Object& tile = TileAt(column, row);
  const Rect screen = ScreenRect();
  const auto isClear = [&](Vec2 point) {
    const Vec2 margin = screen.Size() / 40.0f;
    if (!Rect{screen.min + margin, screen.max - margin}.Contains(point)) return false;
    const Ref<Object> hit = engine().scene.Pick(point);
    return !hit || hit->Get<Tile_script>() || IsTile(hit);
  };
  for (int pan = 0; pan < kMostPans && !isClear(ScreenPoint(tile)); ++pan) {
    const auto place = std::ranges::find_if(kTriedPlaces, [&](Vec2 share) {
      return IsTile(engine().scene.Pick(screen.Centre() + share * screen.Size()));
    });
    // With a menu over the board there is nothing to drag, yet a card may still be dropped on the tile.
    if (place == std::end(kTriedPlaces)) break;
    const Vec2 before = ScreenPoint(tile);
    const Vec2 reach = screen.Size() * 0.4f;
    DragBoard(screen.Centre() + *place * screen.Size(), glm::clamp(screen.Centre() - before, -reach, reach));
    if (glm::distance(before, ScreenPoint(tile)) < 1) break;
  }
  if (!screen.Contains(ScreenPoint(tile)))
    throw DriveError(fmt::format("cannot bring tile {} {} into view", column, row));
}

void Driver::DragBoard(Vec2 from, Vec2 by) {
  PressAt(from);
  MoveTo(from + by * 0.3f);
  MoveTo(from + by);
  // A hand that rests before it lets go leaves no glide.
  Frames(kFramesAfterInput + 1);
  Release();
  Frames(1);
}

void Driver::Key(std::string_view name) {
  engine().input.PressKey(std::string(name));
  Frames(1 + kFramesAfterInput);
}

void Driver::PressAt(Vec2 screenPoint) {
  engine().input.MovePointer(screenPoint);
  engine().input.SetButton(0, true);
  Frames(1);
}

void Driver::MoveTo(Vec2 screenPoint) {
  engine().input.MovePointer(screenPoint);
  Frames(1);
}

void Driver::Release() {
  engine().input.SetButton(0, false);
  Frames(1);
}

void Driver::SetAxis(std::string_view axis, float value) {
  engine().input.SetAxis(axis, value);
  Frames(1);
}

void Driver::Pause(bool paused) {
  engine().Pause(paused);
  Frames(1);
}

void Driver::Resize(int width, int height) {
  run_->host.portraitSize = {std::min(width, height), std::max(width, height)};
  Frames(1);
}

void Driver::Reshape(int width, int height) {
  run_->host.SetOrientation(width > height ? Orientation::kLandscape : Orientation::kPortrait);
  Resize(width, height);
}

std::optional<Vec2> Driver::Reach(Object& object) const {
  const Ref<Collider> collider = object.Get<Collider>();
  if (!collider || !collider->enabled || !BeforeCamera(object)) return std::nullopt;
  const Rect whole = OnScreen(object, collider->Extent());
  if (!whole.Overlaps(ScreenRect())) return std::nullopt;
  const Rect seen{glm::max(whole.min, Vec2(0)), glm::min(whole.max, ScreenRect().max)};
  for (const Vec2& share : kTriedPlaces) {
    const Vec2 point = seen.Centre() + share * seen.Size();
    if (engine().scene.Pick(point).Get() == &object) return point;
  }
  return std::nullopt;
}

std::string Driver::OutOfReach(Object& object) const {
  const Ref<Collider> collider = object.Get<Collider>();
  if (!collider || !collider->enabled) return "it takes no taps";
  if (!BeforeCamera(object)) return "it is hidden";
  const Rect whole = OnScreen(object, collider->Extent());
  if (!whole.Overlaps(ScreenRect())) return "it is off the screen";
  const Rect seen{glm::max(whole.min, Vec2(0)), glm::min(whole.max, ScreenRect().max)};
  const Ref<Object> front = engine().scene.Pick(seen.Centre());
  return front ? fmt::format("\"{}\" is in front of it", front->Name()) : "nothing takes its taps";
}

bool Driver::CanTap(std::string_view name) const {
  return std::ranges::any_of(engine().scene.FindAllWithName(name),
                             [&](Object* object) { return Reach(*object).has_value(); });
}

List<std::string> Driver::Buttons() const {
  List<std::string> names;
  for (const Ref<Collider>& collider : engine().scene.colliders) {
    Object& object = collider->Self();
    // A collider without a script only blocks.
    if (object.Get<Global_script>() && !IsTile(object) && Reach(object)) AddOnce(names, object.Name());
  }
  return names;
}

List<std::string> Driver::Texts() const {
  List<std::string> texts;
  for (const TextMesh* text : TextsInView(engine().scene)) AddOnce(texts, StripMarkup(text->text));
  return texts;
}

List<std::string> Driver::Cramped() const {
  List<std::string> texts;
  const Ref<Object> board = Global_script::BoardGO;
  for (const TextMesh* text : TextsInView(engine().scene)) {
    // What stands on the board slides out of view with it.
    Ref<Object> root = text->Self();
    while (root->Parent()) root = root->Parent();
    if (root != board && IsCramped(*text, run_->host.Fonts())) AddOnce(texts, StripMarkup(text->text));
  }
  for (const std::string& covered : Covered()) AddOnce(texts, covered);
  return texts;
}

List<std::string> Driver::Covered() const {
  List<Piece> pieces;
  AddColliders(engine().scene, pieces);
  AddPictures(engine().scene, pieces);
  AddMessages(engine().scene, pieces);
  // On a screen that shows the board, its own unseen button that takes the taps of the whole screen,
  // such as the one that starts a level, neither covers anything nor makes a page.
  const Ref<Object> screenMenu = Global_script::MenuScript ? Global_script::MenuScript->OpenMenu : nullptr;
  if (ShowsTheBoard() && screenMenu) {
    std::erase_if(pieces, [&](const Piece& piece) {
      return piece.kind == Piece::kButton && piece.object->Parent() == screenMenu &&
             !piece.object->Get<SpriteView>() && Area(piece.box) >= Area(ScreenRect()) * kPageShare;
    });
  }
  const float screen = Area(ScreenRect());
  float pageDepth = std::numeric_limits<float>::infinity();
  for (const Piece& piece : pieces) {
    const Rect seen{glm::max(piece.box.min, ScreenRect().min), glm::min(piece.box.max, ScreenRect().max)};
    if (piece.kind != Piece::kMessage &&
        (Area(seen) >= screen * kPageShare || piece.object->Get<InfoScroll_script>() ||
         IsCalledUp(*piece.object))) {
      pageDepth = std::min(pageDepth, piece.object->Z());
    }
  }
  // A level's introduction shows the map whole, its frame too.
  const std::string& menu = Global_script::MenuScript ? Global_script::MenuScript->OpenMenuString : "";
  const bool introduction = menu.starts_with(menu::kGameStart);
  if (pageDepth == std::numeric_limits<float>::infinity() && ShowsTheBoard()) AddBoard(pieces, introduction);
  AddScroll(pieces);
  List<std::string> found;
  FindScrollTextsOverItsPieces(found);
  for (const Piece& over : pieces) {
    // The page itself, and what lies behind it, are not the check's concern; but a notice's description
    // stands before every page, and is not to lie over a shown scroll.
    const bool notice = over.name.starts_with(kNotice);
    if (over.object->Z() >= pageDepth && !notice) continue;
    for (const Piece& under : pieces) {
      const bool scroll = notice && under.kind == Piece::kScroll;
      if ((scroll || (under.object->Z() < pageDepth && over.object->Z() < pageDepth)) &&
          Covers(over, under)) {
        AddOnce(found, fmt::format("{} covers {}", over.name, under.name));
      }
    }
  }
  return found;
}

const List<std::string>& Driver::Errors() const { return engine().Errors(); }

bool Driver::Logged(std::string_view beginning) const {
  return std::ranges::any_of(run_->host.log,
                             [&](const std::string& line) { return line.starts_with(beginning); });
}

std::string Driver::LoggedLine(std::string_view beginning) const {
  const auto line = std::ranges::find_if(
      run_->host.log, [&](const std::string& line) { return line.starts_with(beginning); });
  return line == run_->host.log.end() ? "" : *line;
}

const List<std::string>& Driver::Links() const { return run_->host.links; }

const List<std::string>& Driver::Clips() const { return run_->host.clips; }

bool Driver::HasQuit() const { return engine().quitRequested; }

void Driver::Shot(const std::filesystem::path& file) { run_->host.Save(engine().scene, file); }

Engine& Driver::engine() const { return run_->engine; }

OffscreenHost& Driver::host() const { return run_->host; }

}  // namespace hearthmere
