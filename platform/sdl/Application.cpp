#include "platform/sdl/Application.h"

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "platform/content/Content.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/Mixer.h"
#include "platform/sdl/Renderer.h"
#include "platform/store/Store.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

/// After a stall the game goes on where it was, instead of leaping.
constexpr float kLongestFrame = 0.1f;

class DesktopHost : public Host {
 public:
  DesktopHost(const ApplicationOptions& options, const Content& content)
      : window(options.title, content.Folder() / "baked/window-icon.png"),
        options_(options),
        content_(content),
        log_(options.data / options.logName),
        renderer_(window.Sdl(), content.atlas(), fonts_, [this](std::string_view line) { WriteLog(line); }) {
    if (!log_.is_open()) {
      fmt::print(stderr, "hearthmere: cannot write {}, so the log follows here\n",
                 (options.data / options.logName).string());
    }
    renderer_.Read(options.pagesAtStart);
    if (!mixer_.HasDevice()) WriteLog("no sound device: playing silently");
  }

  glm::ivec2 ScreenSize() override { return window.ScreenSize(); }
  void SetOrientation(Orientation orientation) override { window.SetOrientation(orientation); }
  void BeforeScene() override { window.AdoptShape(); }
  void SetVerticalSync(bool on) override { SDL_RenderSetVSync(renderer_.Sdl(), on); }

  void Draw(const Scene& scene) override {
    if (window.Minimised()) return;
    renderer_.Build(scene, Engine::Current().ScreenSize());
    window.Show();
    renderer_.Submit(window.ScreenCorner());
    SDL_RenderPresent(renderer_.Sdl());
  }

  void Capture(const Scene& scene, const std::string& fileName) override {
    try {
      renderer_.Build(scene, Engine::Current().ScreenSize());
      renderer_.Save(options_.data / fileName);
    } catch (const std::runtime_error& error) {
      WriteLog(error.what());
    }
  }

  bool CaptureExists(std::string_view fileName) override { return exists(options_.data / fileName); }
  FontMetrics& Fonts() override { return fonts_; }

  void PlayClip(const void* source, const std::string& clip, float volume, bool loop) override {
    mixer_.Play(source, content_.ClipFile(clip), volume, loop);
  }
  void StopClip(const void* source) override { mixer_.Stop(source); }

  std::string Version() override { return options_.version; }

  std::string SystemLanguage() override {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    std::string language = locales && locales->language ? locales->language : "en";
    return SDL_strupr(language.data());
  }

  void OpenLink(const std::string& address) override {
    if (SDL_OpenURL(address.c_str()) != 0)
      WriteLog(fmt::format("cannot open {}: {}", address, SDL_GetError()));
  }

  void WriteLog(std::string_view line) override {
    // In a folder that cannot be written, a failed save must still be told somewhere.
    if (log_.is_open()) {
      log_ << line << std::endl;
    } else {
      fmt::print(stderr, "{}\n", line);
    }
  }

  /// Whether the log reaches its file rather than standard error.
  bool HasLogFile() const { return log_.is_open(); }

  Window window;

 private:
  const ApplicationOptions& options_;
  const Content& content_;
  std::ofstream log_;
  platform::Fonts fonts_;
  Renderer renderer_;
  Mixer mixer_;
};

void RunFrames(Engine& engine, EventPump& events) {
  Clock::time_point previous = Clock::now(), due = previous;
  while (!engine.quitRequested) {
    due = std::max(due + std::chrono::nanoseconds(std::nano::den / engine.targetFrameRate), Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> passed = now - std::exchange(previous, now);
    events.Drain();
    engine.Frame(std::min(passed.count(), kLongestFrame));
  }
}

/// Without a runtime folder there is no Wayland display, and looking for one only prints a stray line.
void SkipFutileDisplayProbes() {
  if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
}

}  // namespace

std::filesystem::path UserDataFolder(const std::string& name) {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath(nullptr, name.c_str()), SDL_free);
  if (!folder)
    throw std::runtime_error(
        fmt::format("there is no data folder ({}); name one with --data", SDL_GetError()));
  return folder.get();
}

void RunApplication(const ApplicationOptions& options) {
  Content content(options.assets);
  Store store(options.data);
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SkipFutileDisplayProbes();
  DesktopHost host(options, content);
  store.onFailure = [&](const std::string& reason) { host.WriteLog("could not save: " + reason); };
  if (const std::string& notice = store.OpeningNotice(); !notice.empty()) {
    host.WriteLog(notice);
    if (host.HasLogFile()) fmt::print(stderr, "{}\n", notice);
  }

  Engine engine(host, content, store, std::random_device()());
  content.CheckTemplates(engine.scene);
  engine.nextScene = options.firstScene;
  EventPump events(host.window, engine);
  RunFrames(engine, events);
  engine.AnnounceQuit();
  store.Save();
}

}  // namespace platform
