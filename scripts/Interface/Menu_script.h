// Opens the menus and acts on every pressed button.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Menu_script : public Global_script {
 public:
  // ---- Menus

  // ---- Buying buildings (Menu_script.Purchase.cpp)
};

}  // namespace hearthmere
