// The loading scene: turns the screen as the player chose, then loads the game.
#pragma once

#include "scripts/RoutineOwner.h"

namespace hearthmere {

class Preload_script : public RoutineOwner {
 public:
  void Start() override;
  Routine LoadCoroutine();
};

}  // namespace hearthmere
