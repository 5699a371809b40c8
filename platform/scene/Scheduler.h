// Keeps the waiting routines and resumes them in their turn.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

/// A started routine, shared by its owner and the queue in which it waits.
struct RunningRoutine {
  /// A routine that is executing cannot be torn down; it goes when it next gives way.
  void Stop() {
    stopped = true;
    if (!executing) routine = {};
  }

  Component* owner;
  std::string name;
  Routine routine;
  /// The innermost of the routines that await one another.
  std::coroutine_handle<> waiting;
  double wakeAt = 0;
  std::uint64_t waitingSinceFrame = 0;
  bool executing = false;
  bool stopped = false;
};

class Scheduler {
 public:
  void Start(Component& owner, std::string_view name, Routine routine);
  /// Files the executing routine in the queue for that wait.
  void Suspend(std::coroutine_handle<> waiting, const Wait& wait);
  void ResumeTimed();
  void ResumeAtEndOfFrame();
  /// How many routines wait.
  int Count() const;

 private:
  using Queue = std::vector<std::shared_ptr<RunningRoutine>>;

  void Resume(std::shared_ptr<RunningRoutine> running);

  Queue timed_, endOfFrame_;
  /// The queue being worked off; a member so that its memory serves every frame.
  Queue due_;
  std::shared_ptr<RunningRoutine> executing_;
};

}  // namespace platform
