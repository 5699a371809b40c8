/*
 * Keeps one driven game for the whole process and brings it to the state that a case asks for:
 * inside the played map, or at the main menu with that map saved. The functions share one Program,
 * whose game is launched at first use and whose played flag tells that the save exists. PlayedMap
 * plays the map once and later loads its save, while MainMenu first has the map played if there is
 * no save yet. AdoptPlayedMap puts a finished save in place before the launch, so that nothing
 * need be played.
 */
#include "bench/support/PlayedMap.h"

#include <chrono>

#include "platform/scene/Engine.h"
#include "scripts/Board/Board_script.h"
#include "scripts/Game_script.h"
#include "scripts/StoreKeys.h"
#include "tools/drive/Player.h"
#include "tools/drive/Shortcuts.h"
#include "tools/drive/TemporaryFolder.h"
#include "tools/drive/Watchdog.h"
#include "tools/drive/planner/PlanningStrategy.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

/// Enough for the cases that play on, and so few that the board stands as it does at the end.
constexpr int kFreeTilesLeft = 12;
constexpr unsigned kSeed = 3;
/// A minute of the game.
constexpr size_t kMostFramesOfWork = 1800;

/// Plays as the good player does, but never has the map filled by itself.
class PlayerWithoutShortcut : public Strategy {
 public:
  std::optional<Move> NextMove() override {
    const std::optional<Move> move = planner_.NextMove();
    if (move && move->action == Move::kAutoComplete) return std::nullopt;
    return move;
  }

 private:
  PlanningStrategy planner_;
};

// Members are destroyed in reverse order, so a game that is still running ends before its player
// and the folder with its store go.
struct Program {
  TemporaryFolder data;
  PlayerWithoutShortcut player;
  std::unique_ptr<Driver> game;
  bool played = false;
};

Program& TheProgram() {
  static Program program;
  return program;
}

bool InGame() { return Hub::GameScript && Hub::GameScript->gameInProgress; }

bool Ended() { return Hub::GameScript && (Hub::GameScript->gameFinished || Hub::GameScript->gameOver); }

constexpr char kWayOut[] = "MainMenu_Button";
constexpr int kEscapesToLeave = 20;

/// A map that has ended, or a lost game, is left from the menu that it ends with. Escape closes what
/// covers that menu, or brings it up.
void LeaveEndedGame(Driver& game) {
  for (int escapes = 0; !game.CanTap(kWayOut); ++escapes) {
    // The button is looked for before the count is checked, so the twentieth Escape still gets its
    // chance.
    if (escapes == kEscapesToLeave) throw DriveError("found no way out of the ended game");
    game.Key("Escape");
  }
  game.Tap(kWayOut);
}

void PlayTheMap(Program& program) {
  Driver& game = *program.game;
  EnterSandbox(game, kMeasuredMap);
  while (Hub::BoardScript->TurnsLeft() > kFreeTilesLeft) {
    const int before = Hub::BoardScript->TurnsLeft();
    Play(game, 1, program.player);
    // A turn count that stands still would keep this loop going for good, so it ends the run
    // instead.
    if (Hub::BoardScript->TurnsLeft() == before)
      throw DriveError(fmt::format("the player is stuck with {} tiles free", before));
  }
  Hub::GameScript->SaveGame(kSlot);
  program.played = true;
}

void ContinueSaved(Driver& game) {
  game.Tap("CreateMap_Button");
  game.Tap("LoadSandboxButton");
  PlayAimlessly(game, 0);
}

}  // namespace

Driver& Launched() {
  Program& program = TheProgram();
  if (!program.game) {
    const auto prepare = [](Store& store) { store.SetInt(key::kSkipIntro, 1); };
    program.game =
        std::make_unique<Driver>(DriverOptions{program.data.Path(), kSeed, 540, 960, "EN", prepare});
    AwaitMainMenu(*program.game);
  }
  return *program.game;
}

Driver& PlayedMap() {
  Program& program = TheProgram();
  Driver& game = Launched();
  if (!program.played) {
    LeaveForMainMenu(game);
    PlayTheMap(program);
  } else if (!InGame()) {
    // MainMenu leaves whatever the last case left open, an ended map included. It does not call
    // back into this function, because played is set by now.
    ContinueSaved(MainMenu());
  }
  return game;
}

Driver& MainMenu() {
  if (!TheProgram().played) PlayedMap();
  Driver& game = Launched();
  LeaveForMainMenu(game);
  return game;
}

void AdoptPlayedMap(const std::filesystem::path& store) {
  Program& program = TheProgram();
  if (program.game) throw std::logic_error("the program has launched already");
  // The copy has to lie in the folder before Launched starts a game on it, hence the check above.
  std::filesystem::copy_file(store, program.data.Path() / kStoreFile);
  program.played = true;
}

// Only the game goes; the folder and the played flag stay. A second call, or one before any
// launch, does nothing.
void QuitPlayedMap() { TheProgram().game.reset(); }

void LeaveForMainMenu(Driver& game) {
  if (InGame() && !Ended()) PlayAimlessly(game, 0);
  // Waiting out the turn may have ended the game.
  if (InGame() && !Ended()) {
    game.Tap("InGameMenu_Button");
    game.Tap("SaveAndQuit_Button");
  } else if (Ended() && !AtMainMenu(game)) {
    LeaveEndedGame(game);
  }
  game.WaitUntil("the main menu", [&] { return AtMainMenu(game); });
}

const std::filesystem::path& DataFolder() { return TheProgram().data.Path(); }

void PlayOneTurn(Driver& game) {
  Play(game, 1, TheProgram().player);
  PlayAimlessly(game, 0);
}

double WorkOfFramesUntil(Driver& game, std::string_view what, const std::function<bool()>& condition) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> frames;
  do {
    if (frames.size() == kMostFramesOfWork)
      throw DriveError(fmt::format("waited in vain for {}, at {}", what, Whereabouts()));
    const Clock::time_point start = Clock::now();
    game.Frames(1);
    frames.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  } while (!condition());
  std::vector<double> sorted = frames;
  std::ranges::nth_element(sorted, sorted.begin() + sorted.size() / 2);
  // The median stands for a plain frame, as a few slow ones hardly move it. Frames of 33, 433 and
  // 33 ms give 33, and the sum below is 0 + 400 + 0 = 400 ms of work. A single frame is its own
  // median and yields 0.
  const double plain = sorted[sorted.size() / 2];
  double work = 0;
  for (const double frame : frames) work += frame - plain;
  return work;
}

}  // namespace hearthmere
