// The bobbing arrow that points a new player at something.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class DancingArrow_script : public Component {
 public:
  void Start() override;
  void Update() override;

  void Hide();
  /// Becomes a child of the object and bobs above its origin.
  void AttachToTransform(Object& target);

  /// The phase in radians.
  float SinValue = 0;
  Ref<SpriteView> ArrowSprite;
};

}  // namespace hearthmere
