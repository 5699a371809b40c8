// A boat's turn, its sailing and rocking, and its net.
#include "scripts/Landscape/Boat_script.h"

#include "scripts/Economy/IconReleaser_script.h"
#include "scripts/Economy/Production.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Game_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Landscape/Fish_script.h"
#include "scripts/Landscape/Foraging.h"
#include "scripts/Landscape/Roaming.h"
#include "scripts/Routines.h"
#include "scripts/TileAndCard/Tile_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Boat_script);

namespace {

// The draw runs from 0 to 8, so a tile with chance 3 gives a catch in 3 of 9 turns, and one with
// chance 9 in every turn that has room.
constexpr int kBestChance = 9;
constexpr float kSpeed = 0.35f;
constexpr float kNetX = 0.472f;
constexpr float kBuoyX = 0.536f;
constexpr float kNetStep = 0.2f;
// Rocking: degrees to either side, and radians of its phase a second.
constexpr float kCalmReach = 4, kSailingReach = 8, kCalmingStep = 0.1f;
constexpr float kCalmRate = 1.5f, kSailingRate = 3;

}  // namespace

void Boat_script::Start() {
  GameScript->BoatList.push_back(this);
  MyTileScript = Tiles[OnTile(Self().XY())];
  BoatMainSprite = Self().Child(0);
  NetFull = Self().Child(1);
  NetHalf = Self().Child(2);
  Buoy = Self().Child(3);
  Fish = Buoy->Child(0).Get<Fish_script>();

  // With a LoadPrefix the storage is not raised again, and the buoy is out from the start.
  // BuoyActive has to agree with it, or LowerNet would play the lowering once more.
  if (LoadPrefix.empty()) return InventoryAndStatistics->RaiseStorage(good::kLobster);
  Buoy->SetActive(true);
  BuoyActive = true;
}

void Boat_script::NextTurn() {
  const int room = InventoryAndStatistics->FreeStorage(good::kLobster);
  const bool lucky = Random::Below(0, kBestChance) < MyTileScript->FishingChanceLobster();
  // SpendPaired uses up the jam as it answers, so it comes last: none is spent when the store is
  // full or the catch is already certain.
  const bool baited = room > 0 && !lucky && SpendPaired(good::kJam);
  if (room <= 0 || !(lucky || baited)) {
    // A boat that still waits to set sail is no longer held back by the last turn's icons.
    QueueToWaitFor.clear();
    // A boat under sail lowers its net when it arrives.
    if (!moving) LowerNetSoon();
    return;
  }
  // The pie is spent only if a second lobster would fit.
  const bool doubled = room > 1 && SpendPaired(good::kApplePie);
  Land(doubled ? 2 : 1, baited || doubled);
  CancelNet();
  // Without better or equal water the boat stays and puts its net out again here; otherwise the
  // arrival does that.
  if (!Move()) LowerNetSoon();
}

// Takes one unit of the bait if the regency menu has it set for boats and some is in stock. True
// means that it has been paid for.
bool Boat_script::SpendPaired(const std::string& bait) {
  if (RegencyMenu->Consuming(ground::kBoat) != bait || InventoryAndStatistics->GetInventoryCount(bait) <= 0) {
    return false;
  }
  production::Move(bait, -1, MyTileScript->MyInt, foraging::kConsumption);
  return true;
}

void Boat_script::Land(int amount, bool baited) {
  // The boat waits for the same stage that carries its lobster, so this has to be set before Move
  // starts the wait.
  QueueToWaitFor = baited ? foraging::kAfterConsumption : foraging::kDirect;
  production::Move(good::kLobster, amount, MyTileScript->MyInt, QueueToWaitFor);
}

bool Boat_script::Move() {
  const int chance = MyTileScript->FishingChanceLobster();
  List<int> waters;
  for (int side = 0; side < kSideCount; ++side) {
    const Tile_script& tile = *MyTileScript->Neighbour(side);
    // After a load a bridge reads "Bridge" even with a boat under it.
    const bool open =
        tile.GroundString == ground::kWater || (tile.GroundString == ground::kBridge && tile.boatBridge == 0);
    // Equal water will do, and the choice among the tiles found is even: from chance 4, neighbours
    // with 3, 4 and 6 leave the 4 and the 6, each as likely as the other.
    if (open && tile.FishingChanceLobster() >= chance) waters.push_back(tile.MyInt);
  }
  if (waters.empty()) return false;
  MoveToTile(waters[Random::Below(0, waters.Count())]);
  return true;
}

void Boat_script::MoveToTile(int DestInt) {
  // The tile left behind gets its own ground back. The exchange reads the bridge mark and clears
  // it in one step, so the bridge is open to boats again.
  MyTileScript->GroundString =
      std::exchange(MyTileScript->boatBridge, 0) == 1 ? ground::kBridge : ground::kWater;
  MyTileScript = Tiles[DestInt];
  // This has to be noted before the next line overwrites the ground, or the bridge would turn to
  // water when the boat leaves.
  if (MyTileScript->GroundString == ground::kBridge) MyTileScript->boatBridge = 1;
  MyTileScript->GroundString = ground::kBoat;
  DestVector = MyTileScript->Self().Position();

  if (GameScript->autocompleting) {
    Self().SetXY(DestVector);
    CancelNet();
    LowerNetSoon();
    moving = false;
  } else if (!moving && !IsRunning(routine::kWaitForQueue)) {
    StartRoutine(routine::kWaitForQueue, WaitForQueue());
  }
}

Routine Boat_script::WaitForQueue() {
  do {
    co_await EndOfFrame();
  } while (IconReleaser->PublicQueue != QueueToWaitFor || GameScript->autocompleting);
  moving = true;
  QueueToWaitFor.clear();
}

void Boat_script::Update() {
  if (GameScript->autocompleting) return;
  // After a voyage the reach falls from 8 to 4 degrees in about 40 updates; while the boat sails,
  // Sail sets it back to 8 each time.
  if (FloatStrength > kCalmReach) FloatStrength -= kCalmingStep;
  const float rate = moving ? kSailingRate : kCalmRate;
  if (moving) Sail();
  Rock(rate);
}

void Boat_script::Sail() {
  FloatStrength = kSailingReach;
  DestVector.z = Self().Z();
  FaceDestination();
  if (Arrived<Vec2>(Self().XY(), DestVector)) {
    moving = false;
    LowerNet();
  } else {
    Self().SetXY(MoveToward<Vec2>(Self().XY(), DestVector, kSpeed * Time::Delta()));
  }
}

void Boat_script::FaceDestination() {
  const float rightward = Rightward(Self().XY(), DestVector);
  // A course straight up or down the screen keeps the present facing.
  if (rightward == 0) return;
  // The picture faces left, so sailing left keeps scale 1 with the net at 0.472; sailing right
  // mirrors both, to -1 and -0.472.
  const float stern = rightward < 0 ? 1 : -1;
  BoatMainSprite->SetLocalScale({stern, 1});
  NetFull->SetLocalX(stern * kNetX);
  NetHalf->SetLocalX(stern * kNetX);
  Buoy->SetLocalX(stern * kBuoyX);
}

void Boat_script::Rock(float rate) {
  SinusFloat += rate * Time::Delta();
  // One swing to both sides takes about 4.2 seconds at rest and 2.1 under sail, and with the buoy
  // out every second one on average ends in a bubble.
  if (SinusFloat > 2 * kPi) {
    SinusFloat = 0;
    if (BuoyActive && Fish->Self().Active() && Random::Below(0, 2) == 0) Fish->DoBubble();
  }
  BoatMainSprite->SetLocalRotation(std::sin(SinusFloat) * FloatStrength);
}

void Boat_script::LowerNet() {
  if (!BuoyActive) StartRoutine(routine::kLowerNetCoroutine, LowerNetCoroutine());
}

Routine Boat_script::LowerNetCoroutine() {
  // Set before the net is seen, so that a second LowerNet during the lowering does not start it
  // over.
  BuoyActive = true;
  NetFull->SetActive(true);
  co_await Seconds(kNetStep);
  NetFull->SetActive(false);
  NetHalf->SetActive(true);
  co_await Seconds(kNetStep);
  NetHalf->SetActive(false);
  Buoy->SetActive(true);
  Fish->DoBubble();
}

void Boat_script::LowerNetSoon() { StartRoutine(routine::kLowerNetAfterSecond, LowerNetAfterSecond()); }

Routine Boat_script::LowerNetAfterSecond() {
  co_await Seconds(1);
  if (GameScript->autocompleting) {
    while (GameScript->autocompleting) co_await NextFrame();
    // The random pause spreads out the boats that were all held up by the same autocompletion.
    co_await Seconds(Random::Float(0.5f, 3));
  }
  LowerNet();
}

void Boat_script::CancelNet() {
  // Both routines have to end first, or one of them would bring a piece of the net out again after
  // it was hidden.
  StopRoutine(routine::kLowerNetCoroutine);
  StopRoutine(routine::kLowerNetAfterSecond);
  for (const Ref<Object>& piece : {NetFull, NetHalf, Buoy}) piece->SetActive(false);
  BuoyActive = false;
}

}  // namespace hearthmere
