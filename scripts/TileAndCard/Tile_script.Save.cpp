// A tile's keys in the saved game.
#include "scripts/TileAndCard/Tile_script.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Game_script.h"
#include "scripts/TileAndCard/TilePlus_script.h"

namespace hearthmere {

void Tile_script::SaveMyself(const std::string& prefix, int ap) const {
  const std::string keyEnd = std::to_string(ap) + prefix;
  Store& store = Storage();
  store.SetString("Tile.Content" + keyEnd, Content);
  store.SetString("Tile.GroundString" + keyEnd, GroundString);
  store.SetString("Tile.BuildingString" + keyEnd, BuildingString);
  store.SetInt("Tile.RotationInt" + keyEnd, RotationInt);
  store.SetString("BonusString" + keyEnd, BonusString);
  store.SetInt("BoatBridge" + keyEnd, boatBridge);
  store.SetInt("Tile.hasFlagBoolInt" + keyEnd, hasFlag);
  // Absent from games saved before buildings could rest, which so load with every building at work.
  if (BuildingScript) store.SetInt("Tile.resting" + keyEnd, BuildingScript->resting);
  if (TilePlusScript) TilePlusScript->SaveMyself(prefix);
}

void Tile_script::LoadMyself(const std::string& prefix, int ap) {
  const std::string keyEnd = std::to_string(ap) + prefix;
  MyInt = ap;
  Content = Storage().GetString("Tile.Content" + keyEnd);
  if (Content == state::kSet) LoadPlacedTile(keyEnd);
  if (Content == state::kLocked) Deactivate();
  if (Content == state::kFree) Activate();
  AutoRotation();
  if (!BonusString.empty()) ReplaceBorders(edge::kRoad, edge::kRoadBonus);
}

void Tile_script::LoadPlacedTile(const std::string& keyEnd) {
  const Store& store = Storage();
  SetRotation(store.GetInt("Tile.RotationInt" + keyEnd));
  BonusString = store.GetString("BonusString" + keyEnd);
  boatBridge = store.GetInt("BoatBridge" + keyEnd);
  SetGround(boatBridge == 1 ? ground::kBridge : store.GetString("Tile.GroundString" + keyEnd));

  if (boatBridge == 1) GameScript->SpawnBoat(MyInt);
  if (GroundString == ground::kShepherd) {
    if (BonusString.empty()) GameScript->SpawnFlockOfSheep(MyInt);
    if (BonusString == ground::kShepherd) SetExtraSprite(UIIcon("Crook"), true, 0.8f);
  }
  // Also without a building, since this applies the rotation to the restored ground.
  SetBuilding(store.GetString("Tile.BuildingString" + keyEnd));
  if (BuildingScript && store.GetInt("Tile.resting" + keyEnd) == 1) BuildingScript->Rest(true);
}

}  // namespace hearthmere
