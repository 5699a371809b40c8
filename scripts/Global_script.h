// The service hub through which components reach each other, and the base class of most of them.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class Global_script : public Component {
 public:
  // ---- The hub and its look-ups (Global_script.cpp)

  // ---- Resetting a game (Global_script.CleanUp.cpp)

  /// Takes down the running game: its board, goods, cards, menus and routines.
  static void CleanUp();
  /// Resets the game's state for a freshly built sandbox map; destroys nothing and touches no menu.
  static void ClearForSandbox();

  // ---- Word tables (Global_script.Words.cpp)
};

}  // namespace hearthmere
