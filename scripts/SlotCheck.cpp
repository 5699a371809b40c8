// Looks a saved game over before it is loaded.
#include "scripts/SlotCheck.h"

#include "scripts/Board/CardHolder_script.h"
#include "scripts/Game_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Levels/MapCreator_script.h"
#include "scripts/StoreKeys.h"
#include "scripts/TileAndCard/Placement.h"
#include "scripts/TileAndCard/TilePlus_script.h"

namespace hearthmere {
namespace {

// A 3 by 3 grid has a single tile inside its ring. As a slot needs both a castle and a free tile,
// 3 by 4 is the smallest board that passes in the end.
constexpr int kSmallestGrid = 3;
// Caps the board at 4096 tiles, which also bounds the loops over tiles and turns.
constexpr int kLargestGrid = 64;
/// Far beyond any game, and far enough below the largest int for sums and prices not to overflow.
constexpr int kLargestAmount = 100'000'000;
// Still fits a 32-bit int, whose largest value is 2,147,483,647.
constexpr int kLargestCapacity = 2'000'000'000;

/// Besides those of the treasury's cards.
constexpr std::string_view kBoardGrounds[] = {
    ground::kPond,  ground::kCliffs, ground::kTWell,  ground::kField,  "FieldWheat00",  "FieldWheat01",
    "FieldWheat02", "FieldWheat03",  "FieldPotato00", "FieldPotato01", "FieldPotato02", "FieldPotato03"};
/// Besides those that can be bought.
constexpr std::string_view kGivenBuildings[] = {"", building::kCastle, building::kWell, building::kWheatSilo,
                                                building::kMine};
/// Besides the names of grounds.
constexpr std::string_view kOtherBonuses[] = {"", ground::kGrainSilo, "AppleOrchard"};

bool IsCard(const std::string& kind) { return MapCreator_script::AllShopCards.Contains(kind); }
bool IsGround(const std::string& kind) { return IsCard(kind) || Contains(kBoardGrounds, kind); }
bool IsBonus(const std::string& name) { return IsGround(name) || Contains(kOtherBonuses, name); }
// The empty name passes as well; it stands for a tile without a building.
bool IsBuilding(const std::string& name) {
  return MapCreator_script::AllBuildings.Contains(name) || Contains(kGivenBuildings, name);
}
/// Whether a tile of that ground can hold that building. The castle stands where the level put it.
bool CanHold(const std::string& ground, const std::string& name) {
  if (name.empty() || name == building::kCastle) return true;
  if (name == building::kWell) return ground == ground::kWell || ground == ground::kTWell;
  if (name == building::kMine) return ground == ground::kMine;
  // Whatever is not named above, silos and farms included, needs a building lot.
  return ground == ground::kBuildingLot;
}

/// Throws the key of the first impossible value.
class SlotCheck {
 public:
  struct Damage {
    std::string key;
  };

  explicit SlotCheck(std::string prefix) : prefix_(std::move(prefix)) {}

  // The level comes first, since its lists decide which cards and consumables the slot may hold.
  // Board must run before Goods and the turn counter, because it sets tileCount_, their upper
  // bound.
  void Run(bool campaign) {
    const LevelInfo_script& info = *Level(campaign).LevelInfo;
    Board();
    Goods();
    Hand();
    Treasury(campaign ? info.UnlockedShopCards : MapCreator_script::AllShopCards);
    Pairings(campaign ? info.UnlockedConsumables : MapCreator_script::AllConsumables);
    Int(key::InSlot(prefix_, key::kTurnsCounter), 0, tileCount_);
  }

 private:
  static void Expect(bool sound, const std::string& key) {
    if (!sound) throw Damage{key};
  }
  // A missing key yields the fallback, which is held to the same range. A missing board width
  // reads as 0, falls below 3 and counts as damage, whereas a missing stock of a good reads as a
  // valid 0.
  static int Int(const std::string& key, int low, int high, int fallback = 0) {
    const int value = Storage().GetInt(key, fallback);
    Expect(ReadsAsInt(key) && value >= low && value <= high, key);
    return value;
  }
  /// A value that is there but is no int, such as one too large for an int, would load as the fallback.
  static bool ReadsAsInt(const std::string& key) {
    // Two reads with different fallbacks expose an unreadable value: it comes back as 0 and then
    // as 1, while a real int comes back the same both times.
    return !Storage().HasKey(key) || Storage().GetInt(key, 0) == Storage().GetInt(key, 1);
  }
  static std::string Text(const std::string& key, const auto& isKnown) {
    std::string value = Storage().GetString(key);
    Expect(isKnown(value), key);
    return value;
  }

  Level_script& Level(bool campaign) const {
    const std::string key = campaign ? key::InSlot(prefix_, key::kLevelIndex) : std::string(key::kSandboxMap);
    const auto& levels =
        campaign ? Global_script::GameScript->LevelList : Global_script::MapCreator->AllLevels;
    // A sandbox slot is loaded onto the map that the picker would show first.
    const int fallback = campaign ? 0 : MapCreator_script::kFirstChoice;
    // The index is checked before it is used. With an empty list the upper bound is -1, so no
    // index passes.
    Level_script& level = *levels[Int(key, 0, levels.Count() - 1, fallback)];
    Expect(!level.IsBlank(), key);
    return level;
  }

  void Board() {
    const int columns = Int(key::InSlot(prefix_, key::kBoardSizeX), kSmallestGrid, kLargestGrid);
    const int rows = Int(key::InSlot(prefix_, key::kBoardSizeY), kSmallestGrid, kLargestGrid);
    tileCount_ = columns * rows;
    int freeTiles = 0;
    for (int tile = 0; tile < tileCount_; ++tile) {
      // Tiles are numbered row by row: with 5 columns, tile 7 is column 2 of row 1. The outermost
      // ring must be the end of the map, and no tile inside may be.
      const int column = tile % columns;
      const int row = tile / columns;
      const bool onRing = column == 0 || column == columns - 1 || row == 0 || row == rows - 1;
      const std::string content = Text(TileKey(key::kTileContent, tile), [&](const std::string& value) {
        return onRing ? value == state::kEndOfMap
                      : value == state::kLocked || value == state::kFree || value == state::kSet;
      });
      if (content == state::kFree) ++freeTiles;
      if (content == state::kSet) {
        PlacedTile(tile);
      } else {
        // Only a laid tile holds a building.
        Text(TileKey(key::kTileBuilding, tile), [](const std::string& name) { return name.empty(); });
      }
    }
    // These two rules concern the whole board, so the key reported is the bare name without a slot
    // or tile.
    Expect(freeTiles > 0, key::kTileContent);
    Expect(castles_ == 1, key::kTileBuilding);
  }

  void PlacedTile(int tile) {
    const std::string kind = Text(TileKey(key::kTileGround, tile), IsGround);
    const std::string building = Text(TileKey(key::kTileBuilding, tile), IsBuilding);
    // Both names are valid by now; this refuses a pair that does not belong together, such as a
    // mine on a building lot.
    Expect(CanHold(kind, building), TileKey(key::kTileBuilding, tile));
    if (building == building::kCastle) ++castles_;
    Text(TileKey(key::kTileBonus, tile), IsBonus);
    Int(TileKey(key::kTileRotation, tile), 0, kSideCount - 1);
    Int(TileKey(key::kTileBoatBridge, tile), 0, 1);
    Int(TileKey(key::kTileResting, tile), 0, 1);
    if (kind.starts_with(ground::kField)) Field(tile);
  }

  void Field(int tile) const {
    const auto at = [&](std::string_view name) { return key::OfField(prefix_, tile, name); };
    const std::string crop = Text(at(key::kGrowthType), [](const std::string& value) {
      return value == good::kWheat || value == good::kPotato;
    });
    // A phase is either ploughed or the field's name with its crop and two to four digits. The
    // ending "03" passes, while "3" and "00012" do not. The crop has to be read first, so that a
    // wheat field cannot carry a potato phase.
    Text(at(key::kPhaseString), [&](const std::string& phase) {
      const std::string growing = ground::kField + crop;
      return phase == TilePlus_script::kPloughed ||
             (phase.starts_with(growing) && phase.size() >= growing.size() + 2 &&
              phase.size() <= growing.size() + 4 &&
              phase.find_first_not_of("0123456789", growing.size()) == std::string::npos);
    });
    // The fallback of -1 lies outside the range, so a field without a stored farm is damage and is
    // not taken to belong to tile 0.
    const int farm = Int(at(key::kMyFarmInt), 0, tileCount_ - 1, -1);
    // The farm may have a higher tile number than the field and not have been visited yet, so its
    // building is read straight from the store. Board checks that tile itself when it gets there.
    Expect(Storage().GetString(TileKey(key::kTileBuilding, farm)).ends_with("Farm"), at(key::kMyFarmInt));
  }

  void Goods() const {
    // The number of recorded turns bounds the loop below, so it is checked before any turn is
    // read.
    const int turns = Int(key::InSlot(prefix_, key::kMinutesListCount), 0, tileCount_);
    for (const Sprite* icon : Global_script::IconsResources) {
      Int(key::GoodCount(icon->name, prefix_), 0, kLargestAmount);
      Int(key::GoodCapacity(icon->name, prefix_), 0, kLargestCapacity);
      // A turn's gain is told against the turn before: the two must not overflow when set off.
      Int(key::GoodGainThisTurn(icon->name, prefix_), -kLargestAmount, kLargestAmount);
      for (int turn = 0; turn < turns; ++turn) {
        Int(key::TurnGain(turn, icon->name, prefix_), -kLargestAmount, kLargestAmount);
        Int(key::TurnTotal(turn, icon->name, prefix_), -kLargestAmount, kLargestAmount);
      }
    }
  }

  void Hand() const {
    for (int slot = 0; slot < CardHolder_script::kSlotCount; ++slot) {
      Text(key::InHand(slot, prefix_, key::kHandCard), IsCard);
    }
    // No other deck name is accepted.
    Text(key::Deck(prefix_), [](const std::string& deck) { return deck == "Default"; });
  }

  void Treasury(const List<std::string>& shopCards) const {
    // The count is limited to the number of shop card kinds, which keeps a damaged one from
    // driving the loop.
    const int freeKinds =
        Int(key::InSlot(prefix_, key::kFreeCardKinds), 0, MapCreator_script::AllShopCards.Count());
    for (int i = 0; i < freeKinds; ++i) {
      Text(key::Entry(prefix_, key::kFreeCardsEntry, i), IsCard);
      Int(key::Entry(prefix_, key::kFreeCardsRemainingEntry, i), 0, kLargestAmount);
    }
    for (int i = 0; i < shopCards.Count(); ++i) {
      // A multiplier is at least 1, so a missing one, read as 0, is damage. Entries are numbered
      // by place in shopCards, which must therefore be the list of the level being loaded.
      Int(key::Entry(prefix_, key::kShopCardMultiplier, i), 1, kLargestAmount);
    }
  }

  void Pairings(const List<std::string>& consumables) const {
    const int pairs = Int(key::InSlot(prefix_, key::kPairingCount), 0, consumables.Count());
    for (int i = 0; i < pairs; ++i) {
      Text(key::Entry(prefix_, key::kPairingGoodEntry, i),
           [&](const auto& good) { return consumables.Contains(good); });
      Text(key::Entry(prefix_, key::kPairingBuildingEntry, i), [](const std::string& consumer) {
        // IsBuilding accepts the empty name, so that is ruled out first: a pairing needs a real
        // consumer, either a building or a card.
        return !consumer.empty() && (IsBuilding(consumer) || IsCard(consumer));
      });
    }
  }

  std::string TileKey(std::string_view name, int tile) const { return key::OfTile(name, tile, prefix_); }

  std::string prefix_;
  int tileCount_ = 0;
  // Counted up by PlacedTile and compared once Board has seen every tile.
  int castles_ = 0;
};

}  // namespace

// Returns the key of the first value that fails, or an empty string if none does. Each call makes
// a new SlotCheck, so the tile and castle counts start from zero. Only Damage is caught; any other
// exception goes on to the caller.
std::string FindSlotDamage(const std::string& prefix, bool campaign) {
  try {
    SlotCheck(prefix).Run(campaign);
    return "";
  } catch (const SlotCheck::Damage& damage) {
    return damage.key;
  }
}

}  // namespace hearthmere
