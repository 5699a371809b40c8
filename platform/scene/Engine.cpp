#include "platform/scene/Engine.h"

#include <malloc.h>

namespace platform {
namespace {

constexpr int kErrorsKept = 1000;

/// The holes that one game's objects leave in the heap are not filled alike by the next game's, and
/// would add up over many games.
void ReleaseFreePages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

Engine::Engine(Host& host, Assets& assets, Store& store, unsigned seed)
    : host(host), assets(assets), store(store), random(seed), screenSize_(host.ScreenSize()) {
  if (current_) throw std::logic_error("another engine is running");
  current_ = this;
}

Engine::~Engine() {
  scene.Clear();
  current_ = nullptr;
}

void Engine::Frame(float seconds) {
  ++frameCount_;
  delta_ = seconds;
  elapsed_ += seconds;
  if (!nextScene.empty()) ReplaceScene();
  NoticeScreenChange();

  input.Sample();
  CallPointer();
  scene.RunStartSteps();
  sceneStarting_ = false;
  scene.RunUpdateSteps();
  scheduler.ResumeTimed();
  scene.RemoveDoomed();
  Draw();
  scheduler.ResumeAtEndOfFrame();
  scene.RemoveDoomed();
  if (std::exchange(releaseFreeMemory, false)) ReleaseFreePages();
}

void Engine::Pause(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  Broadcast("OnPause", [paused](Component& component) { component.OnPause(paused); });
}

void Engine::AnnounceQuit() {
  Broadcast("OnQuit", [](Component& component) { component.OnQuit(); });
}

void Engine::ReplaceScene() {
  scene.Clear();
  host.BeforeScene();
  // The plan is chosen for the screen that the new scene will have.
  screenSize_ = host.ScreenSize();
  sceneName_ = std::exchange(nextScene, {});
  scene.Build(assets.Plan(sceneName_));
  sceneStarting_ = true;
}

void Engine::NoticeScreenChange() {
  // Scripts ignore a change during a pause, so it is held back until the pause is over.
  if (paused_) return;
  const glm::ivec2 size = host.ScreenSize();
  const glm::ivec2 before = std::exchange(screenSize_, size);
  if (before == size) return;
  if (!sceneName_.empty()) scene.Rekind(assets.Rekind(sceneName_, before, size));
  Broadcast("OnScreenChange", [](Component& component) { component.OnScreenChange(); });
}

void Engine::CallPointer() {
  const InputState::Snapshot& now = input.Now();
  if (!now.moved && !now.held[0] && !now.up[0]) return;

  const bool onScreen = Rect{{0, 0}, screenSize_}.Contains(now.pointer);
  const Ref<Object> left = std::exchange(hovered_, onScreen ? scene.Pick(now.pointer) : nullptr);
  if (left && left != hovered_) scene.Send(*left, "OnExit", &Component::OnExit);
  if (now.down[0]) pressed_ = hovered_;
  if (!pressed_) return;
  if (now.down[0]) scene.Send(*pressed_, "OnPress", &Component::OnPress);
  if (now.held[0]) scene.Send(*pressed_, "OnDrag", &Component::OnDrag);
  if (now.up[0]) scene.Send(*std::exchange(pressed_, nullptr), "OnRelease", &Component::OnRelease);
}

void Engine::Draw() {
  for (const std::string& fileName : std::exchange(captures, {})) host.Capture(scene, fileName);
  host.Draw(scene);
}

template <class Step>
void Engine::Broadcast(std::string_view stepName, Step step) {
  for (const Ref<Component>& component : scene.StartedComponents()) {
    Guard(*component, stepName, [&] { step(*component); });
  }
}

void Engine::Report(Component& component, std::string_view stepName, const std::exception& error) {
  // Wrong content stops the program while a scene starts; later, the game in progress matters more.
  if (sceneStarting_ && dynamic_cast<const ContentError*>(&error)) throw ContentError(error.what());
  if (errors_.Count() >= kErrorsKept) return;
  errors_.push_back(fmt::format("script error in {}.{} on \"{}\": {}", TypeName(typeid(component)), stepName,
                                component.Self().Name(), error.what()));
  host.WriteLog(errors_.back());
}

}  // namespace platform
