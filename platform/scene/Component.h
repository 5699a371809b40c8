// The base of everything that gives an object a look or a behaviour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {

class Fields;
class Object;
struct RunningRoutine;

/// A behaviour on an object. Override the steps that it needs, and keep the overrides public.
class Component : public Referable {
 public:
  virtual ~Component();

  /// Takes the values that a scene or template sets, once the whole tree of objects stands.
  virtual void Configure(Fields&) {}
  /// Once, in the first frame in which the object is active, before any other step.
  virtual void Start() {}
  /// Every frame while the object is active. A class without this step costs nothing per frame.
  virtual void Update() {}

  /// The pointer went down on the object's collider.
  virtual void OnPress() {}
  /// Every frame while that press lasts, the first included.
  virtual void OnDrag() {}
  /// That press ended, wherever the pointer is.
  virtual void OnRelease() {}
  /// The pointer left the collider, pressed or not.
  virtual void OnExit() {}

  /// The application was paused or resumed.
  virtual void OnPause(bool /*paused*/) {}
  /// The application is about to end; no frame follows.
  virtual void OnQuit() {}
  /// The screen changed its size.
  virtual void OnScreenChange() {}

  /// The object that carries this component.
  Object& Self() const { return *object_; }

  /// Runs the routine at once up to its first wait. It ends with this component at the latest.
  void StartRoutine(std::string_view name, Routine routine);
  /// Stops every routine of that name; one that stops itself ends at its next wait.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRunning(std::string_view name) const;

  /// Switches the per-frame step off while there is nothing to do, or on again.
  void SetUpdating(bool updating) { updating_ = updating; }

 private:
  friend class Object;
  friend class Scene;
  friend class Scheduler;

  Object* object_ = nullptr;
  std::vector<std::shared_ptr<RunningRoutine>> routines_;
  bool started_ = false;
  bool updating_ = true;
};

/// How to make one class of component.
struct ComponentType {
  std::unique_ptr<Component> (*make)();
  bool hasStart;
  bool hasUpdate;

  template <class T>
  static constexpr ComponentType Of() {
    return {[]() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            !std::same_as<decltype(&T::Start), void (Component::*)()>,
            !std::same_as<decltype(&T::Update), void (Component::*)()>};
  }
  static bool Register(std::string name, ComponentType type);
  /// The class that scene files know by that name, or null.
  static const ComponentType* Find(std::string_view name);
};

}  // namespace platform

/// Makes a class known to scene files under its own name. Stands once, in the class's source file.
#define REGISTER_COMPONENT(Class)                         \
  [[maybe_unused]] static const bool kRegistered##Class = \
      ::platform::ComponentType::Register(#Class, ::platform::ComponentType::Of<Class>())
