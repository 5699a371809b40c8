// Drawing the whole played map, against handing its finished vertices to SDL.
#include "bench/support/Cases.h"
#include "bench/support/Memory.h"
#include "bench/support/PlayedMap.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/OffscreenHost.h"
#include "platform/sdl/Renderer.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

/// A turn's goods icons rise for 2.4 seconds.
constexpr float kSecondsForRisingIcons = 3;

/// The played map, zoomed out until all of it is in view, with its frame built once.
Renderer& WholeMapInView() {
  Driver& game = PlayedMap();
  if (!Hub::GameScript->mapView) game.Tap("MapView_Button");
  game.WaitUntil("the map view", [] { return Hub::CameraScript->MapViewStatus == "Reached"; });
  // The goods icons of the last turn have risen and gone: the frames are measured between turns.
  game.Wait(kSecondsForRisingIcons);
  Renderer& renderer = game.host().renderer();
  // Reads the pages that the frame needs, which the measured frames then find in memory.
  renderer.Build(game.engine().scene, game.engine().ScreenSize());
  return renderer;
}

void CountDrawCalls(benchmark::State& state, const Renderer& renderer) {
  state.counters["draw_calls"] = renderer.DrawCalls();
}

}  // namespace

void FrameDraw(benchmark::State& state) {
  Renderer& renderer = WholeMapInView();
  const Engine& engine = PlayedMap().engine();
  for (auto _ : state) {
    renderer.Build(engine.scene, engine.ScreenSize());
    renderer.Submit();
    renderer.AwaitPixels();
  }
  CountDrawCalls(state, renderer);
  state.counters["MiB_above_window"] = ResidentAboveEmptyWindow();
}

void FrameDrawFloor(benchmark::State& state) {
  Renderer& renderer = WholeMapInView();
  for (auto _ : state) {
    renderer.Submit();
    renderer.AwaitPixels();
  }
  CountDrawCalls(state, renderer);
}

}  // namespace hearthmere
