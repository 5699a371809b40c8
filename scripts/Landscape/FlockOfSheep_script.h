// Four sheep that graze a meadow for wool and move on to the greenest one beside it.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Sheep_script;
class TilePlus_script;

class FlockOfSheep_script : public Global_script {
 public:
  void Start() override;

  /// Grazes if the grass has grown and the store has room, then moves on.
  void NextTurn();
  void MoveToTile(int DestInt);

  Ref<TilePlus_script> MyMeadow;
  List<Ref<Sheep_script>> MySheep;
  /// The stage of the rising icons at which the sheep set off; "" for at once.
  std::string QueueToWaitFor;

 private:
  void Graze();
  List<int> GreenestNeighbours() const;
  void SendSheep();
  Routine WaitForQueue();
};

}  // namespace hearthmere
