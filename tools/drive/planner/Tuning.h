// The planner's rules of thumb. A worth, cost or fear is a share of the final score.
#pragma once

namespace hearthmere::planner {

// ---- Searching for a plan

/// No forecast looks further ahead than this many turns.
inline constexpr int kLongestView = 140;
inline constexpr int kFreshTries = 1500;
inline constexpr int kTurnsPerFreshPlan = 12;
inline constexpr int kTriesPerTurn = 150;
/// The longer a search, the worse the plans that it passes through.
inline constexpr float kHeatPerTry = 0.00002f;

// ---- What the cards to come will bring

/// The chance of a wanted landscape beside a building when such cards abound, and how many make half of it.
inline constexpr float kMostHope = 0.8f;
inline constexpr float kCardsForHalfHope = 3;
inline constexpr float kHopeOfPicker = 0.3f;
/// The tiles by which a forest, lake or pasture with an open shore is expected to grow.
inline constexpr float kRegionGrowth = 4;
/// A planned building's share of its usual yield.
inline constexpr float kSiteWithoutHope = 0.3f;
inline constexpr float kSitePerHope = 0.9f;
inline constexpr float kLotsPerTurn = 0.16f;
inline constexpr float kFreeLotsPerTurn = 0.1f;
inline constexpr float kTrustInHeldLot = 0.3f;
inline constexpr float kEndsPerTurn = 0.08f;
/// The share of a junction's new ends that will take a building.
inline constexpr float kUsableEnds = 0.8f;
/// The ends that are kept open until the network is closed.
inline constexpr float kEndsInReserve = 1;
inline constexpr float kTurnsToClose = 8;
/// For how many turns each tile within the roads' reach keeps them growing.
inline constexpr float kTurnsPerRoom = 1.3f;

// ---- What the forecast does not see

inline constexpr float kWorthOfPoints = 0.1f;
/// Of having wood, stone and planks made at all.
inline constexpr float kWorthOfBasics = 0.05f;
inline constexpr float kCostOfStep = 0.002f;
inline constexpr float kWorthOfSites = 0.015f;
inline constexpr float kWorthOfLikeNeighbours = 0.002f;
inline constexpr float kWorthOfChurch = 0.05f;
inline constexpr float kWorthOfPlayingLot = 0.04f;
inline constexpr float kWorthOfPlayingRoad = 0.005f;
inline constexpr float kCostOfBuying = 0.015f;
inline constexpr float kCostOfFreeRoad = 0.015f;
inline constexpr float kCostOfFreeLand = 0.004f;
inline constexpr float kCostOfEmptyLot = 0.01f;
inline constexpr float kCostOfIdleCard = 0.01f;
/// For each tile that lies between the realm and a bonus tile.
inline constexpr float kPullOfBonus = 0.01f;
inline constexpr float kPullOfBonusRoad = 0.05f;
/// A card is traded in when the best move is that much worse than none.
inline constexpr float kRedrawMargin = 0.002f;

// ---- Getting to the end of the map

/// The road ends that each turn left may be trusted to close, and the last turns, which may not.
inline constexpr float kDebtPerTurn = 0.18f;
inline constexpr float kTurnsToSpare = 8;
inline constexpr float kTrustInLots = 0.7f;
inline constexpr float kFearOfDebt = 0.02f;
inline constexpr float kFearOfCramp = 0.15f;
inline constexpr float kFearOfCutOff = 3;
inline constexpr float kFearOfRescue = 0.05f;
inline constexpr float kFearOfLosing = 2;
/// Of being left unable to buy or take a road while the network is open.
inline constexpr float kFearOfBeingBroke = 0.4f;

}  // namespace hearthmere::planner
