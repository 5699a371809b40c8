/*
 * Runs routines in stretches from one wait to the next. Resume makes a routine the executing_ one
 * and continues it; when it awaits a Wait, Suspend files it in timed_ or endOfFrame_, from where a
 * later pass resumes it.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace platform {
namespace {

// Thirty frames of 1/30 s must count as a second, however they were rounded.
constexpr double kClockTolerance = 1e-5;

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  Engine::Current().scheduler.Suspend(waiting, *this);
}

Routine Pulse(bool* flag) {
  co_await EndOfFrame();
  *flag = true;
  co_await EndOfFrame();
  *flag = false;
}

void Scheduler::Start(Component& owner, std::string_view name, Routine routine) {
  auto running = std::make_shared<RunningRoutine>();
  running->owner = &owner;
  running->name = name;
  // Read before the move below, which empties the routine's handle.
  running->waiting = routine.handle_;
  running->routine = std::move(routine);
  owner.routines_.push_back(running);
  Resume(std::move(running));
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, const Wait& wait) {
  const Engine& engine = Engine::Current();
  // This may be the handle of a routine awaited by the outer one, so that resuming goes straight
  // to the innermost.
  executing_->waiting = waiting;
  // Seconds(1) asked for at 10 wakes from 10 + 1 - 0.00001 = 10.99999 on. For NextFrame this time
  // has already passed, and the frame number alone holds it back.
  executing_->wakeAt = engine.Elapsed() + wait.seconds - kClockTolerance;
  executing_->waitingSinceFrame = engine.FrameCount();
  (wait.endOfFrame ? endOfFrame_ : timed_).push_back(executing_);
}

void Scheduler::ResumeTimed() {
  const Engine& engine = Engine::Current();
  // Swapped out, because resumed routines add their next waits to timed_ during the walk.
  due_.swap(timed_);
  for (auto& running : due_) {
    if (running->stopped) continue;
    const bool due = running->waitingSinceFrame < engine.FrameCount() && running->wakeAt <= engine.Elapsed();
    if (due && !running->owner->Self().Doomed()) {
      Resume(std::move(running));
    } else {
      timed_.push_back(std::move(running));
    }
  }
  due_.clear();
}

void Scheduler::ResumeAtEndOfFrame() {
  due_.swap(endOfFrame_);
  for (auto& running : due_) {
    if (running->stopped) continue;
    if (running->owner->Self().Doomed()) {
      endOfFrame_.push_back(std::move(running));
    } else {
      Resume(std::move(running));
    }
  }
  due_.clear();
}

int Scheduler::Count() const {
  const auto waits = [](const auto& running) { return !running->stopped; };
  return static_cast<int>(std::ranges::count_if(timed_, waits) + std::ranges::count_if(endOfFrame_, waits));
}

void Scheduler::Resume(std::shared_ptr<RunningRoutine> running) {
  // A routine may start another, which runs within it up to its first wait.
  executing_.swap(running);
  executing_->executing = true;
  executing_->waiting.resume();
  executing_->executing = false;
  executing_.swap(running);

  if (running->routine.handle_.done()) {
    // Held here so that the finished coroutine, with any exception it stored, lasts until
    // await_resume rethrows that inside Guard.
    const Routine ended = std::move(running->routine);
    std::erase(running->owner->routines_, running);
    Engine::Current().Guard(*running->owner, running->name, [&] { ended.await_resume(); });
  } else if (running->stopped) {
    // It was stopped while it ran; now that it is suspended, its coroutine can be destroyed.
    running->routine = {};
  }
}

}  // namespace platform
