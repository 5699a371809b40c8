// One sheep, wandering and grazing in its own quarter of the flock's tile.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class TilePlus_script;

class Sheep_script : public Global_script {
 public:
  void Start() override;
  void Update() override;

  /// Trots over to its quarter of that tile.
  void MoveToTile(int DestInt);
  /// Offered: takes the object's position as its own.
  void ResetMyPostion();
  /// Drops whatever it was doing, having been carried along with the flock, and stands in its quarter of
  /// the flock's tile.
  void Settle();

  Ref<SpriteView> DefaultSprite, GrazingSprite;
  Vec3 MyPosition{0}, Destination{0};
  Ref<TilePlus_script> MyMeadow;
  bool moving = false, idleActionInProgress = false;
  float MoveSpeed = 0.2f;
  /// Seconds since the last half of a hop.
  float MoveTimer = 0;
  /// 1 in the air, -1 on the ground.
  int HopBoolInt = -1;
  /// On its way to the flock's new tile.
  bool switchingTiles = false;

 private:
  void Walk();
  void SetOff(int tile);
  void PlaceAt(Vec2 point);
  void ShowGrazing(bool grazing);
  /// Its part of a tile, around the tile's centre.
  Rect Quarter() const;
  Vec3 RandomPointInQuarter(int tile) const;
  Routine IdleActionCoroutine();
};

}  // namespace hearthmere
