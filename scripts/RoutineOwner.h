// A component that names its routines only by the names that the game declares.
#pragma once

#include "scripts/Prelude.h"
#include "scripts/Routines.h"

namespace hearthmere {

class RoutineOwner : public Component {
 public:
  // As the engine's, but a name that scripts/Routines.h does not declare throws.
  void StartRoutine(std::string_view name, Routine routine) {
    Component::StartRoutine(routine::Known(name), std::move(routine));
  }
  void StopRoutine(std::string_view name) { Component::StopRoutine(routine::Known(name)); }
  bool IsRunning(std::string_view name) const { return Component::IsRunning(routine::Known(name)); }
};

}  // namespace hearthmere
