// A flock's turn: grazing, and moving on.
#include "scripts/Landscape/FlockOfSheep_script.h"

#include "scripts/Economy/IconReleaser_script.h"
#include "scripts/Economy/Production.h"
#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Landscape/Foraging.h"
#include "scripts/Landscape/Sheep_script.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/TilePlus_script.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {

REGISTER_COMPONENT(FlockOfSheep_script);

void FlockOfSheep_script::Start() {
  GameScript->SheepList.push_back(this);
  MyMeadow = Tiles[OnTile(Self().XY())]->TilePlusScript;
  for (const Object* sheep : Self().Children()) {
    MySheep.push_back(sheep->Get<Sheep_script>());
    MySheep.back()->MyMeadow = MyMeadow;
  }
  if (LoadPrefix.empty()) InventoryAndStatistics->RaiseStorage(good::kWool);
}

void FlockOfSheep_script::NextTurn() {
  // Cleared first, so that a flock that does not graze this turn waits for no wool; Graze sets the
  // stage again.
  QueueToWaitFor.clear();
  if (MyMeadow->RegrowthInt >= MyMeadow->GrassGrowthLength &&
      InventoryAndStatistics->FreeStorage(good::kWool) > 0)
    Graze();
  const List<int> meadows = GreenestNeighbours();
  if (meadows.empty()) {
    QueueToWaitFor.clear();
  } else {
    MoveToTile(meadows[Random::Below(0, meadows.Count())]);
  }
}

void FlockOfSheep_script::Graze() {
  MyMeadow->BeGrazed();
  production::Move(good::kWool, 1, MyMeadow->MyTileScript->MyInt, foraging::kDirect);
  QueueToWaitFor = foraging::kDirect;
}

List<int> FlockOfSheep_script::GreenestNeighbours() const {
  List<int> greenest;
  // Starting from 0 lets bare meadows count too when nothing greener is near. With growths 2, 5, 3
  // and 5, the first 5 drops the 2, the 3 is passed over, and both fives remain.
  int best = 0;
  for (int side = 0; side < kSideCount; ++side) {
    const Tile_script& tile = *MyMeadow->MyTileScript->Neighbour(side);
    const Ref<TilePlus_script> grass = tile.TilePlusScript;
    // The null test has to come first, as a tile may have no TilePlusScript. Ground that reads as
    // shepherd is already taken by a flock.
    if (!grass || grass->TilePlusStatus != ground::kMeadow || tile.GroundString == ground::kShepherd)
      continue;
    if (grass->RegrowthInt > best) greenest.clear();
    best = std::max(best, grass->RegrowthInt);
    if (grass->RegrowthInt == best) greenest.push_back(tile.MyInt);
  }
  return greenest;
}

void FlockOfSheep_script::MoveToTile(int DestInt) {
  Tile_script& destination = *Tiles[DestInt];
  // Measured before the flock jumps, since afterwards the difference would be zero.
  const Vec2 way = destination.Self().XY() - Self().XY();
  Self().SetXY(destination.Self().XY());
  // The old tile is released while MyMeadow still points to it.
  MyMeadow->MyTileScript->GroundString = ground::kMeadow;
  destination.GroundString = ground::kShepherd;
  MyMeadow = destination.TilePlusScript;

  for (const Ref<Sheep_script>& sheep : MySheep) {
    sheep->MyMeadow = MyMeadow;
    if (GameScript->autocompleting) {
      sheep->Settle();
    } else {
      // The sheep are children and jump along with the flock: if it moves 1 to the right, taking 1
      // off puts each sheep back where it was seen.
      sheep->Self().SetXY(sheep->Self().XY() - way);  // It stays behind, and walks.
    }
  }
  if (GameScript->autocompleting) return;
  // If a sheep is still walking from the last move, all are sent on at once instead of stopping to
  // wait for the icons.
  if (std::ranges::any_of(MySheep, [](const auto& sheep) { return sheep->switchingTiles; }))
    return SendSheep();
  // A wait already under way is kept; when it ends, it sends the sheep to whatever MyMeadow is by
  // then.
  if (!IsRunning(routine::kWaitForQueue)) StartRoutine(routine::kWaitForQueue, WaitForQueue());
}

Routine FlockOfSheep_script::WaitForQueue() {
  do {
    co_await EndOfFrame();
  } while (IconReleaser->PublicQueue != QueueToWaitFor);
  SendSheep();
  QueueToWaitFor.clear();
}

void FlockOfSheep_script::SendSheep() {
  for (const Ref<Sheep_script>& sheep : MySheep) sheep->MoveToTile(MyMeadow->MyTileScript->MyInt);
}

}  // namespace hearthmere
