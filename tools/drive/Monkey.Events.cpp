// The single things that the monkey does.
#include "tools/drive/Monkey.h"

#include "platform/scene/Engine.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Board/GameMarkerTile_script.h"
#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "tools/drive/Player.h"
#include "tools/drive/Watchdog.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

// "S" is missing here because DebugKey draws it on its own, once in a hundred.
constexpr const char* kDebugKeys[] = {"G", "B", "R", "W", "A", "D"};
// The repeats serve as weights: Fire1 fills five of the eleven places, Fire2 two.
constexpr const char* kControllerButtons[] = {"Fire1", "Fire1", "Fire1", "Fire1", "Fire1", "Fire2",
                                              "Fire2", "Fire3", "Fire4", "Fire5", "Fire6"};
constexpr float kPushes[] = {-1, -0.4f, 0, 0.4f, 1};
constexpr int kLeastHeight = 400;
constexpr int kWindfall = 200;
/// Long enough for a turn and its draw.
constexpr int kFramesToNextMove = 20;

}  // namespace

void Monkey::TapButton() { Tap(SomeButton()); }

void Monkey::TapAnywhere() { Tap(SomePoint()); }

// Only Tap(Vec2) sets the point, so taps that a move makes through the driver are not repeated.
// After a resize or a change of menu, something else may lie there.
void Monkey::TapAgain() { Tap(lastTap_); }

// The pointer stays down when this returns. Later events run with it held until one of them
// releases it, or TryMove or FindWayOn does.
void Monkey::Grab() { game_->PressAt(OneIn(4) ? SomePoint() : SomeButton()); }

void Monkey::Slide() { game_->MoveTo(OneIn(2) ? SomePoint() : SomeFreeTile()); }

void Monkey::LetGo() { game_->Release(); }

void Monkey::DragButton() { Drag(SomeButton()); }

void Monkey::DragAnywhere() { Drag(SomePoint()); }

void Monkey::Escape() { Key("Escape"); }

void Monkey::DebugKey() {
  // A screenshot takes as long as a thousand other events.
  Key(OneIn(100) ? "S" : AnyOf(kDebugKeys));
}

void Monkey::ControllerButton() { Key(AnyOf(kControllerButtons)); }

// One time in five the axis stays pushed after the event, until another push on the same axis or
// FindWayOn sets it back to 0.
void Monkey::Stick() {
  const char* axis = OneIn(2) ? "Horizontal" : "Vertical";
  game_->SetAxis(axis, AnyOf(kPushes));
  if (!OneIn(5)) game_->SetAxis(axis, 0);
}

// One time in five the game stays paused, so that later events meet it in that state. FindWayOn
// always resumes it.
void Monkey::Pause() {
  game_->Pause(true);
  if (!OneIn(5)) game_->Pause(false);
}

/// The window keeps the screen's shape while a scene lasts.
void Monkey::Resize() {
  // Adding half the divisor rounds the width to the nearest pixel: for 540 x 960 and a height of
  // 1000, 540480 / 960 gives 563. Restart keeps options_ at the size of the running game, on which
  // this relies.
  const int height = kLeastHeight + Below(2000);
  game_->Resize((height * options_.width + options_.height / 2) / options_.height, height);
}

void Monkey::CloseWindow() { game_->Quit(); }

/// Aimless play would hardly ever pay for a church, nor come to have nothing at all.
void Monkey::Fortune() {
  // The stock changes only between turns, never under one that is still being worked out.
  if (!HandIsOut() || !Hub::GameScript->turnDone) return;
  InventoryAndStatistics_script& stock = *Hub::InventoryAndStatistics;
  const bool ruin = OneIn(5);
  // The storage goes up before the goods do. Each count then gains 0 to 199, less than the 200
  // asked for here.
  if (!ruin) stock.IncreaseStorage("All", kWindfall);
  for (int& count : stock.InventoryCount) count = ruin ? 0 : count + Below(kWindfall);
}

void Monkey::SnapMove() {
  // TryMove takes a plain function pointer, so this lambda cannot capture anything. A move other
  // than a placement does nothing here, yet still counts as made.
  TryMove([](Driver& game, const Move& move) {
    if (move.action != Move::kPlace) return;
    SnapCard(game, move);
    if (!move.building.empty()) game.Tap("BuildMenu");
  });
  // With a card left snapped, half the time the mood turns to meddling, so that the next events
  // disturb the unfinished placement.
  if (Hub::SnappedCard && OneIn(2)) mood_ = kMeddling;
}

void Monkey::WholeMove() { TryMove(MakeMove); }

void Monkey::TryMove(void (*make)(Driver&, const Move&)) {
  // A Grab may still hold the pointer, and the move needs to begin with its own press.
  game_->Release();
  // Only the playing mood waits for the game to be ready, for at most 20 long frames. The other
  // moods act at once, and a scroll is not waited out either.
  if (mood_ == kPlaying && Whereabouts().starts_with('(') && Whereabouts() != "(scroll)") {
    for (int frame = 0; frame < kFramesToNextMove && !AtNextMove(*game_) && !game_->HasQuit(); ++frame)
      game_->engine().Frame(kLongFrame);
  }
  if (!HandIsOut()) return StepOn();
  const std::optional<Move> move = SomeMove();
  if (!move) return Escape();
  // DriveError is a runtime_error, so a move that proves impossible is noted and counted, and the
  // run goes on. The first count rises only after make returns, so a move lands in just one of the
  // two.
  try {
    make(*game_, *move);
    ++tally_.milestones["moves"];
  } catch (const std::runtime_error& obstacle) {
    // A move made in haste may well find a scroll in its way, or its card gone.
    Note(obstacle.what());
    ++tally_.milestones["moves broken off"];
  }
}

// The special moves are tried first, each at its own odds, and the first that comes up wins.
// Otherwise it is a purchase or the player's own choice. Empty means that there is no move, which
// TryMove answers with Escape.
std::optional<Move> Monkey::SomeMove() {
  const Game_script& game = *Hub::GameScript;
  if (game.roadNetworkClosed && OneIn(50)) return Move{.action = Move::kAutoComplete};
  if (game.churchActive && OneIn(8))
    return Move{.action = Move::kRedraw, .card = AnyOf(Hub::CardHolderScript->AllCards)};

  const LevelInfo_script& level = Game_script::LoadedInfo();
  if (game.regencyMenuUnlocked() && !level.UnlockedConsumables.empty() && OneIn(12)) {
    return Move{.action = Move::kPair,
                .building = AnyOf(level.UnlockedBuildings),
                .good = AnyOf(level.UnlockedConsumables)};
  }

  const List<Ref<Card_script>> forSale = OneIn(4) ? TreasuryCards() : List<Ref<Card_script>>();
  const List<Move> purchases = forSale.empty() ? List<Move>() : Placements(*AnyOf(forSale));
  // If no treasury card was drawn, or the drawn one has no place to go, the player chooses.
  std::optional<Move> move = purchases.empty() ? player_.NextMove() : AnyOf(purchases);
  if (move && move->action == Move::kPlace && move->card->GroundString == ground::kBuildingLot) {
    const List<std::string> buildings = AffordableBuildings(*move->card);
    if (buildings.empty()) return move;
    // The church gets a draw of its own besides its share in the common one: among four affordable
    // buildings it comes up in 1/3 + 2/3 * 1/4, or half, of the cases.
    move->building = buildings.Contains(building::kChurch) && OneIn(3) ? building::kChurch : AnyOf(buildings);
  }
  return move;
}

void Monkey::Tap(Vec2 point) {
  lastTap_ = point;
  // The object is looked up before the press, which may remove or cover it.
  if (const Ref<Object> hit = game_->engine().scene.Pick(point)) Note("on " + hit->Name());
  game_->PressAt(point);
  game_->Release();
}

void Monkey::Drag(Vec2 from) {
  game_->PressAt(from);
  // Below(3) gives 0 to 2 and the loop includes 0, so there are one to three slides.
  for (int stops = Below(3); stops >= 0; --stops) Slide();
  game_->Release();
}

/// With no frame of its own, a key can come together with the next event.
void Monkey::Key(const std::string& name) {
  Note(name);
  // This goes straight to the input, since Driver::Key would run three frames of its own.
  game_->engine().input.PressKey(name);
  if (!OneIn(4)) game_->Frames(1);
}

// The order of the names is the order of preference. Objects can share a name, so each is tried
// until the pointer reaches one. False means that nothing was pressed, and the caller can try
// something else.
bool Monkey::TapOneOf(std::span<const std::string_view> names) {
  for (const std::string_view name : names) {
    for (Object* object : game_->engine().scene.FindAllWithName(name)) {
      if (const std::optional<Vec2> point = game_->Reach(*object)) {
        Tap(*point);
        return true;
      }
    }
  }
  return false;
}

Vec2 Monkey::SomeButton() {
  List<std::pair<std::string, Vec2>> buttons;
  for (const std::string& name : game_->Buttons()) {
    for (Object* object : game_->engine().scene.FindAllWithName(name)) {
      // An object enters the draw once for each copy: two marker buttons beside twelve others make
      // 8 of 20 entries.
      const std::optional<Vec2> point = game_->Reach(*object);
      // The marker's few buttons would be lost among all the others.
      if (point) buttons.insert(buttons.end(), object->Get<GameMarkerTile_script>() ? 4 : 1, {name, *point});
    }
  }
  if (buttons.empty()) return SomePoint();
  const auto [name, point] = AnyOf(buttons);
  ++tally_.buttons[name];
  Note(name);
  return point;
}

Vec2 Monkey::SomePoint() {
  // A pointer that is held can leave the window.
  constexpr int kBeyond = 10;
  // On a screen 540 wide, Below(560) less 10 gives -10 to 549.
  const int x = Below(Screen::Width() + 2 * kBeyond), y = Below(Screen::Height() + 2 * kBeyond);
  return {x - kBeyond, y - kBeyond};
}

Vec2 Monkey::SomeFreeTile() {
  const Rect screen{{0, 0}, {Screen::Width(), Screen::Height()}};
  List<Vec2> points;
  for (const auto& tile : Hub::Tiles) {
    // The list can have empty places, and tiles panned out of view are dropped below.
    if (!tile || tile->Content != state::kFree) continue;
    const Vec2 point = Camera::Main()->WorldToScreen(tile->Self().XY());
    if (screen.Contains(point)) points.push_back(point);
  }
  return points.empty() ? SomePoint() : AnyOf(points);
}

}  // namespace hearthmere
