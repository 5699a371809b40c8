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

/// Whatever can be built or bought for the economy's sake, in the order in which a turn has it produce;
/// the works that make a good come before the storehouse.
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
  /// The site rule of the building's record.
  building::Site site = building::Site::kNone;
};

constexpr Good GoodNamed(std::string_view name) {
  for (int good = 0; good < kGoodCount; ++good) {
    if (kGoodNames[good] == name) return static_cast<Good>(good);
  }
  return kNoGood;
}

/// The planner's own figures for a work; all else it reads from the building's or the card's record.
struct Tuning {
  /// The row's own work, so that a row that is missing or out of place does not compile.
  Work work;
  std::string_view name;
  float usualYield = 0, usualTries = 0;
  /// For a card; a building's follows from the regency's group of its record.
  Trade trade = Trade::kNone;
};

constexpr Trade TradeOf(Consumers group) {
  switch (group) {
    case Consumers::kProducing:
      return Trade::kBasic;
    case Consumers::kFarm:
      return Trade::kFarming;
    case Consumers::kProcessing:
      return Trade::kProcessing;
    case Consumers::kForaging:
      return Trade::kForaging;
    default:
      return Trade::kNone;
  }
}

constexpr Card CardNamed(std::string_view name) {
  for (int card = 0; card < kCardCount; ++card) {
    if (kCards[card].name == name) return static_cast<Card>(card);
  }
  return kNoCard;
}

constexpr WorkKind KindOf(const Tuning& tuning) {
  WorkKind kind{tuning.name, CardNamed(tuning.name), tuning.trade,
                kNoGood,     tuning.usualYield,      tuning.usualTries};
  if (const building::Record* record = building::Find(tuning.name)) {
    if (record->onLot) kind.card = kLotCard;
    kind.trade = TradeOf(record->consumers);
    kind.output = GoodNamed(record->product);
    kind.site = record->site;
    for (int i = 0; i < 3; ++i) kind.inputs[i] = GoodNamed(record->inputs[i]);
  } else {
    for (const good::Record& good : good::kRecords) {
      if (good.card == tuning.name) kind.output = GoodNamed(good.name);
    }
  }
  return kind;
}

/// One row for each Work, in its order.
inline constexpr Tuning kTunings[] = {
    {kFlock, ground::kShepherd, 0.75f},
    {kBoat, ground::kBoat, 0.6f, 1, Trade::kForaging},
    {kPotatoFarm, building::kPotatoFarm, 0.36f},
    {kWheatFarm, building::kWheatFarm, 0.36f},
    {kWoodcutter, building::kWoodcutter, 1.8f},
    {kStonemason, building::kStonemason, 1.8f},
    {kWell, building::kWell, 1},
    {kGatherer, building::kGatherer, 0.8f, 1.8f},
    {kOrchard, ground::kAppleOrchard, 1.2f},
    {kFisherman, building::kFisherman, 0.4f, 1},
    {kProspector, building::kProspector, 0.08f, 0.8f},
    {kChickenFarm, building::kChickenFarm, 0.5f, 1},
    {kMine, building::kMine, 1, 1},
    {kSawmill, building::kSawmill, 1},
    {kWeaver, building::kWeaver, 1},
    {kMill, building::kMill, 1},
    {kJamKitchen, building::kJamKitchen, 1},
    {kJeweller, building::kJeweller, 1},
    {kBakery, building::kBakery, 1},
    {kConfectionery, building::kConfectionery, 1},
    {kStorehouse, building::kStorehouse},
    {kChurch, building::kChurch},
    {kFork, ground::kRoadTJunction},
    {kCrossing, ground::kRoadJunction},
};

constexpr bool EveryWorkInItsRow() {
  if (std::size(kTunings) != kWorkCount) return false;
  for (int work = 0; work < kWorkCount; ++work) {
    if (kTunings[work].work != work) return false;
  }
  return true;
}
static_assert(EveryWorkInItsRow(), "kTunings needs one row for each Work, in the order of Work");

/// Whether the building's record or a card's good gives the work a product that the planner counts.
constexpr bool MakesAGood(std::string_view work) {
  if (const int record = building::IndexOf(work); record >= 0)
    return GoodNamed(building::kRecords[record].product) != kNoGood;
  for (const good::Record& good : good::kRecords) {
    if (good.card == work) return true;
  }
  return false;
}

/// The planner counts the works before kStorehouse as the producers.
constexpr bool ProducersFirst() {
  for (const Tuning& tuning : kTunings) {
    if (MakesAGood(tuning.name) != (tuning.work < kProducerCount)) return false;
  }
  return true;
}
static_assert(ProducersFirst(), "a work that makes a good comes before kStorehouse in Work, and no other");

/// A turn runs its buildings pass by pass, and the planner its producers in the order of Work, so a
/// building stands among those of its record's pass: a workshop of the second pass after the first's.
constexpr bool BuildingsInTheOrderOfTheirPasses() {
  building::Work last = building::Work::kNone;
  for (const Tuning& tuning : kTunings) {
    const int record = building::IndexOf(tuning.name);
    if (record < 0 || tuning.work >= kProducerCount) continue;
    if (building::kRecords[record].work < last) return false;
    last = building::kRecords[record].work;
  }
  return true;
}
static_assert(BuildingsInTheOrderOfTheirPasses(),
              "a building's Work stands among those of its record's pass, in the order of building::Work");

inline const std::array<WorkKind, kWorkCount> kWorks = [] {
  std::array<WorkKind, kWorkCount> works{};
  for (int work = 0; work < kWorkCount; ++work) works[work] = KindOf(kTunings[work]);
  return works;
}();

/// The site rule of a work, none for no work.
inline building::Site SiteOf(Work work) {
  return work < kWorkCount ? kWorks[work].site : building::Site::kNone;
}

/// The work whose building follows the site rule.
inline Work WorkOn(building::Site site) {
  for (int work = 0; work < kWorkCount; ++work) {
    if (kWorks[work].site == site) return static_cast<Work>(work);
  }
  return kNoWork;
}

template <class T>
using PerGood = std::array<T, kGoodCount>;
template <class T>
using PerCard = std::array<T, kCardCount>;
template <class T>
using PerWork = std::array<T, kWorkCount>;

}  // namespace hearthmere::planner
