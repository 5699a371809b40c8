/*
 * Copies the running game into a Situation: the level's rules, the board, the stores and shop, the
 * deck's shares, the pairings and the counters. Game names are turned into the planner's
 * enumerators on the way, so later code handles no strings. The holdings have to be read before
 * the tiles, because ReadCrop compares stock with capacity. Reading also acts on the game in one
 * place, where ReadHoldings calls the treasury's Fill.
 */
#include "tools/drive/planner/Observe.h"

#include "scripts/Board/Board_script.h"
#include "scripts/Board/CardHolder_script.h"
#include "scripts/Economy/BibleMenu_script.h"
#include "scripts/Economy/InfoPanel_script.h"
#include "scripts/Economy/RegencyMenu_script.h"
#include "scripts/Economy/ShopPriceTag_script.h"
#include "scripts/Economy/Treasury_script.h"
#include "scripts/Game_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Inventory/InventoryAndStatistics_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/TileAndCard/Card_script.h"
#include "scripts/TileAndCard/TilePlus_script.h"

namespace hearthmere::planner {
namespace {

using Hub = Global_script;

constexpr std::pair<std::string_view, Bonus> kBonuses[] = {{"", Bonus::kNone},
                                                           {ground::kGrainSilo, Bonus::kSilo},
                                                           {ground::kPond, Bonus::kPond},
                                                           {ground::kCliffs, Bonus::kCliffs}};

/// A special card is dealt as itself one time in ten, and otherwise as its plain kind.
constexpr float kSpecialShare = 0.1f;
// Each special card with the plain kind that takes over the rest of its share in ReadDeck.
constexpr std::pair<Card, Card> kPlainKinds[] = {{kShepherdCard, kMeadowCard},
                                                 {kMineCard, kMountainCard},
                                                 {kOrchardCard, kForestCard},
                                                 {kWellCard, kCrossingCard},
                                                 {kBoatCard, kWaterCard}};

// Each gives its "none" for a name that it does not know.
Work WorkNamed(std::string_view name) {
  // The position in the table becomes the enumerator, so Work and kWorks must keep the same order.
  return static_cast<Work>(std::ranges::find(kWorks, name, &WorkKind::name) - kWorks.begin());
}

Rules ReadRules() {
  const LevelInfo_script& level = Game_script::LoadedInfo();
  Rules rules;
  if (level.TargetType == target::kInventoryCount) rules.goal = Rules::kHoard;
  if (level.TargetType == target::kGain) rules.goal = Rules::kBestTurn;
  rules.target = GoodNamed(level.TargetItem);
  for (int good = 0; good < kGoodCount; ++good) {
    // The score is asked for a single piece, which makes points a rate per piece.
    rules.points[good] =
        static_cast<float>(InventoryAndStatistics_script::ConvertToScore(std::string(kGoodNames[good]), 1));
  }
  for (const std::string& name : level.UnlockedBuildings) {
    rules.buildable[WorkNamed(name)] = true;
    // Written from the front of the work's row of costs, which must have room for all that CostsOf
    // returns.
    std::ranges::transform(InfoPanel_script::CostsOf(name), rules.costs[WorkNamed(name)].begin(),
                           [](const Cost& cost) {
                             return Price{GoodNamed(cost.good), static_cast<float>(cost.amount)};
                           });
  }
  // Without the menu the consumers stay empty, and the plan search then tries no pairings.
  if (!level.RegencyMenuUnlocked) return rules;
  for (const std::string& good : level.UnlockedConsumables) {
    for (const std::string& consumer : Hub::RegencyMenu->GetConsumersList(good)) {
      if (!RegencyMenu_script::Refuses(consumer, good))
        rules.consumers[GoodNamed(good)].push_back(WorkNamed(consumer));
    }
  }
  return rules;
}

bool IsField(const Tile_script& tile) { return tile.GroundString.starts_with(ground::kField); }

// The order of the tests matters: water and fields are recognised first, and only other ground is
// looked up as a card. Ground that matches no card becomes barren, and a field growing anything
// but wheat counts as potatoes.
Terrain TerrainOf(const Tile_script& tile) {
  if (tile.isWaterTile()) return kLake;
  if (IsField(tile)) return tile.TilePlusScript->GrowthType == good::kWheat ? kWheatField : kPotatoField;
  const Card card = CardNamed(tile.GroundString);
  return card == kNoCard ? kBarren : kCards[card].terrain;
}

Cell ReadCell(Tile_script& tile) {
  if (tile.Content == state::kEndOfMap) return {kBarren};
  // A tile without a card stays empty and keeps only whether it is free; its roads, work and bonus
  // hold their defaults.
  if (tile.Content != state::kSet) return {.free = tile.Content == state::kFree};

  Cell cell{TerrainOf(tile)};
  for (int side = 0; side < kSideCount; ++side)
    cell.roads |= tile.Border(side).starts_with(edge::kRoad) << side;
  // A building takes precedence; without one, the ground itself may name the work.
  cell.work = WorkNamed(tile.BuildingString.empty() ? tile.GroundString : tile.BuildingString);
  const auto bonus =
      std::ranges::find(kBonuses, tile.BonusString, [](const auto& entry) { return entry.first; });
  // A name outside the table still marks a bonus tile, so the survey measures its distance and
  // Place can collect it.
  cell.bonus = bonus == std::end(kBonuses) ? Bonus::kOther : bonus->second;
  return cell;
}

/// Only while the store is full does it matter what stands on the fields.
void ReadCrop(Situation& situation, const Tile_script& field) {
  const TilePlus_script& plants = *field.TilePlusScript;
  const Good good = GoodNamed(plants.GrowthType);
  // Leaves out stores with room left and tiles whose ground is the bare field name.
  if (situation.holdings.stock[good] < situation.holdings.capacity[good] ||
      field.GroundString == ground::kField)
    return;
  // Index 1 is wheat and 0 potatoes. One plain, one dunged and one superdunged field make 3 fields
  // with a yield of 1 + 2 + 4 = 7.
  StandingCrop& crop = situation.crops[good == kWheat];
  crop.fields += 1;
  crop.yield += plants.SuperDungedBoolInt ? 4.0f : plants.DungedBoolInt ? 2.0f : 1.0f;
}

Holdings ReadHoldings() {
  Holdings holdings;
  for (int good = 0; good < kGoodCount; ++good) {
    const std::string name(kGoodNames[good]);
    holdings.stock[good] = static_cast<float>(Hub::InventoryAndStatistics->GetInventoryCount(name));
    holdings.capacity[good] = static_cast<float>(Hub::InventoryAndStatistics->GetStorageMax(name));
  }
  std::ranges::transform(Hub::CardHolderScript->AllCards, holdings.hand.begin(),
                         [](const auto& card) { return CardNamed(card->GroundString); });

  // Comes before the loop so that CardList is read as Fill leaves it.
  Hub::TreasuryScript->Fill();
  for (const Ref<Card_script>& card : Hub::TreasuryScript->CardList) {
    // Empty slots and cards without a known kind are skipped.
    const Card kind = card ? CardNamed(card->GroundString) : kNoCard;
    if (kind == kNoCard) continue;
    // A free card is recorded by how many remain and gets no price; any other gets a price and no
    // free count.
    if (card->isFreeShopCard) {
      holdings.freeCards[kind] = Game_script::LoadedInfo().FreeCardsRemaining[card->ShopIndex];
    } else {
      holdings.prices[kind] = {GoodNamed(card->MyPriceTag->ContentA),
                               static_cast<float>(card->MyPriceTag->CostA)};
    }
  }
  return holdings;
}

PerCard<float> ReadDeck() {
  const List<std::string>& deck = Hub::CardHolderScript->Deck;
  PerCard<float> shares{};
  float dealt = 0;
  for (const std::string& entry : deck) {
    // One "Remove" entry takes out every copy of the card it names, and neither counts towards the
    // total.
    if (CardNamed(entry) == kNoCard || deck.Contains("Remove" + entry)) continue;
    ++shares[CardNamed(entry)];
    ++dealt;
  }
  for (float& share : shares) share /= dealt;
  for (const auto& [special, plain] : kPlainKinds) {
    // The plain kind must gain before the special share shrinks. If 2 of 20 cards are mines, their
    // 0.1 becomes 0.01 and mountains gain 0.09.
    shares[plain] += shares[special] * (1 - kSpecialShare);
    shares[special] *= kSpecialShare;
  }
  return shares;
}

}  // namespace

Situation Observe() {
  Situation situation{
      .rules = ReadRules(), .map = {Hub::BoardSizeX}, .holdings = ReadHoldings(), .deck = ReadDeck()};
  // Tiles are appended in the game's order, which has to run row by row, BoardSizeX to a row, for
  // Map::Around to find neighbours.
  for (const Ref<Tile_script>& tile : Hub::Tiles) {
    situation.map.cells.push_back(ReadCell(*tile));
    if (IsField(*tile)) ReadCrop(situation, *tile);
  }
  const RegencyMenu_script& regency = *Hub::RegencyMenu;
  // The two lists run in parallel: the same index gives a good and the building it is paired with.
  for (int pair = 0; pair < regency.PairingListGood.Count(); ++pair) {
    situation.pairings[GoodNamed(regency.PairingListGood[pair])] =
        WorkNamed(regency.PairingListBuilding[pair]);
  }
  situation.turn = Hub::GameScript->TurnsCounter;
  situation.turnsLeft = Hub::BoardScript->TurnsLeft();
  situation.score = static_cast<float>(Hub::MenuScript->LoadedLevel->Score);
  // Needs both an active church and enough faith for the price.
  situation.canRedraw = Hub::GameScript->churchActive && Hub::InventoryAndStatistics->GetInventoryCount(
                                                             good::kFaith) >= BibleMenu_script::kRedrawPrice;
  return situation;
}

}  // namespace hearthmere::planner
