// What grows on a tile: trees, grass, a field's crop, or the diamonds in a mountain.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Tree_script;

class TilePlus_script : public Global_script {
 public:
  /// The phase of a field that is ploughed and not yet sown.
  static constexpr char kPloughed[] = "Field_Acker";

  /// Sets the vegetation up for its status, and restores it while a game is being loaded.
  void Init();
  void NextTurn();

  void TurnForest();
  /// Makes the trees look as they did on the card.
  void GetForestFromCard(Ref<Card_script> card);
  void HideForest();

  void BeGrazed();
  void RegrowMeadow();
  Routine RegrowMeadowInSeconds();

  /// Ploughs a meadow into a field of that crop for the farm on tile `farmInt`.
  void TurnFarmLand(const std::string& type, int farmInt);
  /// Advances the field by one phase or harvests it, at most once in a turn.
  void GrowOne();
  void Harvest();
  /// Shows the bare soil once the harvest's icons rise.
  Routine WaitForQueue();

  void SaveMyself(const std::string& prefix) const;
  void LoadMyself();

  Ref<Tile_script> MyTileScript;
  /// "Forest", "Meadow", "Apple Orchard", "Mountain" or "Field".
  std::string TilePlusStatus;
  List<Ref<Tree_script>> Trees = List<Ref<Tree_script>>(9);
  /// The field's crop.
  std::string GrowthType;
  /// 1 when the coming harvest was dunged with fish, or with lobster.
  int DungedBoolInt = 0, SuperDungedBoolInt = 0;
  /// The tile of the farm that ploughed the field.
  int MyFarmInt = -1;
  /// Turns since the meadow was grazed; the grass is back at GrassGrowthLength.
  int RegrowthInt = 100;
  int GrassGrowthLength = 4;
  bool doubleHarvest = false;
  int DiamondCount = 0;
  /// Whether a mine takes a diamond from here in this turn.
  bool beingMined = false;
  /// kPloughed, or "Field" with the crop and two digits.
  std::string PhaseString;
  /// The stage of the icon release for which a harvested field waits.
  std::string QueueToWaitFor;

 private:
  void ShowTexture(std::string_view name);
  void NoteGrown();
  int Yield() const;
};

}  // namespace hearthmere
