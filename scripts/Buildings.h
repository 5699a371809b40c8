// Every building, with all that the game says about it. A building with an ordinary recipe is one
// record here, its pictures, its words and scroll, and the planner's yield; docs/CONTENT.md has the
// steps.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "scripts/Goods.h"
#include "scripts/_NPC/Tasks.h"

namespace hearthmere {
namespace building {

inline constexpr char kWoodcutter[] = "Woodcutter";
inline constexpr char kStonemason[] = "Stonemason";
inline constexpr char kSawmill[] = "Sawmill";
inline constexpr char kPotatoFarm[] = "Potato Farm";
inline constexpr char kWheatFarm[] = "Wheat Farm";
inline constexpr char kChickenFarm[] = "Chicken Farm";
inline constexpr char kWeaver[] = "Weaver";
inline constexpr char kMill[] = "Mill";
inline constexpr char kBakery[] = "Bakery";
inline constexpr char kConfectionery[] = "Confectionery";
inline constexpr char kJamKitchen[] = "Jam Kitchen";
inline constexpr char kFisherman[] = "Fisherman";
inline constexpr char kGatherer[] = "Gatherer";
inline constexpr char kProspector[] = "Prospector";
inline constexpr char kJeweller[] = "Jeweller";
inline constexpr char kStorehouse[] = "Storehouse";
inline constexpr char kChurch[] = "Church";
inline constexpr char kCastle[] = "Castle";
inline constexpr char kWell[] = "Well";
inline constexpr char kWheatSilo[] = "Wheat Silo";
inline constexpr char kMine[] = "Mine";

/// How a building produces; Building_script's passes run them in this order, the second processing
/// pass after the first, so that a bakery can use the flour that a mill has just ground.
enum class Work : uint8_t { kNone, kFarm, kCardinal, kInBuilding, kInBuilding2 };

/// Where its villager works; one who works outdoors walks to the tiles around the building.
enum class Workplace : uint8_t { kNone, kOutdoors, kIndoors };

/// A rule of its own for where a gathering building finds its work, which the turn, its villager and
/// the driver's planner all follow.
enum class Site : uint8_t {
  kNone,
  /// Works the forests and the apple orchards beside it, and picks apples even with no room for its
  /// product; its villager walks to the trees.
  kOrchards,
  /// Has work only once both a mountain and water border it, which marks its lot for good; its
  /// villager then pans on the water's side of the lot.
  kGoldShore,
};

/// The ground beside a building that it works; a farm and a forest's worker keep off the door's side.
enum class Worked : uint8_t { kNone, kFarmland, kForests, kWaters, kMountains, kDiamonds };

/// How often a worked tile yields; a miss can be made up for with jam.
enum class Luck : uint8_t {
  kSure,
  /// One turn in `oneIn`.
  kOneIn,
  /// Fishes one tile of the largest water beside it, surer the larger that water is.
  kLargestWater,
  /// Surer the larger the forest of the tile is.
  kForestSize,
};

struct Amount {
  std::string_view good;
  int amount = 0;
};

/// An achievement that counts how often the building consumes a paired good.
struct Tally {
  std::string_view good;
  std::string_view achievement;
};

struct Record {
  std::string_view name;
  Work work = Work::kNone;
  std::string_view product;
  std::array<std::string_view, 3> inputs{};
  std::array<Amount, 3> cost{};
  /// The profession of its villager, the object's name, and that villager's tool.
  std::string_view worker;
  /// Its place in the villagers' atlas.
  int workerSprite = -1;
  Workplace workplace = Workplace::kNone;
  std::string_view tool;
  /// The picture of that tool which the villager holds at rest, if it has one of its own.
  std::string_view restingTool;
  /// The task that its villager works indoors, besides the ordinary idling.
  const char* indoorTask = nullptr;
  // ---- Where a farm or a gathering building finds its yield, and how sure it is
  Worked worked = Worked::kNone;
  /// Works its own tile too, once the bonus that lay on that tile has been claimed.
  bool ownTile = false;
  Luck luck = Luck::kSure;
  int oneIn = 0;
  Site site = Site::kNone;
  /// The ground that its lot takes once its site gives it work.
  std::string_view siteGround;
  /// The good whose colour stands for it.
  std::string_view colour;
  /// Its place in the buildings' atlas. Its model, in assets/templates/BuildingChilds.yaml, is found
  /// by its name.
  int sprite = -1;
  /// A picture of its own that replaces the atlas's.
  std::string_view picture;
  std::string_view german, plural, germanPlural;
  Consumers consumers = Consumers::kNone;
  /// Its place within the regency's row of its group.
  int consumerPlace = -1;
  /// Whether the sandbox offers it; the sandbox's list has the order of this table.
  bool sandbox = false;
  /// Built on a building lot from the hammer; the others come with their cards or the castle.
  bool onLot = false;
  /// Whether its product is one of the ten main goods that the hub names for buildings.
  bool mainGood = false;
  /// Making its product for the first time unlocks the achievement of its name.
  bool firstProduct = false;
  std::array<Tally, 2> tallies{};
  /// What a player who is about to spend the last of its product is told while there is no such building.
  std::string_view missingWarning;
};

// clang-format off
inline constexpr Record kRecords[] = {
    {.name = kWoodcutter, .work = Work::kCardinal, .product = good::kWood,
     .cost = {{{good::kWood, 10}}}, .worker = "Lumberjack", .workerSprite = 0, .workplace = Workplace::kOutdoors, .tool = "Axe",
     .worked = Worked::kForests, .colour = good::kWood, .sprite = 0, .german = "Holzfäller", .plural = "Woodcutters",
     .germanPlural = "Holzfäller", .consumers = Consumers::kProducing, .consumerPlace = 0, .sandbox = true,
     .onLot = true, .mainGood = true, .firstProduct = true, .tallies = {{{good::kBread, "BreadWoodcutter"}}},
     .missingWarning = "Warning! You don't have a woodcutter yet!\nTap again to continue anyway._"
                       "Achtung! Du hast noch keinen Holzfäller!\nTippe nochmal um trotzdem fortzufahren."},
    {.name = kStonemason, .work = Work::kCardinal, .product = good::kStone,
     .cost = {{{good::kStone, 10}}}, .worker = "Stonemason", .workerSprite = 1, .workplace = Workplace::kOutdoors,
     .tool = "Pickaxe", .worked = Worked::kMountains, .colour = good::kStone, .sprite = 1, .german = "Steinmetz", .plural = "Stonemasons",
     .germanPlural = "Steinmetze", .consumers = Consumers::kProducing, .consumerPlace = 1, .sandbox = true,
     .onLot = true, .mainGood = true, .firstProduct = true, .tallies = {{{good::kPotato, "PotatoStonemason"}}},
     .missingWarning = "Warning! You don't have a stonemason yet!\nTap again to continue anyway._"
                       "Achtung! Du hast noch keinen Steinmetz!\nTippe nochmal um trotzdem fortzufahren."},
    {.name = kWell, .work = Work::kCardinal, .product = good::kWater, .worker = "Well Worker", .workerSprite = 17,
     .ownTile = true, .sprite = 18,
     .german = "Brunnen", .plural = "Wells", .germanPlural = "Brunnen", .consumers = Consumers::kProducing,
     .consumerPlace = 2, .mainGood = true},
    {.name = kPotatoFarm, .work = Work::kFarm, .product = good::kPotato,
     .cost = {{{good::kWood, 10}, {good::kStone, 10}}}, .worker = "Potato Farmer", .workerSprite = 3,
     .workplace = Workplace::kOutdoors, .tool = "Hoe", .worked = Worked::kFarmland, .colour = good::kWood, .sprite = 3,
     .german = "Kartoffelbauer", .plural = "Potato Farms", .germanPlural = "Kartoffelbauern",
     .consumers = Consumers::kFarm, .consumerPlace = 0, .sandbox = true, .onLot = true, .mainGood = true,
     .tallies = {{{good::kFish, "FishPotatoField"}, {good::kLobster, "LobsterPotatoField"}}}},
    {.name = kWheatFarm, .work = Work::kFarm, .product = good::kWheat,
     .cost = {{{good::kPlanks, 10}}}, .worker = "Wheat Farmer", .workerSprite = 4, .workplace = Workplace::kOutdoors,
     .tool = "Hoe", .worked = Worked::kFarmland, .colour = good::kPlanks, .sprite = 4, .german = "Getreidefarm", .plural = "Wheat Farms",
     .germanPlural = "Getreidefarmen", .consumers = Consumers::kFarm, .consumerPlace = 1, .sandbox = true,
     .onLot = true, .mainGood = true,
     .tallies = {{{good::kFish, "FishWheatField"}, {good::kLobster, "LobsterWheatField"}}}},
    {.name = kSawmill, .work = Work::kInBuilding, .product = good::kPlanks, .inputs = {good::kWood},
     .cost = {{{good::kPlanks, 10}}}, .worker = "Sawmill Worker", .workerSprite = 2, .workplace = Workplace::kIndoors,
     .tool = "Saw", .indoorTask = task::kSaw, .colour = good::kPlanks, .sprite = 2, .german = "Sägewerk", .plural = "Sawmills",
     .germanPlural = "Sägewerke", .consumers = Consumers::kProcessing, .consumerPlace = 0, .sandbox = true,
     .onLot = true, .mainGood = true, .firstProduct = true, .tallies = {{{good::kPotato, "PotatoSawmill"}}},
     .missingWarning = "Warning! You don't have a sawmill yet!\nTap again to continue anyway._"
                       "Achtung! Du hast noch kein Sägewerk!\nTippe nochmal um trotzdem fortzufahren."},
    {.name = kJamKitchen, .work = Work::kInBuilding, .product = good::kJam, .inputs = {good::kWildberrys},
     .cost = {{{good::kStone, 10}}}, .worker = "Jam Cook", .workerSprite = 10, .workplace = Workplace::kIndoors, .sprite = 10,
     .german = "Marmeladenküche", .plural = "Jam Kitchens", .germanPlural = "Marmeladenküchen",
     .consumers = Consumers::kProcessing, .consumerPlace = 1, .sandbox = true, .onLot = true,
     .firstProduct = true},
    {.name = kWeaver, .work = Work::kInBuilding, .product = good::kCloth, .inputs = {good::kWool},
     .cost = {{{good::kStone, 10}, {good::kPlanks, 10}}}, .worker = "Weaver", .workerSprite = 6, .workplace = Workplace::kIndoors,
     .sprite = 6, .german = "Weber", .plural = "Weavers", .germanPlural = "Weber",
     .consumers = Consumers::kProcessing, .consumerPlace = 2, .sandbox = true, .onLot = true,
     .firstProduct = true, .tallies = {{{good::kJam, "JamWeaver"}}}},
    {.name = kMill, .work = Work::kInBuilding, .product = good::kFlour, .inputs = {good::kWheat},
     .cost = {{{good::kStone, 10}, {good::kPlanks, 10}, {good::kCloth, 10}}}, .worker = "Miller", .workerSprite = 7,
     .workplace = Workplace::kIndoors, .sprite = 7, .german = "Windmühle", .plural = "Mills",
     .germanPlural = "Windmühlen", .consumers = Consumers::kProcessing, .consumerPlace = 3, .sandbox = true,
     .onLot = true, .mainGood = true, .firstProduct = true, .tallies = {{{good::kBread, "BreadMill"}}}},
    {.name = kBakery, .work = Work::kInBuilding2, .product = good::kBread,
     .inputs = {good::kFlour, good::kWater}, .cost = {{{good::kStone, 10}}}, .worker = "Baker", .workerSprite = 8,
     .workplace = Workplace::kIndoors, .tool = "Rolling Pin", .sprite = 8, .picture = "Sprites/Buildings/Bakery", .german = "Bäckerei",
     .plural = "Bakeries", .germanPlural = "Bäckereien", .consumers = Consumers::kProcessing,
     .consumerPlace = 4, .sandbox = true, .onLot = true, .mainGood = true, .firstProduct = true},
    {.name = kConfectionery, .work = Work::kInBuilding2, .product = good::kApplePie,
     .inputs = {good::kFlour, good::kEgg, good::kApple}, .cost = {{{good::kStone, 10}, {good::kPlanks, 10}}},
     .worker = "Confectioner", .workerSprite = 9, .workplace = Workplace::kIndoors, .tool = "Rolling Pin", .sprite = 9,
     .german = "Konditorei", .plural = "Confectioneries", .germanPlural = "Konditoreien",
     .consumers = Consumers::kProcessing, .consumerPlace = 5, .sandbox = true, .onLot = true,
     .firstProduct = true},
    {.name = kJeweller, .work = Work::kInBuilding, .product = good::kJewellery,
     .inputs = {good::kGold, good::kDiamond}, .cost = {{{good::kStone, 10}, {good::kGold, 10}}},
     .worker = "Jeweller", .workerSprite = 15, .workplace = Workplace::kIndoors, .sprite = 14, .german = "Juwelier",
     .plural = "Jewellers", .germanPlural = "Juweliere", .consumers = Consumers::kProcessing,
     .consumerPlace = 6, .sandbox = true, .onLot = true, .firstProduct = true},
    {.name = kFisherman, .work = Work::kCardinal, .product = good::kFish, .cost = {{{good::kPlanks, 10}}},
     .worker = "Fisherman", .workerSprite = 11, .workplace = Workplace::kOutdoors, .tool = "Fishing Rod",
     .worked = Worked::kWaters, .luck = Luck::kLargestWater, .colour = good::kPlanks,
     .sprite = 11, .german = "Angler", .plural = "Fishermen", .germanPlural = "Angler",
     .consumers = Consumers::kForaging, .consumerPlace = 0, .sandbox = true, .onLot = true, .mainGood = true,
     .firstProduct = true},
    {.name = kGatherer, .work = Work::kCardinal, .product = good::kWildberrys, .cost = {{{good::kPlanks, 10}}},
     .worker = "Gatherer", .workerSprite = 13, .workplace = Workplace::kOutdoors,
     .worked = Worked::kForests, .luck = Luck::kForestSize, .site = Site::kOrchards, .colour = good::kPlanks, .sprite = 12,
     .german = "Sammler", .plural = "Gatherers", .germanPlural = "Sammler", .consumers = Consumers::kForaging,
     .consumerPlace = 1, .sandbox = true, .onLot = true, .mainGood = true},
    {.name = kProspector, .work = Work::kCardinal, .product = good::kGold, .cost = {{{good::kPlanks, 10}}},
     .worker = "Prospector", .workerSprite = 14, .workplace = Workplace::kOutdoors, .tool = "Gold Pan",
     .restingTool = "Gold Pan Default", .luck = Luck::kOneIn, .oneIn = 10, .site = Site::kGoldShore,
     .siteGround = "Prospector's Building Lot", .sprite = 13,
     .german = "Goldschürfer", .plural = "Prospectors", .germanPlural = "Goldschürfer",
     .consumers = Consumers::kForaging, .consumerPlace = 2, .sandbox = true, .onLot = true,
     .firstProduct = true, .tallies = {{{good::kJam, "JamProspector"}}}},
    {.name = kChickenFarm, .work = Work::kCardinal, .product = good::kEgg,
     .cost = {{{good::kPlanks, 10}, {good::kWheat, 10}, {good::kWater, 10}}}, .worker = "Chicken Farmer", .workerSprite = 5,
     .workplace = Workplace::kIndoors, .ownTile = true, .luck = Luck::kOneIn, .oneIn = 2, .sprite = 5,
     .german = "Hühnerfarm", .plural = "Chicken Farms",
     .germanPlural = "Hühnerfarmen", .consumers = Consumers::kForaging, .consumerPlace = 3, .sandbox = true,
     .onLot = true, .firstProduct = true, .tallies = {{{good::kApplePie, "ApplePieChickenFarm"}}}},
    {.name = kMine, .work = Work::kCardinal, .product = good::kDiamond, .worker = "Miner", .workerSprite = 18,
     .workplace = Workplace::kIndoors, .tool = "Pickaxe", .worked = Worked::kDiamonds, .sprite = 23, .german = "Mine",
     .consumers = Consumers::kForaging, .consumerPlace = 5, .tallies = {{{good::kApplePie, "ApplePieMine"}}}},
    {.name = kStorehouse, .cost = {{{good::kStone, 40}, {good::kPlanks, 40}}}, .sprite = 15,
     .german = "Lagerhaus", .sandbox = true, .onLot = true},
    {.name = kChurch, .work = Work::kInBuilding, .product = good::kFaith,
     .cost = {{{good::kStone, 20}, {good::kGold, 10}}}, .worker = "Priest", .workerSprite = 16, .workplace = Workplace::kIndoors,
     .sprite = 16, .german = "Kirche", .plural = "Churches", .germanPlural = "Kirchen",
     .consumers = Consumers::kOther, .consumerPlace = 0, .sandbox = true, .onLot = true},
    {.name = kCastle, .worker = "King", .workplace = Workplace::kIndoors, .sprite = 17},
    {.name = kWheatSilo, .sprite = 19},
};
// clang-format on

constexpr const Record* Find(std::string_view name) {
  for (const Record& record : kRecords) {
    if (record.name == name) return &record;
  }
  return nullptr;
}

/// The place of the building's record, or -1. Checks at compile time go by it: the undefined-behaviour
/// sanitizer makes a test of a record's address against none a value that the compiler cannot know.
constexpr int IndexOf(std::string_view name) {
  for (int index = 0; index < static_cast<int>(std::size(kRecords)); ++index) {
    if (kRecords[index].name == name) return index;
  }
  return -1;
}

/// The building whose villager has this profession.
constexpr const Record* WithWorker(std::string_view profession) {
  for (const Record& record : kRecords) {
    if (!profession.empty() && record.worker == profession) return &record;
  }
  return nullptr;
}

/// The building whose site follows the rule, if one does.
constexpr const Record* WithSite(Site site) {
  for (const Record& record : kRecords) {
    if (record.site == site) return &record;
  }
  return nullptr;
}

/// The building that makes the good, if one does.
constexpr const Record* MakerOf(std::string_view good) {
  for (const Record& record : kRecords) {
    if (record.product == good) return &record;
  }
  return nullptr;
}

/// Whether no two records share the text that the field holds, where it holds one.
constexpr bool Unique(std::string_view Record::*field) {
  for (std::size_t one = 0; one < std::size(kRecords); ++one) {
    for (std::size_t other = one + 1; other < std::size(kRecords); ++other) {
      const std::string_view text = kRecords[one].*field;
      if (!text.empty() && text == kRecords[other].*field) return false;
    }
  }
  return true;
}

// What a made good is worth, whether a level lists it and the achievement of its first making all
// follow from its one maker; a second maker of a good needs those rules for two first.
static_assert(Unique(&Record::product), "two buildings make the same good");
// A villager finds its building, its picture and its trade by its profession.
static_assert(Unique(&Record::worker), "two buildings have villagers of the same profession");

/// How much of its product the building can make, at most `most`, from the stock of its inputs as
/// `stockOf` counts it: the rule of every recipe, which the turn and the driver's planner share.
template <class Amount, class StockOf>
constexpr Amount Makeable(const Record& record, Amount most, StockOf stockOf) {
  for (const std::string_view input : record.inputs) {
    if (!input.empty()) most = std::min(most, static_cast<Amount>(stockOf(input)));
  }
  return most;
}

constexpr std::string_view ProductOf(std::string_view name) {
  const Record* record = Find(name);
  return record ? record->product : std::string_view{};
}

/// Whether every good that a record names is one, no two records share a name or a picture, a
/// building on the gold shore, and it alone, has a ground to mark its lot with, a farm works farmland,
/// a gathering building works some tile and a workshop none, and a luck of one turn in so many says how
/// many.
constexpr bool Sound(const Record& record) {
  const auto isGood = [](std::string_view name) { return name.empty() || good::Find(name); };
  for (const std::string_view input : record.inputs) {
    if (!isGood(input)) return false;
  }
  for (const Amount& cost : record.cost) {
    if (!isGood(cost.good)) return false;
  }
  for (const Tally& tally : record.tallies) {
    if (!isGood(tally.good)) return false;
  }
  for (const Record& other : kRecords) {
    if (&other != &record && (other.name == record.name || other.sprite == record.sprite)) return false;
  }
  if ((record.site == Site::kGoldShore) == record.siteGround.empty()) return false;
  if ((record.luck == Luck::kOneIn) != (record.oneIn > 0)) return false;
  const bool gathers = record.work == Work::kCardinal || record.work == Work::kFarm;
  const bool worksSomething =
      record.worked != Worked::kNone || record.ownTile || record.site == Site::kGoldShore;
  if (gathers != worksSomething) return false;
  if ((record.work == Work::kFarm) != (record.worked == Worked::kFarmland)) return false;
  return isGood(record.product) && isGood(record.colour) && record.sprite >= 0;
}

}  // namespace building
}  // namespace hearthmere
