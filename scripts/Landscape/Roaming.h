// What all animals do alike as they move about.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

/// How far to the right on the screen `to` lies from `from`. All animals are drawn facing left.
inline float Rightward(Vec2 from, Vec2 to) {
  return Global_script::landscape ? to.y - from.y : to.x - from.x;
}

}  // namespace hearthmere
