// A tile's keys in the saved game.
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Game_script.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileAndCard/TilePlus_script.h"

namespace hearthmere {

void Tile_script::SaveMyself(const std::string& prefix, int ap) const {
  // The tile's index and the game's prefix are part of each key, so tiles share the names without
  // sharing the values.
  const auto at = [&](std::string_view name) { return key::OfTile(name, ap, prefix); };
  Store& store = Storage();
  store.SetString(at(key::kTileContent), Content);
  store.SetString(at(key::kTileGround), GroundString);
  store.SetString(at(key::kTileBuilding), BuildingString);
  store.SetInt(at(key::kTileRotation), RotationInt);
  store.SetString(at(key::kTileBonus), BonusString);
  store.SetInt(at(key::kTileBoatBridge), boatBridge);
  store.SetInt(at("Tile.hasFlagBoolInt"), hasFlag);
  // Absent from games saved before buildings could rest, which so load with every building at work.
  if (BuildingScript) store.SetInt(at(key::kTileResting), BuildingScript->resting);
  if (TilePlusScript) TilePlusScript->SaveMyself(prefix);
}

// Restores the state and with it the look: a set tile is rebuilt from its own keys by
// LoadPlacedTile, while a locked or free one needs no more than its content.
void Tile_script::LoadMyself(const std::string& prefix, int ap) {
  // Comes first, since LoadPlacedTile builds its keys from MyInt and spawns boats and flocks by
  // it.
  MyInt = ap;
  Content = Storage().GetString(key::OfTile(key::kTileContent, ap, prefix));
  if (Content == state::kSet) LoadPlacedTile(prefix);
  if (Content == state::kLocked) Deactivate();
  if (Content == state::kFree) Activate();
  AutoRotation();
  // Stays last: SetRotation, which AutoRotation may call, writes the borders anew from the ground
  // kind and would undo this change.
  if (!BonusString.empty()) ReplaceBorders(edge::kRoad, edge::kRoadBonus);
}

void Tile_script::LoadPlacedTile(const std::string& prefix) {
  const auto at = [&](std::string_view name) { return key::OfTile(name, MyInt, prefix); };
  const Store& store = Storage();
  // Goes in before the ground, because SetGround turns a pond by RotationInt.
  SetRotation(store.GetInt(at(key::kTileRotation)));
  BonusString = store.GetString(at(key::kTileBonus));
  boatBridge = store.GetInt(at(key::kTileBoatBridge));
  // With a boat under it, the bridge was saved under the boat's ground kind, so the flag decides
  // here. JoinBoard spawns a boat for the boat ground alone, hence the separate call below.
  SetGround(boatBridge == 1 ? ground::kBridge : store.GetString(at(key::kTileGround)));

  if (boatBridge == 1) GameScript->SpawnBoat(MyInt);
  if (GroundString == ground::kShepherd) {
    // A shepherd tile whose own bonus is still open shows a crook in place of the flock.
    if (BonusString.empty()) GameScript->SpawnFlockOfSheep(MyInt);
    if (BonusString == ground::kShepherd) SetExtraSprite(UIIcon("Crook"), true, 0.8f);
  }
  // Also without a building, since this applies the rotation to the restored ground.
  SetBuilding(store.GetString(at(key::kTileBuilding)));
  if (BuildingScript && store.GetInt(at(key::kTileResting)) == 1) BuildingScript->Rest(true);
}

}  // namespace hearthmere
