// A boat that fishes for lobster each turn and sails on after a catch.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Fish_script;
class Tile_script;

class Boat_script : public Global_script {
 public:
  void Start() override;
  void Update() override;

  /// Fishes; the more open water around it, the better the chance.
  void NextTurn();
  /// Sends the boat to neighbouring water that is no worse, and tells whether there was any.
  bool Move();
  void MoveToTile(int DestInt);
  void LowerNet();
  /// Takes the net in.
  void CancelNet();

  /// The tile on which it lies or to which it sails.
  Ref<Tile_script> MyTileScript;
  Ref<Object> BoatMainSprite, NetFull, NetHalf, Buoy;
  Ref<Fish_script> Fish;
  bool moving = false;
  Vec3 DestVector{0};
  /// The phase of the rocking in radians, and its reach in degrees.
  float SinusFloat = 0;
  float FloatStrength = 4;
  /// The net is out.
  bool BuoyActive = false;
  /// The stage of the rising icons at which it sets sail.
  std::string QueueToWaitFor;

 private:
  bool SpendPaired(const std::string& bait);
  void Land(int amount, bool baited);
  void Sail();
  void FaceDestination();
  void Rock(float rate);
  void LowerNetSoon();
  Routine WaitForQueue();
  Routine LowerNetCoroutine();
  Routine LowerNetAfterSecond();
};

}  // namespace hearthmere
