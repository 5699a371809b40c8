// The fixture of tests that lay out a board of their own and play chosen cards on it.
#pragma once

#include "scripts/Global_script.h"
#include "tests/support/GameTest.h"

namespace hearthmere {

class BoardTest : public GameTest {
 protected:
  using Hub = Global_script;

  /// Starts a sandbox game on a 7 x 7 grid that is bare but for the castle at (3, 3), its gate south.
  void StartOnBareBoard(Profile profile = {});
  /// The same in the game that runs, on the screen that it has.
  void StartOnBareBoardHere();

  static Tile_script& At(int column, int row);
  /// Lays a tile without a turn, and frees its neighbours.
  static Tile_script& Lay(int column, int row, const std::string& kind, int rotation = 0);
  /// Lays a bonus tile as a level does, so that it frees nothing.
  static Tile_script& LayBonus(int column, int row, const std::string& bonus, int rotation = 0);
  /// Puts a card into the player's hand.
  Ref<Card_script> Hold(int slot, const std::string& kind, int rotation = 0);
  static List<std::string> Hand();
  static void SetStock(const std::string& good, int count);

  static Vec2 OnScreen(const Object& object);
  /// Drags the card from wherever it is onto the tile.
  void Snap(Ref<Card_script> card, int column, int row);
  /// Snaps the card and confirms it; returns while its turn runs.
  void Place(Ref<Card_script> card, int column, int row);
  /// Waits until the turn and all draws are done and the camera stands.
  void Settle();
};

}  // namespace hearthmere
