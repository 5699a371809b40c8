// The game controller's settings from the scene, and what others ask it about the running game.
#include "scripts/Game_script.h"

#include "scripts/Board/Board_script.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Levels/LevelInfo_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Game_script);

// The quoted names are looked up in the scene's fields, so they have to stay as they are when a
// member is renamed.
void Game_script::Configure(Fields& fields) {
  fields.Read("doNotSaveAnything", doNotSaveAnything);
  fields.Read("growFullWheatOnFinish", growFullWheatOnFinish);
  fields.Read("unlimitedStorageCheat", unlimitedStorageCheat);
}

// CleanUp sets LoadedLevel to null, so code that can run between games has to test it first, as
// regencyMenuUnlocked does.
LevelInfo_script& Game_script::LoadedInfo() { return *MenuScript->LoadedLevel->LevelInfo; }

bool Game_script::BuildingExists(const std::string& name) const {
  return std::ranges::any_of(AllBuildings, [&](const auto& placed) { return placed->BuildingName == name; });
}

// The bonus text of the tile is checked for wells only. With one bonus well and one without bonus
// text in the list, the count is 1.
int Game_script::BuildingCount(const std::string& name) const {
  const bool isWell = name == building::kWell || name == ground::kTWell;
  return static_cast<int>(std::ranges::count_if(AllBuildings, [&](const auto& placed) {
    return placed->BuildingName == name && (!isWell || placed->MyTile->BonusString.empty());
  }));
}

// Without a loaded level the menu counts as unlocked, and LoadedInfo is not touched.
bool Game_script::regencyMenuUnlocked() const {
  return !MenuScript->LoadedLevel || LoadedInfo().RegencyMenuUnlocked;
}

void Game_script::KillAllWorkers() {
  DestroyAllChildren(BoardGO->Child(Board_script::kWorkerLayer));
  // SpawnWorker returns at once while this is false, so the emptied layer stays empty.
  nPCsEnabled = false;
}

void Game_script::MakeUnlocks() { Log("opsolete call of 'makeunlocks'"); }

void Game_script::SetBonusCard(int /*cardNumber*/, const std::string& /*content*/) {}

}  // namespace hearthmere
