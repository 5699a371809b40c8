// The frame loop.
#pragma once

#include <cstdint>
#include <random>

#include "platform/scene/Host.h"
#include "platform/scene/InputState.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

namespace platform {

/// Runs scenes frame by frame. Time and the seed are given to it, so the same input repeats a run
/// exactly. There is one engine at a time, which the functions of Services.h speak to.
class Engine {
 public:
  Engine(Host& host, Assets& assets, Store& store, unsigned seed);
  ~Engine();

  static Engine& Current() { return *current_; }

  /// One frame that stands for that many seconds. Throws a ContentError if a new scene cannot start.
  void Frame(float seconds);
  void Pause(bool paused);
  /// Tells every component that the program ends.
  void AnnounceQuit();

  /// Runs one step of a component. An error ends only that step, and is logged and counted.
  template <class Step>
  void Guard(Component& component, std::string_view stepName, Step step) {
    try {
      step();
    } catch (const std::exception& error) {
      Report(component, stepName, error);
    }
  }

  float Delta() const { return delta_; }
  double Elapsed() const { return elapsed_; }
  std::uint64_t FrameCount() const { return frameCount_; }
  glm::ivec2 ScreenSize() const { return screenSize_; }
  bool Paused() const { return paused_; }
  /// The script errors so far; a long run keeps the first thousand.
  const List<std::string>& Errors() const { return errors_; }

  Host& host;
  Assets& assets;
  Store& store;
  InputState input;
  Scheduler scheduler;
  Scene scene;
  std::mt19937 random;

  /// Requests that scripts make and the loop or its owner carries out.
  std::string nextScene;
  List<std::string> captures;
  int targetFrameRate = 60;
  bool quitRequested = false;
  /// Once the frame's destroyed objects are gone, the heap gives its free pages back to the system.
  bool releaseFreeMemory = false;

 private:
  void ReplaceScene();
  /// A new size can be another kind of screen, whose plan the scene then follows, before its
  /// components hear of the change.
  void NoticeScreenChange();
  void CallPointer();
  void Draw();
  template <class Step>
  void Broadcast(std::string_view stepName, Step step);
  void Report(Component& component, std::string_view stepName, const std::exception& error);

  static inline Engine* current_ = nullptr;

  float delta_ = 0;
  double elapsed_ = 0;
  std::uint64_t frameCount_ = 0;
  std::string sceneName_;
  glm::ivec2 screenSize_;
  bool paused_ = false;
  bool sceneStarting_ = false;
  Ref<Object> hovered_, pressed_;
  List<std::string> errors_;
};

}  // namespace platform
