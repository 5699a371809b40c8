/*
 * Stands in for a window by recording log lines and clips, and by drawing scenes to a hidden one.
 * The window and its renderer are made when drawing is first asked for, so a run that never draws
 * needs no video. Draw and Save each build the scene anew.
 */
#include "platform/sdl/OffscreenHost.h"

#include "platform/sdl/Renderer.h"

namespace platform {
namespace {

constexpr int kLinesKept = 2000;

// At 4000 lines the oldest 2000 go at once, so that not every new line has to shift the whole
// list.
void Remember(List<std::string>& lines, std::string_view line) {
  if (lines.Count() == 2 * kLinesKept) lines.erase(lines.begin(), lines.begin() + kLinesKept);
  lines.emplace_back(line);
}

}  // namespace

struct OffscreenHost::Display {
  Display(glm::ivec2 size, const Atlas& atlas, platform::Fonts& fonts, Renderer::Log log)
      : window(Own(SDL_CreateWindow("", 0, 0, size.x, size.y, SDL_WINDOW_HIDDEN),
                   "cannot draw without a display")),
        renderer(window.get(), atlas, fonts, std::move(log)) {}

  // The order of members counts: video starts before the window, the window exists before its
  // renderer, and they go in reverse.
  SdlSystem video{SDL_INIT_VIDEO};
  Owned<SDL_Window> window;
  Renderer renderer;
};

OffscreenHost::OffscreenHost(const Atlas& atlas)
    : atlas_(atlas), fonts_(std::make_unique<platform::Fonts>()) {}

OffscreenHost::~OffscreenHost() = default;

glm::ivec2 OffscreenHost::ScreenSize() {
  return orientation_ == Orientation::kPortrait ? portraitSize : glm::ivec2(portraitSize.y, portraitSize.x);
}

void OffscreenHost::Capture(const Scene& scene, const std::string& fileName) {
  if (!data.empty()) Save(scene, data / fileName);
}

bool OffscreenHost::CaptureExists(std::string_view fileName) {
  return !data.empty() && exists(data / fileName);
}

FontMetrics& OffscreenHost::Fonts() { return *fonts_; }

void OffscreenHost::PlayClip(const void*, const std::string& clip, float, bool) { Remember(clips, clip); }

void OffscreenHost::WriteLog(std::string_view line) {
  if (line.starts_with("script error")) fmt::print(stderr, "{}\n", line);
  Remember(log, line);
}

void OffscreenHost::Draw(const Scene& scene) {
  if (!drawsEveryFrame) return;
  renderer().Build(scene, {Screen::Width(), Screen::Height()});
  renderer().Submit();
  // Reading a pixel back waits for the drawing to finish, so that a measurement includes it.
  renderer().AwaitPixels();
}

void OffscreenHost::Save(const Scene& scene, const std::filesystem::path& file) {
  renderer().Build(scene, {Screen::Width(), Screen::Height()});
  renderer().Save(file);
}

Renderer& OffscreenHost::renderer() {
  if (!display_) {
    // Both hints must be set before Display starts video. The override priority wins over a driver
    // named in the environment, and without SDL's signal handlers an interrupt keeps its usual
    // effect.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    display_ = std::make_unique<Display>(ScreenSize(), atlas_, *fonts_,
                                         [this](std::string_view line) { WriteLog(line); });
  }
  return display_->renderer;
}

}  // namespace platform
