// The measured cases, which bench/main.cpp runs in the order in which they leave the game usable.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>

namespace hearthmere {

// bench/app
void Memory(benchmark::State& state);
/// The argument that makes the program the memory case's own process, followed by the played map's store.
inline constexpr char kMemoryAlone[] = "--memory-alone";
/// The memory case's own process: plays its games, prints its figures and tells how it ended.
int MeasureMemoryAlone(const std::filesystem::path& store);
// bench/platform/scene
void FrameLogic(benchmark::State& state);
void SceneLoad(benchmark::State& state);
// bench/platform/sdl
void FrameDraw(benchmark::State& state);
void FrameDrawFloor(benchmark::State& state);
// bench/platform/store
void SaveFloor(benchmark::State& state);
// bench/scripts
void Turn(benchmark::State& state);
void SaveFirst(benchmark::State& state);
void SaveAgain(benchmark::State& state);
void Load(benchmark::State& state);
// bench/scripts/_NPC
void Route(benchmark::State& state);

}  // namespace hearthmere
