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

/// The played map, zoomed out until all of it is in view, with its frame built once.
Renderer& WholeMapInView() {
  Driver& game = PlayedMap();
  if (!Hub::GameScript->mapView) game.Tap("MapView_Button");
  game.WaitUntil("the map view", [] { return Hub::CameraScript->MapViewStatus == "Reached"; });
  Renderer& renderer = game.host().renderer();
  renderer.LoadPages();
  renderer.Build(game.engine().scene, game.engine().ScreenSize());
  return renderer;
}

/// Reading a pixel back waits until the graphics have drawn the frame.
void AwaitPixels(Renderer& renderer) {
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer.Sdl(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  benchmark::DoNotOptimize(pixel);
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
    AwaitPixels(renderer);
  }
  CountDrawCalls(state, renderer);
  state.counters["MiB_above_window"] = ResidentAboveEmptyWindow();
}

void FrameDrawFloor(benchmark::State& state) {
  Renderer& renderer = WholeMapInView();
  for (auto _ : state) {
    renderer.Submit();
    AwaitPixels(renderer);
  }
  CountDrawCalls(state, renderer);
}

}  // namespace hearthmere
