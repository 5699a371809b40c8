// The chicken that hops about before a chicken farm.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Chicken_script : public Global_script {
 public:
  void Update() override;

  /// Settles at the farm on that tile.
  void Init(int TileInt);

  Vec3 MyChickenPoint{0};
  bool moving = false;
  float MoveSpeed = 0.2f;
  /// Seconds since the last half of a hop.
  float MoveTimer = 0;
  /// 1 in the air, -1 on the ground.
  int HopBoolInt = -1;
  Vec3 Destination{0};

 private:
  Vec3 RandomPoint() const;
  void PlacePicture(float lift);
  Routine AnimationCoroutine();
};

}  // namespace hearthmere
