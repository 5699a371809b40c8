// The loading scene: turns the screen as the player chose, then loads the game.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class Preload_script : public Component {
 public:
  void Start() override;
  Routine LoadCoroutine();
};

}  // namespace hearthmere
