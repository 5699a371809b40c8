// The fixture of the economy's tests: a large sandbox map with stock and buildings to order.
#pragma once

#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "tests/support/GameTest.h"

namespace hearthmere {

class Achievement_script;

class EconomyTest : public GameTest {
 protected:
  using Hub = Global_script;
  using Goods = std::map<std::string, int>;

  /// Starts a sandbox game without villagers.
  void Begin(Profile profile = {});

  static InventoryAndStatistics_script& Books() { return *Hub::InventoryAndStatistics; }
  static int Stock(const std::string& good) { return Books().GetInventoryCount(good); }
  /// Leaves exactly these goods in stock, with room for a thousand of everything.
  static void SetStock(const Goods& goods);
  /// Cuts the capacity to the stock and so much more.
  static void SetRoom(const std::string& good, int room);
  /// By how much the action changed each good that it changed.
  static Goods Changes(const std::function<void()>& action);

  /// Gives a tile that ground, whatever lay there.
  static Tile_script& Lay(int column, int row, const std::string& ground);
  /// Puts a building, unturned, on a tile without one.
  Tile_script& Build(int column, int row, const std::string& building);
  /// Makes this the only pairing; the good "" makes none.
  static void Pair(const std::string& consumer, const std::string& good);

  static Achievement_script& Achievement(const std::string& name);
  /// Whether the achievement is unlocked or on its way.
  static bool Earned(const std::string& name);
  /// The text on the message bar.
  static std::string Message();
};

}  // namespace hearthmere
