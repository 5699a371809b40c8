/*
 * Plays every level and seed twice, once with each player, in forked worker processes, and sums up
 * the results by level. Report lays out the games in shared memory, and the workers of
 * PlayOnAllCores claim them one by one through their flags. PlayThrough writes each result back
 * into its entry, where the parent can read it. Describe turns a level's stretch of the array into
 * JSON, which must wait until all workers have ended.
 */
#include "tools/drive/Report.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <thread>

#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/StoreKeys.h"
#include "tools/drive/Player.h"
#include "tools/drive/Shortcuts.h"
#include "tools/drive/planner/PlanningStrategy.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

// The first three fields are set before the fork, the others by the worker that takes the game.
// Keep to plain values: memory that a worker allocates, such as a string's, does not reach the
// parent.
struct Game {
  int level = 0;
  unsigned seed = 0;
  bool aimless = false;

  // Works between processes because it lies in the shared mapping and atomic_flag is lock-free by
  // the standard.
  std::atomic_flag taken;
  // `sound` is set as the last step of PlayThrough, so a game that throws or whose worker dies
  // counts as unsound.
  bool sound = false, finished = false;
  /// The game came to a point where the player had no move, and it was neither finished nor over.
  bool stalled = false;
  int score = -1, rating = 0;
};

/// The games, in memory that stays shared with forked processes. The game allows one run to a process.
class SharedGames : public std::span<Game> {
 public:
  explicit SharedGames(size_t count) : span(Allocate(count), count) {
    // The mapping starts out as zeros. This runs the member initialisers, without which an
    // unfinished game would score 0 instead of -1.
    std::uninitialized_default_construct(begin(), end());
  }
  // A copy would unmap the same memory a second time.
  SharedGames(const SharedGames&) = delete;
  ~SharedGames() { munmap(data(), size_bytes()); }

 private:
  static Game* Allocate(size_t count) {
    void* const memory =
        mmap(nullptr, count * sizeof(Game), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // mmap reports failure by this value, not by null.
    if (memory == MAP_FAILED) throw std::bad_alloc();
    return static_cast<Game*>(memory);
  }
};

// The try spans the whole function, so an error from starting the driver is caught too. It is
// printed, the game stays unsound, and the worker goes on to the next one.
void PlayThrough(Game& game) try {
  Driver driver({.seed = game.seed, .prepare = [](Store& store) { store.SetInt(key::kSkipIntro, 1); }});
  AwaitMainMenu(driver);
  EnterLevel(driver, game.level);

  PlanningStrategy good;
  AimlessStrategy aimless(game.seed);
  Play(driver, std::numeric_limits<int>::max(), game.aimless ? static_cast<Strategy&>(aimless) : good);
  const Game_script& played = *Hub::GameScript;
  // Play also stops when the strategy has no move, which does not prove that there is none.
  // NoMoveLeft stands last because it drags cards all over the board.
  if (played.gameInProgress && !played.gameFinished && !played.gameOver && NoMoveLeft(driver)) {
    game.stalled = true;
    std::cerr << fmt::format("level {}, seed {}, {} player: no move left, and the game goes on\n", game.level,
                             game.seed, game.aimless ? "aimless" : "good");
  }
  game.finished = Hub::GameScript->gameFinished && !Hub::GameScript->gameOver;
  if (game.finished) {
    game.score = Hub::MenuScript->LoadedLevel->Score;
    game.rating = Hub::MenuScript->LoadedLevel->HowManyStarsUnlockedNow();
  }
  // Script errors are collected rather than thrown, so they have to be looked for before the game
  // may count as sound.
  if (!driver.Errors().empty()) throw DriveError(driver.Errors().front());
  game.sound = true;
} catch (const std::exception& error) {
  std::cerr << fmt::format("level {}, seed {}, {} player: {}\n", game.level, game.seed,
                           game.aimless ? "aimless" : "good", error.what());
}

void PlayOnAllCores(std::span<Game> games, unsigned jobs) {
  List<pid_t> workers;
  const unsigned cores = jobs ? jobs : std::thread::hardware_concurrency();
  // No more workers than games, and at least one, as hardware_concurrency may return 0. The upper
  // bound is valid because Report lays out at least two games.
  while (workers.size() < std::clamp<size_t>(cores, 1, games.size())) {
    const pid_t worker = fork();
    // The workers already started share out all the games. With none, every game stays unsound and
    // Report returns false.
    if (worker < 0) break;
    if (worker == 0) {
      for (Game& game : games) {
        // test_and_set returns the old value, so exactly one worker finds it false.
        if (!game.taken.test_and_set()) PlayThrough(game);
      }
      // Skips the exit handlers and buffered output inherited from the parent, which would
      // otherwise run or be written twice.
      _exit(0);
    }
    workers.push_back(worker);
  }
  for (const pid_t worker : workers) waitpid(worker, nullptr, 0);
}

nlohmann::ordered_json Describe(std::span<const Game> games, bool withScores) {
  // The first index is 0 for the good player and 1 for the aimless one, the second is the rating
  // from 0 to kScepterRating. Unfinished games are counted under 0.
  std::array<int, kScepterRating + 1> stars[2]{};
  List<int> scores[2];
  int finished = 0, stalled = 0;
  for (const Game& game : games) {
    stalled += game.stalled;
    ++stars[game.aimless][game.rating];
    scores[game.aimless].push_back(game.score);
    // Counts the good player only, whereas `stalled` counts both.
    finished += game.finished && !game.aimless;
  }
  nlohmann::ordered_json line{{"level", games.front().level}, {"games", scores[0].size()},
                              {"finished", finished},         {"stars", stars[0]},
                              {"aimless", stars[1]},          {"stalled", stalled}};
  if (withScores) {
    line["scores"] = scores[0];
    line["aimlessScores"] = scores[1];
  }
  return line;
}

}  // namespace

bool Report(const ReportOptions& options, std::ostream& lines) {
  if (options.lastSeed < options.firstSeed) throw std::invalid_argument("the last seed is below the first");
  // Two games a seed: seeds 1 to 3 make 2 * (2 + 1) = 6. Widening to size_t before the + 1 keeps
  // the full range of seeds from wrapping to 0.
  const size_t gamesPerLevel = 2 * (size_t{options.lastSeed - options.firstSeed} + 1);
  const SharedGames games(gamesPerLevel * (options.level ? 1 : kCampaignLevels));
  for (size_t index = 0; index < games.size(); ++index) {
    // With 6 games a level from seed 1, index 9 is level 1 + 9 / 6 = 2, seed 1 + 9 % 6 / 2 = 2
    // and, being odd, the aimless player.
    games[index].level = options.level ? options.level : 1 + static_cast<int>(index / gamesPerLevel);
    games[index].seed = options.firstSeed + static_cast<unsigned>(index % gamesPerLevel / 2);
    games[index].aimless = index % 2 == 1;
  }
  PlayOnAllCores(games, options.jobs);
  for (size_t first = 0; first < games.size(); first += gamesPerLevel) {
    lines << Describe(games.subspan(first, gamesPerLevel), options.scores) << std::endl;
  }
  return std::ranges::all_of(games, [](const Game& game) { return game.sound && !game.stalled; });
}

}  // namespace hearthmere
