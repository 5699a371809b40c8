// hearthmere-bench: measures the played game's frames, turns, saves, loads, routes and memory.
#include "bench/support/Cases.h"
#include "bench/support/Memory.h"
#include "bench/support/PlayedMap.h"

namespace {

using namespace hearthmere;

enum class Clock {
  /// The time that the process spends.
  kProcess,
  /// For what waits on the graphics or the disk.
  kWall,
  /// The case times the work itself, and leaves out the fades around it.
  kOwn,
};

struct Case {
  const char* name;
  void (*run)(benchmark::State&);
  /// Zero lets the library choose. Cases that play turns set it, since a saved game holds no more turns
  /// than its map has tiles, and so do those that run whole menus.
  int iterations = 0;
  Clock clock = Clock::kProcess;
};

/// Memory takes the played map's save into a process of its own, and Route comes last, as it covers the board
/// with roads.
constexpr Case kCases[] = {
    {"Frame/Logic", FrameLogic, 9000},
    {"Frame/Draw", FrameDraw, 0, Clock::kWall},
    {"Frame/DrawFloor", FrameDrawFloor, 0, Clock::kWall},
    {"Turn", Turn, 30},
    {"Save/First", SaveFirst, 20, Clock::kWall},
    {"Save/Floor", SaveFloor, 20, Clock::kWall},
    {"Save/Again", SaveAgain, 8, Clock::kWall},
    {"SceneLoad", SceneLoad, 5, Clock::kOwn},
    {"Load", Load, 5, Clock::kOwn},
    {"Memory", Memory, 1},
    {"Route", Route},
};

}  // namespace

int main(int argc, char** argv) try {
  NoteEmptyWindow();
  if (argc == 3 && std::string_view(argv[1]) == kMemoryAlone) return MeasureMemoryAlone(argv[2]);
  for (const Case& entry : kCases) {
    benchmark::internal::Benchmark* bench = benchmark::RegisterBenchmark(entry.name, entry.run);
    bench->Unit(benchmark::kMillisecond);
    if (entry.iterations > 0) bench->Iterations(entry.iterations);
    if (entry.clock == Clock::kWall) bench->UseRealTime();
    if (entry.clock == Clock::kOwn) bench->UseManualTime();
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  QuitPlayedMap();
  benchmark::Shutdown();
} catch (const std::exception& error) {
  QuitPlayedMap();
  std::fprintf(stderr, "hearthmere-bench: %s\n", error.what());
  return 1;
}
