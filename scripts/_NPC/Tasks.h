// The words in which a villager's doings are told: its tasks, its whereabouts and its animations.
#pragma once

#include <array>
#include <string_view>

namespace hearthmere {

namespace task {
/// These two are followed by a side.
inline constexpr char kGoToNextTile[] = "Go to next Tile: ";
inline constexpr char kMinerReachHomeTile[] = "Miner reach Home Tile: ";

inline constexpr char kGoToIdlePoint[] = "Go to Idle Point";
inline constexpr char kGoToDoor[] = "Go to Door";
inline constexpr char kEnterBuilding[] = "Enter Building";
inline constexpr char kExitBuilding[] = "Exit Building";
inline constexpr char kFadeIn[] = "Fade in";
inline constexpr char kDoIdleAnimation[] = "Do Idle Animation";
inline constexpr char kBeIdleInBuilding[] = "Be Idle in Building";
inline constexpr char kKingNotHomeIdleAction[] = "King not home Idle Action";
inline constexpr char kGoToWorkpoint[] = "Go To Workpoint";
inline constexpr char kWaitForNavigator[] = "Wait for Navigator";
inline constexpr char kDoNothing[] = "Do nothing for 3 seconds";
inline constexpr char kDoFish[] = "Do Fish";
inline constexpr char kDoProspect[] = "Do Prospect";
inline constexpr char kDoMill[] = "Do Mill";
inline constexpr char kHoe[] = "Hoe";
inline constexpr char kCutStone[] = "Cut Stone";
inline constexpr char kShakeTree[] = "Shake Tree";
inline constexpr char kGatherApples[] = "Gather Apples";
inline constexpr char kSaw[] = "Saw";
inline constexpr char kGoToWellIdlePointInit[] = "GoToWellIdlePointInit";
inline constexpr char kWellWorkerBeIdle[] = "WellWorkerBeIdle";
}  // namespace task

/// Where on its tile a villager is; after a road step, the side by which it came in.
namespace place {
inline constexpr char kInBuilding[] = "InBuilding";
inline constexpr char kIdlePoint[] = "IdlePoint";
inline constexpr char kAtWell[] = "Idle Point";
inline constexpr char kMoving[] = "Moving";
inline constexpr char kOnTour[] = "";
}  // namespace place

namespace side {
inline constexpr char kNorth[] = "North";
inline constexpr char kEast[] = "East";
inline constexpr char kSouth[] = "South";
inline constexpr char kWest[] = "West";
/// The spot on the road side from which a villager pans for gold.
inline constexpr char kSouth2[] = "South2";

/// Clockwise, as the tiles number their sides.
inline constexpr std::array<const char*, 4> kNames = {kNorth, kEast, kSouth, kWest};

/// The number of the side of that name, or -1.
constexpr int Named(std::string_view name) {
  for (int side = 0; side < 4; ++side) {
    if (name == kNames[side]) return side;
  }
  return -1;
}

constexpr int Opposite(int side) { return (side + 2) % 4; }
}  // namespace side

namespace animation {
inline constexpr char kIdle1[] = "Idle1";
inline constexpr char kIdle2[] = "Idle2";
inline constexpr char kIdle1Low[] = "Idle1Low";
inline constexpr char kIdle2Low[] = "Idle2Low";
inline constexpr char kRunning[] = "Running";
inline constexpr char kStop[] = "Stop";
inline constexpr char kHop[] = "Hop";
inline constexpr char kCarrying[] = "Carrying";
inline constexpr char kHoeing[] = "Hoeing";
inline constexpr char kDigging[] = "Digging";
inline constexpr char kCuttingStone[] = "CuttingStone";
inline constexpr char kCuttingStoneReversed[] = "CuttingStoneReversed";
inline constexpr char kProspect[] = "Prospect";
/// These two are followed by a side.
inline constexpr char kThrowFishingRod[] = "ThrowFishingRod";
inline constexpr char kCatchFish[] = "CatchFish";
}  // namespace animation

}  // namespace hearthmere
