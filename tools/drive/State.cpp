// What the driver's "state" command answers.
#include "tools/drive/State.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/Placement.h"

namespace hearthmere {
namespace {

using Hub = Global_script;
using nlohmann::json;

// An empty list becomes an empty array, not null.
json DescribeTexts(const std::vector<std::string>& texts) { return texts; }

// Edges are listed north, east, south, west. Missing tiles are left out without a gap, so a
// position in the array equals the tile's number only when the board is complete.
json DescribeTiles() {
  json tiles = json::array();
  for (const auto& tile : Hub::Tiles) {
    // A board has no tiles until the end of the frame in which it is begun.
    if (!tile) continue;
    tiles.push_back({{"content", tile->Content},
                     {"ground", tile->GroundString},
                     {"rotation", tile->RotationInt},
                     {"building", tile->BuildingString},
                     {"bonus", tile->BonusString},
                     {"edges", json::array({tile->BorderNothString, tile->BorderEastString,
                                            tile->BorderSouthString, tile->BorderWestString})}});
  }
  return tiles;
}

/// A slot whose card is not dealt yet reads as null.
json DescribeHand() {
  json hand = json::array();
  for (const auto& card : Hub::CardHolderScript->AllCards) {
    // The null keeps the later cards at their slot's position.
    hand.push_back(card ? json{{"kind", card->GroundString}, {"rotation", card->RotationInt}} : json());
  }
  return hand;
}

// Pairs each amount with the icon at the same index. The key is the English part of the icon's
// name, so it stays the same whatever language the game shows.
json DescribeGoods(const List<int>& amounts) {
  json goods = json::object();
  for (int i = 0; i < amounts.Count(); ++i) {
    goods[Game_script::LanguageCutout(Hub::IconsResources[i]->name, language::kEnglish)] = amounts[i];
  }
  return goods;
}

// "green" has three values: null with no card snapped, otherwise whether the snapped card is
// marked green.
json DescribeGame(const Game_script& game, const Level_script& level) {
  return {{"mode", game.GameMode},
          {"turn", game.TurnsCounter},
          {"turnDone", game.turnDone},
          {"score", level.Score},
          {"stars", level.HowManyStarsUnlockedNow()},
          {"finished", game.gameFinished},
          {"gameOver", game.gameOver},
          {"columns", Hub::BoardSizeX},
          {"rows", Hub::BoardSizeY},
          {"tiles", DescribeTiles()},
          {"hand", DescribeHand()},
          {"green", Hub::SnappedCard ? json(Hub::SnappedCard->markedGreen) : json()},
          {"stock", DescribeGoods(Hub::InventoryAndStatistics->InventoryCount)},
          {"capacity", DescribeGoods(Hub::InventoryAndStatistics->StorageCapacity)}};
}

}  // namespace

// Works at any time, even before the hub exists. The six fields set first are there in every
// answer; those of the game are added only while a level is loaded, so a reader has to allow for
// their absence.
json DescribeState(const Driver& driver) {
  json state = {{"errors", driver.Errors().Count()},
                {"buttons", DescribeTexts(driver.Buttons())},
                {"texts", DescribeTexts(driver.Texts())},
                {"cramped", DescribeTexts(driver.Cramped())},
                {"menu", ""},
                {"scroll", ""}};
  // The loading scene has no hub.
  if (!Hub::MenuScript) return state;

  state["menu"] = Hub::MenuScript->OpenMenuString;
  if (const auto scroll = Hub::ScrollsManager->InfoScroll; scroll->shown) state["scroll"] = scroll->ENTitle;
  if (const auto level = Hub::MenuScript->LoadedLevel) state.update(DescribeGame(*Hub::GameScript, *level));
  return state;
}

// Works on its own copy and strips what passes, so that two states can be compared by what
// endures. Every slot of the hand must be dealt, since erasing a key from null throws. Without a
// game, the lookups add "hand" and "tiles" as null, and the loops do nothing.
json Lasting(json state) {
  for (json& card : state["hand"]) card.erase("rotation");
  for (json& tile : state["tiles"]) {
    // A bridge reads "Boat" from the boat's arrival under it until the next load.
    const bool hasRoad = std::count(tile["edges"].begin(), tile["edges"].end(), edge::kRoad) > 0;
    // Told apart by the edges: a boat tile with a road on at least one side is a bridge, one
    // without stays a boat. This has to come before the next test, which goes by the ground's
    // kind.
    if (tile["ground"] == ground::kBoat && hasRoad) tile["ground"] = ground::kBridge;
    // Only ground that needs a road connection keeps its rotation.
    if (!NeedsRoadConnection(tile["ground"].get<std::string>())) tile.erase("rotation");
  }
  // "ok" is added by Session::Answer, so an answer to "state" can be passed in as it is. Erasing a
  // key that is absent does nothing.
  for (const char* passing : {"buttons", "texts", "cramped", "menu", "scroll", "ok"}) state.erase(passing);
  return state;
}

}  // namespace hearthmere
