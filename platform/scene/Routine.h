// Timed routines: coroutines that wait for seconds, a frame or the end of a frame.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace platform {

/// Does nothing until it is given to Component::StartRoutine or awaited by another routine.
/// Take parameters by value: a reference would outlive the call that passed it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle done) const noexcept { return done.promise().caller; }
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
    handle_.promise().caller = caller;
    return handle_;
  }
  void await_resume() const {
    if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// What a routine awaits; made by the three functions below.
struct [[nodiscard]] Wait : std::suspend_always {
  bool endOfFrame;
  float seconds;

  void await_suspend(std::coroutine_handle<> waiting) const;
};

/// Goes on after the per-frame steps of the first later frame in which that much time has passed.
inline Wait Seconds(float seconds) { return {{}, false, seconds}; }
/// Goes on after the per-frame steps of the next frame.
inline Wait NextFrame() { return Seconds(0); }
/// Goes on after this frame is drawn; asked for at the end of a frame, at the end of the next.
inline Wait EndOfFrame() { return {{}, true, 0}; }

/// Tests at once and then at the end of every frame. Capture only `this` and references.
template <class Condition>
Routine Until(Condition condition) {
  while (!condition()) co_await EndOfFrame();
}

/// Raises the flag at the end of this frame and lowers it at the end of the next.
Routine Pulse(bool* flag);

}  // namespace platform
