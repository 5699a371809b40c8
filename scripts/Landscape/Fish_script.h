// A fish that blows bubbles below a buoy or a fisherman's float.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Fish_script : public Global_script {
 public:
  void Configure(Fields&) override;

  /// Swims there and blows a bubble.
  void SetPosition(Vec2 Position);
  void DoBubble();

  Ref<SpriteView> BubbleSprite;

 private:
  Routine DoBubbleCoroutine();
};

}  // namespace hearthmere
