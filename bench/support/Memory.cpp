/*
 * Reads this process's resident memory and its peak from the kernel and reports them less a
 * baseline. NoteEmptyWindow sets that baseline; until it has run, the two differences subtract
 * zero.
 */
#include "bench/support/Memory.h"

#include <fstream>
#include <string>

#include "platform/sdl/Sdl.h"

namespace hearthmere {
namespace {

double emptyWindowMiB = 0;

/// A line of the kernel's account of this process, such as "VmRSS", in MiB.
double StatusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string name; status >> name;) {
    double kibibytes = 0;
    // The number after the name is in KiB, so 2048 gives 2.
    if (name == field + ":" && status >> kibibytes) return kibibytes / 1024;
  }
  return 0;
}

}  // namespace

void NoteEmptyWindow() {
  using namespace platform;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  const SdlSystem video(SDL_INIT_VIDEO);
  const auto window = Own(SDL_CreateWindow("", 0, 0, 540, 960, SDL_WINDOW_HIDDEN), "cannot open a window");
  const auto renderer = Own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE), "cannot draw");
  SDL_RenderClear(renderer.get());
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  // Reading a pixel back forces the queued clear to be carried out, so the baseline includes what
  // drawing needs.
  SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
  emptyWindowMiB = ResidentMiB();
}

double ResidentMiB() { return StatusMiB("VmRSS"); }

double ResidentAboveEmptyWindow() { return ResidentMiB() - emptyWindowMiB; }

double PeakAboveEmptyWindow() { return StatusMiB("VmHWM") - emptyWindowMiB; }

}  // namespace hearthmere
