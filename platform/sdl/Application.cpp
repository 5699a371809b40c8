#include "platform/sdl/Application.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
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
        log_(options.data.empty() ? std::filesystem::path() : options.data / options.logName),
        renderer_(window.Sdl(), content.atlas(), fonts_, [this](std::string_view line) { WriteLog(line); }) {
    if (!log_.is_open()) SayWhereTheLogGoes();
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
    if (options_.data.empty()) return WriteLog("no folder to keep a screenshot in");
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
    // In a folder that cannot be written, or on a full disk, a failed save must still be told somewhere.
    if (HasLogFile()) {
      if (log_ << line << std::endl) return;
      SayWhereTheLogGoes();
    }
    fmt::print(stderr, "{}\n", line);
  }

  /// Whether the log reaches its file rather than standard error.
  bool HasLogFile() const { return log_.is_open() && log_.good(); }

  Window window;

 private:
  void SayWhereTheLogGoes() const {
    fmt::print(stderr, "hearthmere: cannot write {}, so the log follows here\n",
               (options_.data / options_.logName).string());
  }

  const ApplicationOptions& options_;
  const Content& content_;
  std::ofstream log_;
  platform::Fonts fonts_;
  Renderer renderer_;
  Mixer mixer_;
};

/// The signal that asked the game to end, or 0.
volatile std::sig_atomic_t endingSignal = 0;

void AskToEnd(int signal) { endingSignal = signal; }

/// The signals with which a desktop, a terminal or a user ends a program: each ends the game as a quit does.
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void CatchEndingSignals() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = AskToEnd;
  sigemptyset(&action.sa_mask);
  for (const int signal : kEndingSignals) sigaction(signal, &action, nullptr);
}

/// From here on, a further signal waits until the save is done, and then the process ends anyway.
void HoldEndingSignals() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal : kEndingSignals) sigaddset(&held, signal);
  sigprocmask(SIG_BLOCK, &held, nullptr);
}

/// The save with which the game ends, once, whichever way it ends.
std::function<void()> lastSave;
std::atomic_flag lastSaveMade;

void MakeLastSaveOnce() {
  HoldEndingSignals();
  if (lastSaveMade.test_and_set() || !lastSave) return;
  lastSave();
}

/// Xlib ends the program when the display is gone, unless its handler does not return; this one saves first.
int LeaveWithoutDisplay(void*) {
  MakeLastSaveOnce();
  std::_Exit(0);
}

/// SDL loads Xlib itself; the handler must go to that same copy.
void SaveWhenTheDisplayIsLost() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string_view(driver) != "x11") return;
  void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
  if (!xlib) return;
  using Handler = int (*)(void*);
  if (auto* set = reinterpret_cast<Handler (*)(Handler)>(dlsym(xlib, "XSetIOErrorHandler"))) {
    set(LeaveWithoutDisplay);
  }
  dlclose(xlib);
}

/// Saves, and logs only what became of it. A failure goes to standard error as well: the log may be what
/// the full disk or the locked folder refuses, and the player must still learn that the session is lost.
void MakeLastSave(DesktopHost& host, Store& store, bool kept) {
  if (!store.Save()) {
    host.WriteLog("could not save on the way out");
    if (host.HasLogFile())
      fmt::print(stderr, "hearthmere: could not save on the way out: {}\n", store.LastError());
  } else {
    host.WriteLog(kept ? "saved on the way out"
                       : "progress lives in memory alone, so nothing was written on the way out");
  }
}

void RunFrames(Engine& engine, EventPump& events) {
  Clock::time_point previous = Clock::now(), due = previous;
  while (!engine.quitRequested) {
    if (endingSignal != 0) break;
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

namespace {

/// Whether `folder` is there, or can be made, and takes files.
bool CanWrite(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  return !error && std::filesystem::is_directory(folder) && access(folder.c_str(), W_OK | X_OK) == 0;
}

/// A home from the environment only if it is a whole path.
std::filesystem::path Setting(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? std::filesystem::path(value) : std::filesystem::path();
}

/// Whether `folder` is a folder of the player's own, not a link, that nobody else may write to.
bool IsPrivate(const std::filesystem::path& folder) {
  struct stat status {};
  return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid() &&
         (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

/// The last resort, in the temporary folder that all users share. Anyone may have made the usual name there
/// beforehand, to read or change what the game keeps; then a fresh folder of the player's own is taken.
std::filesystem::path PrivateTemporaryFolder(const std::string& name) {
  std::error_code error;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
  if (error) return {};
  const std::filesystem::path usual = temporary / fmt::format("{}-{}", name, getuid());
  mkdir(usual.c_str(), S_IRWXU);
  if (IsPrivate(usual) && CanWrite(usual)) return usual;
  std::string fresh = (temporary / fmt::format("{}-{}-XXXXXX", name, getuid())).string();
  return mkdtemp(fresh.data()) ? std::filesystem::path(fresh) : std::filesystem::path();
}

}  // namespace

std::filesystem::path UserDataFolder(const std::string& name) {
  std::vector<std::filesystem::path> places;
  if (auto data = Setting("XDG_DATA_HOME"); !data.empty()) places.push_back(data / name);
  // A home that is not there is not made.
  if (auto home = Setting("HOME"); !home.empty() && std::filesystem::is_directory(home)) {
    places.push_back(home / ".local/share" / name);
  }
  for (const auto& place : places) {
    if (CanWrite(place)) return place;
  }
  return PrivateTemporaryFolder(name);
}

void RunApplication(const ApplicationOptions& options) {
  CatchEndingSignals();
  Content content(options.assets);
  Store store(options.data);
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SkipFutileDisplayProbes();
  DesktopHost host(options, content);
  store.onFailure = [&](const std::string& reason) { host.WriteLog("could not save: " + reason); };
  store.onUnreadable = [&](std::string_view key) {
    host.WriteLog(fmt::format("the value under \"{}\" cannot be read, so the game takes its default", key));
  };
  if (!options.data.empty()) host.WriteLog(fmt::format("progress is kept in {}", options.data.string()));
  if (const std::string& notice = store.OpeningNotice(); !notice.empty()) {
    host.WriteLog(notice);
    if (host.HasLogFile()) fmt::print(stderr, "{}\n", notice);
  }

  Engine engine(host, content, store, std::random_device()());
  content.CheckTemplates(engine.scene);
  engine.nextScene = options.firstScene;
  EventPump events(host.window, engine);
  lastSave = [&] {
    if (endingSignal != 0) host.WriteLog(fmt::format("ending on signal {}", strsignal(endingSignal)));
    engine.AnnounceQuit();
    MakeLastSave(host, store, !options.data.empty());
  };
  SaveWhenTheDisplayIsLost();
  RunFrames(engine, events);
  MakeLastSaveOnce();
  lastSave = nullptr;
}

}  // namespace platform
