// The course of a game, from the program's start through every turn to the saved slot.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Game_script : public Global_script {
 public:
  // ---- Start-up and settings (Game_script.AppStart.cpp)

  // ---- Languages (Game_script.Language.cpp)

  // ---- The running game
};

}  // namespace hearthmere
