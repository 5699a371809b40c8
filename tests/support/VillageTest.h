// The fixture of the tests that watch villagers and animals on a board laid out for them.
#pragma once

#include "scripts/TileAndCard/Tile_script.h"
#include "tests/support/GameTest.h"

namespace hearthmere {

/// Places are columns right of and rows below the castle, whose road leads down.
class VillageTest : public GameTest {
 protected:
  /// Starts a large sandbox map with nothing but the castle. All that is laid afterwards is turned about
  /// the castle by `turn` quarter turns clockwise.
  void Found(Profile profile = {}, int turn = 0);
  /// Lays every building, with work for each, a flock and a boat.
  void LayVillage();
  /// Saves, ends the program and continues the game in a new one.
  void Reload();

  Tile_script& At(int x, int y) const;
  Tile_script& Lay(int x, int y, const std::string& kind, int rotation = 0);
  Tile_script& Build(int x, int y, const std::string& name, int rotation = 0);
  /// The villager of that profession, as soon as it has started.
  NPC_GroundLevel_script& Villager(const std::string& profession);
  static List<NPC_GroundLevel_script*> Villagers();

 private:
  Profile profile_;
  int turn_ = 0;
};

}  // namespace hearthmere
