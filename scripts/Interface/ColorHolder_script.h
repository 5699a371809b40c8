// The colours that stand for goods.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class ColorHolder_script : public Component {
 public:
  /// The colour of a good or of a building that makes one; white for any other name.
  Color GetColor(const std::string& item) const;

  Color WoodColor{0.509f, 0.345f, 0.183f};
  Color StoneColor{0.585f, 0.585f, 0.585f};
  Color PlanksColor{0.66f, 0.468f, 0.273f};
  Color WheatColor{0.953f, 0.695f, 0.18f};
  Color WoolColor{0.9f, 0.9f, 0.9f};
  Color ClothColor{0.887f, 0.824f, 0.633f};
  Color WildberrysColor{0.668f, 0.109f, 0.234f};
  Color GoldColor{0.965f, 0.832f, 0.379f};
  Color WaterColor{0.586f, 0.652f, 0.918f};
  Color AppleColor{0.933f, 0.039f, 0.031f};
  Color EggColor{0.84f, 0.676f, 0.488f};
  Color DiamondColor{0.617f, 0.875f, 0.973f};
  Color JewelleryColor{0.875f, 0.676f, 0.078f};
  Color PotatoColor{0.672f, 0.574f, 0.445f};
  Color FishColor{0.328f, 0.554f, 0.523f};
  Color BreadColor{0.668f, 0.508f, 0.281f};
  Color ApplePieColor{0.809f, 0.637f, 0.379f};
  Color LobsterColor{0.918f, 0.242f, 0.125f};
};

}  // namespace hearthmere
