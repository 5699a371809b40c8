// The program's memory over many games in a row. It is measured in a process of its own, which takes up the
// played map from the store: the peak of the process that has run the other cases, with their bare SQLite
// stores and their planning player, would be theirs.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "bench/support/Cases.h"
#include "bench/support/Memory.h"
#include "bench/support/PlayedMap.h"
#include "platform/sdl/OffscreenHost.h"
#include "platform/sdl/Renderer.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "tools/drive/Player.h"
#include "tools/drive/Shortcuts.h"

extern char** environ;

namespace hearthmere {
namespace {

using Hub = Global_script;

constexpr int kGames = 20;
constexpr int kTurns = 30;
/// The campaign levels that the even games take in turn.
constexpr int kLevels = 3;
/// Each of these games is played once by then, so the caches hold what the rest need.
constexpr int kGamesFillingCaches = 2 * kLevels;
constexpr float kSecondsInMapView = 2;
/// The renderer lets go of a page that 300 frames have not drawn.
constexpr float kSecondsForIdlePages = 12;

/// With HEARTHMERE_BENCH_MEMORY_STEPS set, the process tells its memory along the way.
void Note(const char* moment) {
  if (std::getenv("HEARTHMERE_BENCH_MEMORY_STEPS"))
    std::fprintf(stderr, "%-20s %6.1f MiB now, %6.1f at most\n", moment, ResidentAboveEmptyWindow(),
                 PeakAboveEmptyWindow());
}

/// Everything in view for a while, in the frames that the host draws.
void ViewWholeMap(Driver& game) {
  if (Hub::GameScript->gameFinished || Hub::GameScript->gameOver) return;
  if (!Hub::GameScript->mapView) game.Tap("MapView_Button");
  game.WaitUntil("the map view", [] { return Hub::CameraScript->MapViewStatus == "Reached"; });
  game.Wait(kSecondsInMapView);
}

/// The memory in use once the pages that the main menu does not draw have been let go.
double SettledAtMainMenu(Driver& game) {
  game.Wait(kSecondsForIdlePages);
  Note("settled at main menu");
  return ResidentMiB();
}

/// Runs this program again for the memory alone, and reads its figures: the peak and the growth.
std::pair<double, double> MeasureInOwnProcess(const std::filesystem::path& store) {
  int output[2];
  if (pipe(output) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  posix_spawn_file_actions_addclose(&actions, output[1]);
  std::string self = "/proc/self/exe", flag(kMemoryAlone), storeFile = store.string();
  char* arguments[] = {self.data(), flag.data(), storeFile.data(), nullptr};
  pid_t child = 0;
  const bool spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  FILE* figures = fdopen(output[0], "r");
  if (!figures) close(output[0]);
  std::pair<double, double> read;
  const bool complete = figures && std::fscanf(figures, "%lf %lf", &read.first, &read.second) == 2;
  int status = 1;
  if (spawned) waitpid(child, &status, 0);
  if (figures) std::fclose(figures);
  if (!spawned || !complete || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the memory case failed in its own process");
  return read;
}

}  // namespace

/// Odd games go on with the played map, all of it in view, and save it again; even ones play the first
/// campaign levels in turn. Growth is counted from the end of the first round of levels, when the caches
/// hold all that the games need.
int MeasureMemoryAlone(const std::filesystem::path& store) {
  AdoptPlayedMap(store);
  Driver& game = Launched();
  game.host().drawsEveryFrame = true;
  Note("main menu");
  double afterFilling = 0;
  for (int played = 1; played <= kGames; ++played) {
    if (played % 2 == 1) {
      ViewWholeMap(PlayedMap());
      Note("played map");
    } else {
      EnterLevel(game, 1 + (played / 2 - 1) % kLevels);
      PlayAimlessly(game, kTurns);
      ViewWholeMap(game);
      Note("campaign level");
    }
    LeaveForMainMenu(game);
    if (played == kGamesFillingCaches) afterFilling = SettledAtMainMenu(game);
  }
  std::printf("%f %f\n", PeakAboveEmptyWindow(), SettledAtMainMenu(game) - afterFilling);
  QuitPlayedMap();
  return 0;
}

void Memory(benchmark::State& state) {
  std::pair<double, double> figures;
  for (auto _ : state) {
    // The played map reaches the store's file when the game is left.
    MainMenu();
    figures = MeasureInOwnProcess(DataFolder() / kStoreFile);
  }
  state.counters["peak_MiB_above_window"] = figures.first;
  state.counters["growth_MiB"] = figures.second;
}

}  // namespace hearthmere
