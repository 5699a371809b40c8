/*
 * Keeps what grows or lies on a tile and moves it on turn by turn. Init prepares the tile for its
 * status and then lets saved values override the fresh ones. A meadow counts up in RegrowthInt,
 * while a field walks through PhaseString from ploughed soil over numbered textures to the
 * harvest. FieldsGrownList, shared through the game script, stops a field from advancing again
 * while it is listed. Routines delay some texture changes, so code that changes the state must
 * also stop or outlast them.
 */
#include "scripts/TileAndCard/TilePlus_script.h"

#include "scripts/Board/Board_script.h"
#include "scripts/Economy/Building_script.h"
#include "scripts/Economy/IconReleaser_script.h"
#include "scripts/Economy/Production.h"
#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Landscape/Tree_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Routines.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {

REGISTER_COMPONENT(TilePlus_script);

namespace {

constexpr int kMostDiamonds = 5;
constexpr float kNearestTree = -62, kFarthestTree = -61;
constexpr float kRegrowthSeconds = 0.5f;

}  // namespace

void TilePlus_script::Init() {
  if (TilePlusStatus == ground::kForest || TilePlusStatus == ground::kAppleOrchard) {
    TurnForest();
  } else if (TilePlusStatus == ground::kMeadow) {
    // A meadow gets trees too, hidden at once, so that its Trees entries point to real objects.
    TurnForest();
    HideForest();
    // Must be set before LoadMyself, which falls back on this value when no key is stored.
    RegrowthInt = GrassGrowthLength;
  } else if (TilePlusStatus == ground::kMountain) {
    DiamondCount = Random::Between(0, kMostDiamonds);
  } else if (TilePlusStatus.starts_with(ground::kField)) {
    TilePlusStatus = ground::kField;
  }
  // Comes last so that stored values replace the defaults and the random diamond count.
  if (!LoadPrefix.empty()) LoadMyself();
}

void TilePlus_script::NextTurn() {
  if (TilePlusStatus == ground::kMountain) beingMined = false;
  if (TilePlusStatus == ground::kMeadow && RegrowthInt < GrassGrowthLength) {
    // After grazing the count runs 1, 2, 3, 4 with the default length, so the grass returns on the
    // fourth turn. At full length the counting stops and the routine is not started again.
    if (++RegrowthInt == GrassGrowthLength) RegrowMeadow();
  }
}

void TilePlus_script::TurnForest() {
  for (int k = 0; k < Trees.Count(); ++k) {
    // TreePoints must already hold board positions, which DetermineRotatedPoints provides. The
    // index k ties the point, the Trees entry and MyAPInt together.
    const Vec3 place(MyTileScript->TreePoints[k], Random::Float(kNearestTree, kFarthestTree));
    Trees[k] = MyTileScript->PlantTree(place, BoardGO->Child(Board_script::kTreeLayer));
    Trees[k]->MyTileInt = MyTileScript->MyInt;
    Trees[k]->MyAPInt = k;
  }
}

void TilePlus_script::GetForestFromCard(Ref<Card_script> card) {
  const Object& cardTrees = card->Self().Child(Tile_script::kCardTreesChild);
  for (int k = 0; k < Trees.Count(); ++k) {
    // Relies on the card's trees being children in planting order, and on this tile's own trees
    // existing already.
    const Ref<Tree_script> model = cardTrees.Child(k).Get<Tree_script>();
    Trees[k]->Self().SetZ(Tile_script::kForestDepth + model->MyZ);
    Trees[k]->MySpriteInt = model->MySpriteInt;
    Trees[k]->Self().Child(0).Sprite().sprite = TreeSprites[model->MySpriteInt];
  }
}

void TilePlus_script::HideForest() {
  for (const Ref<Tree_script>& tree : Trees) tree->Hide();
}

void TilePlus_script::ShowTexture(std::string_view name) {
  MyTileScript->SetGroundTexture(FindGroundTextureInt(name));
}

void TilePlus_script::BeGrazed() {
  // A regrowth still waiting out its pause would otherwise paint the meadow green right after the
  // grazing.
  StopRoutine(routine::kRegrowMeadowInSeconds);
  ShowTexture("Grazed Meadow");
  RegrowthInt = 0;
}

void TilePlus_script::RegrowMeadow() {
  StartRoutine(routine::kRegrowMeadowInSeconds, RegrowMeadowInSeconds());
}

Routine TilePlus_script::RegrowMeadowInSeconds() {
  if (!GameScript->autocompleting) co_await Seconds(kRegrowthSeconds);
  // The meadow may have been ploughed during the pause, so the status is checked again before
  // drawing.
  if (TilePlusStatus == ground::kMeadow) ShowTexture(ground::kMeadow);
}

void TilePlus_script::NoteGrown() { GameScript->FieldsGrownList.push_back(MyTileScript); }

void TilePlus_script::TurnFarmLand(const std::string& type, int farmInt) {
  MyFarmInt = farmInt;
  GrowthType = type;
  TilePlusStatus = ground::kField;
  PhaseString = kPloughed;
  MyTileScript->SetGround(ground::kField);
  MyTileScript->AutoRotation();
  // A blank icon takes a turn in the tile's queue of rising icons without showing anything.
  MyTileScript->ReleaseFreeInventoryIcon("Blank", 0);
  // Listing the new field keeps GrowOne from sowing it while the entry stands.
  NoteGrown();
  if (type == good::kPotato) AchievementManager->UnlockAchievement(building::kPotatoFarm);
  if (type == good::kWheat) AchievementManager->UnlockAchievement(building::kWheatFarm);
}

void TilePlus_script::GrowOne() {
  if (GameScript->FieldsGrownList.Contains(MyTileScript)) return;
  const std::string stem = ground::kField + GrowthType;
  int phase = 0;
  if (PhaseString == kPloughed) {
    // Dunging is settled at sowing, through the farm's building, so MyFarmInt must name a tile
    // that has one.
    Tiles[MyFarmInt]->BuildingScript->DungIf(*MyTileScript);
  } else {
    // The two digits after the stem are the phase: "00" follows ploughed soil, then "01", and so
    // on.
    phase = std::stoi(PhaseString.substr(stem.size(), 2)) + 1;
  }
  PhaseString = fmt::format("{}{:02}", stem, phase);
  // The first number without a texture means the crop is ripe, so the set of textures fixes the
  // growing time. If storage is full, Harvest returns early and leaves the field unlisted, so a
  // later call can try again.
  if (FindGroundTextureInt(PhaseString) < 0) return Harvest();

  // If the last harvest's icons never rose, their cue must not bare the new crop later.
  StopRoutine(routine::kWaitForQueue);
  doubleHarvest = false;
  MyTileScript->SetGround(PhaseString);
  NoteGrown();
}

int TilePlus_script::Yield() const {
  // The stronger dung wins if both are set. The results are 1, 2 or 4, and 2, 4 or 8 with a double
  // harvest.
  const int amount = SuperDungedBoolInt == 1 ? 4 : DungedBoolInt == 1 ? 2 : 1;
  return doubleHarvest ? 2 * amount : amount;
}

void TilePlus_script::Harvest() {
  // A yield of 4 with room for 3 stores 3; the rest is lost, since the field is ploughed again
  // below.
  const int amount = std::min(Yield(), InventoryAndStatistics->FreeStorage(GrowthType));
  const bool doubled = std::exchange(doubleHarvest, false);
  if (amount <= 0) return;

  QueueToWaitFor = doubled ? "HarvestAfterConsumption" : "HarvestDirect";
  production::Move(GrowthType, amount, MyTileScript->MyInt, QueueToWaitFor);
  // Only the name changes now. The ripe crop stays in view until WaitForQueue calls SetGround.
  MyTileScript->GroundString = ground::kField;
  DungedBoolInt = SuperDungedBoolInt = 0;
  PhaseString = kPloughed;
  NoteGrown();
  StartRoutine(routine::kWaitForQueue, WaitForQueue());
}

Routine TilePlus_script::WaitForQueue() {
  // Waits at least one frame before comparing, even if the icon release is already at that stage.
  do {
    co_await EndOfFrame();
  } while (IconReleaser->PublicQueue != QueueToWaitFor);
  MyTileScript->SetGround(ground::kField);
  QueueToWaitFor.clear();
}

// The key names must match those in LoadMyself. Flags such as doubleHarvest and beingMined are not
// stored.
void TilePlus_script::SaveMyself(const std::string& prefix) const {
  const auto at = [&](std::string_view name) { return key::OfField(prefix, MyTileScript->MyInt, name); };
  Store& store = Storage();
  store.SetString(at(key::kGrowthType), GrowthType);
  store.SetInt(at("DungedBoolInt"), DungedBoolInt);
  store.SetInt(at("SuperDungedBoolInt"), SuperDungedBoolInt);
  store.SetInt(at(key::kMyFarmInt), MyFarmInt);
  store.SetInt(at("RegrowthInt"), RegrowthInt);
  store.SetString(at(key::kPhaseString), PhaseString);
  store.SetInt(at("DiamondCount"), DiamondCount);
}

// The menu's board has none of these keys, and its meadows must stay green.
void TilePlus_script::LoadMyself() {
  const auto at = [&](std::string_view name) { return key::OfField(LoadPrefix, MyTileScript->MyInt, name); };
  const Store& store = Storage();
  GrowthType = store.GetString(at(key::kGrowthType));
  DungedBoolInt = store.GetInt(at("DungedBoolInt"));
  SuperDungedBoolInt = store.GetInt(at("SuperDungedBoolInt"));
  // The present value is the fallback, so a missing key leaves the farm at -1 and a meadow fully
  // grown.
  MyFarmInt = store.GetInt(at(key::kMyFarmInt), MyFarmInt);
  RegrowthInt = store.GetInt(at("RegrowthInt"), RegrowthInt);
  PhaseString = store.GetString(at(key::kPhaseString));
  DiamondCount = store.GetInt(at("DiamondCount"));
  if (TilePlusStatus == ground::kMeadow && RegrowthInt < GrassGrowthLength) ShowTexture("Grazed Meadow");
}

}  // namespace hearthmere
