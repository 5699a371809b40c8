// The game's goods, cards and buildings as small numbers, which the planner can count with.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "scripts/Buildings.h"
#include "scripts/Goods.h"
#include "scripts/Grounds.h"

namespace hearthmere::planner {

/// The six goods that can be paired come first.
enum Good : uint8_t {
  kPotato,
  kFish,
  kJam,
  kLobster,
  kBread,
  kApplePie,
  kWood,
  kStone,
  kPlanks,
  kWater,
  kWheat,
  kFlour,
  kEgg,
  kApple,
  kBerries,
  kWool,
  kCloth,
  kGold,
  kDiamond,
  kJewellery,
  kNoGood
};
inline constexpr int kConsumableCount = kWood, kGoodCount = kNoGood;

inline constexpr std::array<std::string_view, kGoodCount> kGoodNames{
    good::kPotato,   good::kFish,  good::kJam,   good::kLobster, good::kBread,
    good::kApplePie, good::kWood,  good::kStone, good::kPlanks,  good::kWater,
    good::kWheat,    good::kFlour, good::kEgg,   good::kApple,   good::kWildberrys,
    good::kWool,     good::kCloth, good::kGold,  good::kDiamond, good::kJewellery};

/// What lies on a tile, as far as its neighbours care.
enum Terrain : uint8_t {
  kEmpty,
  kBarren,
  kGrass,
  kTrees,
  kRock,
  kLake,
  kAppleTrees,
  kPotatoField,
  kWheatField,
  kTerrainCount
};

enum Card : uint8_t {
  kMeadowCard,
  kForestCard,
  kMountainCard,
  kWaterCard,
  kShepherdCard,
  kBoatCard,
  kOrchardCard,
  kStraightCard,
  kBendCard,
  kForkCard,
  kCrossingCard,
  kBridgeCard,
  kWellCard,
  kMineCard,
  kLotCard,
  kNoCard
};
inline constexpr int kCardCount = kNoCard;

/// Whatever can be built or bought for the economy's sake, in the order in which a turn has it produce.
enum Work : uint8_t {
  kFlock,
  kBoat,
  kPotatoFarm,
  kWheatFarm,
  kWoodcutter,
  kStonemason,
  kWell,
  kGatherer,
  kOrchard,
  kFisherman,
  kProspector,
  kChickenFarm,
  kMine,
  kSawmill,
  kWeaver,
  kMill,
  kJamKitchen,
  kJeweller,
  kBakery,
  kConfectionery,
  kStorehouse,
  kChurch,
  kFork,
  kCrossing,
  kNoWork
};
inline constexpr int kProducerCount = kStorehouse, kWorkCount = kNoWork;

/// A set of a tile's sides, one bit for each Side.
using Sides = uint8_t;

struct CardKind {
  std::string_view name;
  Terrain terrain;
  /// Its roads before any turn.
  Sides roads = 0;
  Work work = kNoWork;
};

inline constexpr std::array<CardKind, kCardCount> kCards{{
    {ground::kMeadow, kGrass},
    {ground::kForest, kTrees},
    {ground::kMountain, kRock},
    {ground::kWater, kLake},
    {ground::kShepherd, kGrass, 0, kFlock},
    {ground::kBoat, kLake, 0, kBoat},
    {ground::kAppleOrchard, kAppleTrees, 0, kOrchard},
    {ground::kRoadStraight, kBarren, 0b1010},
    {ground::kRoadBend, kBarren, 0b0011},
    {ground::kRoadTJunction, kBarren, 0b1011, kFork},
    {ground::kRoadJunction, kBarren, 0b1111, kCrossing},
    {ground::kBridge, kLake, 0b0101},
    {ground::kWell, kBarren, 0b1111, kWell},
    {ground::kMine, kRock, 0b0100, kMine},
    {ground::kBuildingLot, kBarren, 0b0100},
}};

/// Decides what a paired good does for a work.
enum class Trade : uint8_t { kNone, kBasic, kForaging, kFarming, kProcessing };

struct WorkKind {
  /// The name of the building, or of the card if it needs no lot.
  std::string_view name;
  Card card;
  Trade trade = Trade::kNone;
  Good output = kNoGood;
  /// What one of them makes in a turn on a fair site, and what it would if it never missed.
  float usualYield = 0, usualTries = 0;
  std::array<Good, 3> inputs{kNoGood, kNoGood, kNoGood};
};

inline constexpr std::array<WorkKind, kWorkCount> kWorks{{
    {ground::kShepherd, kShepherdCard, Trade::kNone, kWool, 0.75f},
    {ground::kBoat, kBoatCard, Trade::kForaging, kLobster, 0.6f, 1},
    {building::kPotatoFarm, kLotCard, Trade::kFarming, kPotato, 0.36f},
    {building::kWheatFarm, kLotCard, Trade::kFarming, kWheat, 0.36f},
    {building::kWoodcutter, kLotCard, Trade::kBasic, kWood, 1.8f},
    {building::kStonemason, kLotCard, Trade::kBasic, kStone, 1.8f},
    {building::kWell, kWellCard, Trade::kBasic, kWater, 1},
    {building::kGatherer, kLotCard, Trade::kForaging, kBerries, 0.8f, 1.8f},
    {ground::kAppleOrchard, kOrchardCard, Trade::kNone, kApple, 1.2f},
    {building::kFisherman, kLotCard, Trade::kForaging, kFish, 0.4f, 1},
    {building::kProspector, kLotCard, Trade::kForaging, kGold, 0.08f, 0.8f},
    {building::kChickenFarm, kLotCard, Trade::kForaging, kEgg, 0.5f, 1},
    {building::kMine, kMineCard, Trade::kForaging, kDiamond, 1, 1},
    {building::kSawmill, kLotCard, Trade::kProcessing, kPlanks, 1, 0, {kWood, kNoGood, kNoGood}},
    {building::kWeaver, kLotCard, Trade::kProcessing, kCloth, 1, 0, {kWool, kNoGood, kNoGood}},
    {building::kMill, kLotCard, Trade::kProcessing, kFlour, 1, 0, {kWheat, kNoGood, kNoGood}},
    {building::kJamKitchen, kLotCard, Trade::kProcessing, kJam, 1, 0, {kBerries, kNoGood, kNoGood}},
    {building::kJeweller, kLotCard, Trade::kProcessing, kJewellery, 1, 0, {kGold, kDiamond, kNoGood}},
    {building::kBakery, kLotCard, Trade::kProcessing, kBread, 1, 0, {kFlour, kWater, kNoGood}},
    {building::kConfectionery, kLotCard, Trade::kProcessing, kApplePie, 1, 0, {kFlour, kEgg, kApple}},
    {building::kStorehouse, kLotCard},
    {building::kChurch, kLotCard},
    {ground::kRoadTJunction, kForkCard},
    {ground::kRoadJunction, kCrossingCard},
}};

template <class T>
using PerGood = std::array<T, kGoodCount>;
template <class T>
using PerCard = std::array<T, kCardCount>;
template <class T>
using PerWork = std::array<T, kWorkCount>;

}  // namespace hearthmere::planner
