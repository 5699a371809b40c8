/*
 * Estimates what the works on a map yield per turn, with empty tiles counted as a hoped-for share
 * of each landscape. The constructor works out those hopes once from the deck, the free cards and
 * the waiting bonuses. Survey then sorts the tiles into bonuses and works and adds up their
 * outputs. It also keeps a pointer to the map and clears the cached region sizes, so OutputAt
 * needs an earlier Survey and a map that is still alive. Filling a region leaves its tiles in
 * region_, which the flock and mine estimates read straight afterwards.
 */
#include "tools/drive/planner/Land.h"

#include <cstdlib>

#include "tools/drive/planner/Tuning.h"

namespace hearthmere::planner {
namespace {

// The game's rules, as its scrolls tell them.
constexpr float kTurnsPerCrop = 5, kTurnsToRegrow = 4;
// Sizes at which a yield counts as full: a forest of 6 gives 6 / 10 of a berry, a lake of 6 gives
// 6 / 15 of a fish.
constexpr float kSureForest = 10, kSureLake = 15, kSureLobster = 9;
constexpr float kGoldChance = 0.1f, kDiamondsPerMountain = 2.5f;
constexpr float kBonusCards = 10;

/// How much of a bonus tile's flock or well is counted on before it is reached.
constexpr float kUnreachedShare = 0.6f;

bool IsFarm(Work work) { return work == kPotatoFarm || work == kWheatFarm; }

// Yield and tries are totals over the works, not averages, and a share below 1 makes the count
// fractional too.
void Add(Output& sum, const Output& output, float share = 1) {
  sum.count += output.count * share;
  sum.yield += output.yield * share;
  sum.tries += output.tries * share;
}

}  // namespace

LandSurveyor::LandSurveyor(const Situation& situation) {
  const auto turnsLeft = static_cast<float>(situation.turnsLeft - 1);
  for (const Card card : {kMeadowCard, kForestCard, kMountainCard, kWaterCard}) {
    float coming = situation.deck[card] * turnsLeft + static_cast<float>(situation.holdings.freeCards[card]);
    for (const Cell& cell : situation.map.cells) {
      if (cell.bonus == Bonus::kPond && card == kMeadowCard) coming += kBonusCards / 2;
      if (cell.bonus == Bonus::kCliffs && card == kWaterCard) coming += kBonusCards / 2;
    }
    // Levels off below kMostHope as more cards come, and fades towards the end: with 4 turns after
    // this one the last factor is 4 / 8, with none it is 0. Terrains outside the four cards above
    // keep a hope of 0.
    hope_[kCards[card].terrain] =
        kMostHope * coming / (coming + kCardsForHalfHope) * turnsLeft / (turnsLeft + 4);
  }
}

Land LandSurveyor::Survey(const Map& map) {
  map_ = &map;
  regionSize_.assign(map.cells.size(), 0);
  Land land;
  for (int tile = map.width; tile < map.Size() - map.width; ++tile) {
    const Cell& cell = map.cells[tile];
    if (cell.bonus != Bonus::kNone) {
      NoteBonus(land, tile);
    } else if (cell.work < kFork) {
      NoteWork(land, tile);
    }
    if (cell.terrain > kBarren) {
      // Looking only right and down counts each pair once.
      land.likeNeighbours +=
          (TerrainAt(tile + 1) == cell.terrain) + (TerrainAt(tile + map.width) == cell.terrain);
    }
  }
  return land;
}

void LandSurveyor::NoteBonus(Land& land, int tile) {
  const Cell& cell = map_->cells[tile];
  if (cell.bonus == Bonus::kSilo) ++land.silos;
  if (!cell.roads) land.bonusDistance += DistanceToRealm(tile);
  // The surroundings are not looked at here: the work enters as 0.6 of one at its usual yield,
  // with no tries.
  if (cell.work < kProducerCount) {
    Add(land.outputs[cell.work], {1, kWorks[cell.work].usualYield}, kUnreachedShare);
  }
}

void LandSurveyor::NoteWork(Land& land, int tile) {
  const Work work = map_->cells[tile].work;
  land.churches += work == kChurch;
  if (work >= kProducerCount) return;
  Add(land.outputs[work], OutputAt(tile, work));
  if (work == kMine) {
    // OutputAt has just filled this mine's region anew, so region_ holds its tiles. Dividing by
    // the mines in it keeps a shared mountain from counting twice: size 4 with 2 mines adds 4 *
    // 2.5 / 2 = 5 for each.
    const auto mines = std::ranges::count(region_, kMine, [&](int other) { return map_->cells[other].work; });
    land.diamonds += RegionSize(tile) * kDiamondsPerMountain / static_cast<float>(std::max<long>(1, mines));
  }
}

Output LandSurveyor::OutputAt(int tile, Work work) {
  switch (SiteOf(work)) {
    case building::Site::kOrchards:
      return Berries(tile);
    case building::Site::kGoldShore: {
      // One empty tile cannot become both.
      const float rock = Beside(tile, kRock), water = Beside(tile, kLake);
      // Hopes of 0.4 for rock and 0.4 for water give 0.16, halved to 0.08. The tries keep that
      // 0.08, while the yield is a tenth of it.
      float chance = std::min(1.0f, rock) * std::min(1.0f, water);
      if (rock < 1 && water < 1) chance /= 2;
      return {1, chance * kGoldChance, chance};
    }
    case building::Site::kNone:
      break;
  }
  switch (work) {
    case kWoodcutter:
      return {1, Beside(tile, kTrees)};
    case kStonemason:
      return {1, Beside(tile, kRock)};
    case kPotatoFarm:
    case kWheatFarm:
      return {1, Fields(tile, work) / kTurnsPerCrop};
    case kOrchard: {
      float pickers = 0;
      for (const int other : map_->Around(tile)) {
        pickers += SiteOf(map_->cells[other].work) == building::Site::kOrchards ? 1
                   : TerrainAt(other) == kEmpty ? kHopeOfPicker * hope_[kTrees]
                                                : 0;
      }
      return {1, pickers};
    }
    case kFisherman: {
      const float shore = std::min(1.0f, Beside(tile, kLake));
      // The lower bound of 2 stands in for a lake that is only hoped for, where the largest region
      // is 0.
      return {1, shore * std::clamp(LargestRegionBeside(tile, kLake), 2.0f, kSureLake) / kSureLake, shore};
    }
    case kFlock: {
      // Forgetting this one size forces a new fill. A cached size would leave another region's
      // tiles in region_, and the flocks would be counted there.
      regionSize_[tile] = 0;
      const float pasture = RegionSize(tile);
      const auto flocks =
          std::ranges::count(region_, kFlock, [&](int other) { return map_->cells[other].work; });
      // Flocks on one pasture slow each other: 9 tiles give 9 / 10.8 = 0.83 for one flock, but 9 /
      // 12.6 = 0.71 for each of two.
      return {1,
              pasture / (pasture + kTurnsToRegrow * 0.45f * static_cast<float>(std::max<long>(1, flocks)))};
    }
    case kBoat: {
      // A boat sails on to better water.
      const float here = LobsterChance(tile);
      float best = here;
      for (const int other : map_->Around(tile)) {
        if (TerrainAt(other) == kLake && map_->cells[other].work != kBoat)
          best = std::max(best, LobsterChance(other));
      }
      // The better neighbouring water weighs double: 0.4 here and 0.7 beside give 0.6.
      return {1, (here + 2 * best) / 3, 1};
    }
    case kMine:
      // The yield is flat; the fill is done for NoteWork, which counts the mines in region_.
      regionSize_[tile] = 0;
      RegionSize(tile);
      return {1, 1, 1};
    default:
      return {1, kWorks[work].usualYield, kWorks[work].usualTries};
  }
}

// The terrain is tested first because OpeningAt reads all four neighbours, which a tile of the
// outer ring need not have.
bool LandSurveyor::Awaits(int tile) const {
  return TerrainAt(tile) == kEmpty && !map_->OpeningAt(tile).roads;
}

float LandSurveyor::Beside(int tile, Terrain terrain) const {
  float sum = 0;
  for (const int other : map_->Around(tile)) {
    sum += TerrainAt(other) == terrain ? 1 : Awaits(other) ? hope_[terrain] : 0;
  }
  return sum;
}

// Fills outwards from the tile, with region_ as both queue and result and -1 marking tiles already
// queued. All members then share one cached size, and a later call that finds it returns without
// touching region_.
float LandSurveyor::RegionSize(int tile) {
  if (regionSize_[tile] > 0) return regionSize_[tile];
  const Terrain terrain = TerrainAt(tile);
  float shore = 0;
  region_.assign(1, tile);
  regionSize_[tile] = -1;
  // Goes by index because region_ grows inside the loop, which would invalidate iterators.
  for (size_t next = 0; next < region_.size(); ++next) {
    for (const int other : map_->Around(region_[next])) {
      shore += TerrainAt(other) == kEmpty;
      if (TerrainAt(other) != terrain || regionSize_[other] < 0) continue;
      regionSize_[other] = -1;
      region_.push_back(other);
    }
  }
  // An empty tile counts once for each member it touches. A shore of 6 earns 6 / 8 of the possible
  // growth.
  const float size =
      static_cast<float>(region_.size()) + kRegionGrowth * hope_[terrain] * shore / (shore + 2);
  for (const int member : region_) regionSize_[member] = size;
  return size;
}

float LandSurveyor::LargestRegionBeside(int tile, Terrain terrain) {
  float largest = 0;
  for (const int other : map_->Around(tile)) {
    if (TerrainAt(other) == terrain) largest = std::max(largest, RegionSize(other));
  }
  return largest;
}

float LandSurveyor::Fields(int tile, Work farm) const {
  const Terrain field = farm == kWheatFarm ? kWheatField : kPotatoField;
  float fields = 0;
  for (const int other : map_->Around(tile)) {
    const Terrain terrain = TerrainAt(other);
    const float share = terrain == field || terrain == kGrass ? 1 : Awaits(other) ? hope_[kGrass] : 0;
    // This also stops the barren outer ring, whose neighbours may lie outside the map.
    if (share == 0) continue;
    // A field grows no faster for having two farms.
    const auto rivals = std::ranges::count_if(
        map_->Around(other), [&](int next) { return next != tile && IsFarm(map_->cells[next].work); });
    fields += share / static_cast<float>(1 + rivals);
  }
  return fields;
}

float LandSurveyor::LobsterChance(int tile) const {
  const auto water = [&](int other) {
    return TerrainAt(other) == kLake ? 1 : TerrainAt(other) == kEmpty ? hope_[kLake] / 2 : 0;
  };
  const auto around = map_->Around(tile);
  float sum = 1;
  for (int side = 0; side < kSideCount; ++side) {
    // A corner counts only as much as the weakest of its tile and the two sides leading to it.
    // Open lake all round gives 1 + 4 * 2 = 9, a chance of 1.
    const int one = around[side], next = around[Turned(side, 1)];
    sum += water(one) + std::min({water(one), water(next), water(one + next - tile)});
  }
  return sum / kSureLobster;
}

Output LandSurveyor::Berries(int tile) {
  Output berries{1, 0, Beside(tile, kTrees)};
  for (const int other : map_->Around(tile)) {
    if (TerrainAt(other) == kTrees) {
      berries.yield += std::min(1.0f, RegionSize(other) / kSureForest);
    } else if (Awaits(other)) {
      // With a hope of 0.3 beside a forest of 5, an empty tile adds 0.3 * 5 / 10 = 0.15.
      berries.yield +=
          hope_[kTrees] * std::clamp(LargestRegionBeside(other, kTrees), 2.0f, kSureForest) / kSureForest;
    }
  }
  return berries;
}

int LandSurveyor::DistanceToRealm(int tile) const {
  constexpr int kFurthest = 5;
  const int width = map_->width, height = map_->Size() / width, column = tile % width, row = tile / width;
  // Also the answer when no free tile is nearer, so it does not matter that the loops stop short
  // of the furthest row and column.
  int nearest = kFurthest;
  for (int y = std::max(1, row - kFurthest); y < std::min(height, row + kFurthest); ++y) {
    for (int x = std::max(1, column - kFurthest); x < std::min(width, column + kFurthest); ++x) {
      if (map_->cells[y * width + x].free)
        nearest = std::min(nearest, std::abs(x - column) + std::abs(y - row));
    }
  }
  return nearest;
}

}  // namespace hearthmere::planner
