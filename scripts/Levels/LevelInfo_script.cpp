// Reads a level record and checks it, so that a slip in a level file shows before the game starts.
#include "scripts/Levels/LevelInfo_script.h"

#include <charconv>

#include "scripts/Levels/MapCreator_script.h"
#include "scripts/Levels/RewardsManager_script.h"

namespace hearthmere {
namespace {

// Fills a level's rules from its record and refuses one that breaks them. Configure reads the
// fields, rejects names it does not know and then runs RecordCheck over the filled object. Its
// checks go through the record group by group and pass a broken rule to Fields::Fail together with
// the field's name. Some later steps rely on earlier ones, such as cutting a prefix off a
// condition already known to be valid. During play, Rating uses the thresholds checked here.
constexpr std::array kLandscapes{ground::kMeadow, ground::kForest, ground::kMountain, ground::kWater};
constexpr std::array kTargetTypes{target::kInventoryCount, target::kGain, target::kScore};
constexpr std::array kSpecialConditions{"", "NoWater", "NoMeadow"};
constexpr std::array kBonusTiles{"Blank",           "AppleOrchard",     ground::kAppleOrchard,
                                 ground::kCliffs,   ground::kGrainSilo, ground::kPond,
                                 ground::kShepherd, ground::kTWell,     ground::kWell};
constexpr std::string_view kRemove = "Remove";
constexpr int kShortestSide = 3;
/// Bonus tiles lie at least this many columns or rows from each other and from the castle.
constexpr int kBonusSpacing = 3;

bool IsGood(const std::string& name) {
  // The underscore closes the name, so an icon "Fisher_1" does not make "Fish" a good.
  return std::ranges::any_of(Resources::LoadSprites("IconsResources"),
                             [&](const Sprite* icon) { return icon->name.starts_with(name + "_"); });
}

bool IsCount(const std::string& text) {
  int count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // Refuses an empty text, trailing characters as in "3x", numbers too large for an int, and
  // negative ones; 0 passes.
  return error == std::errc() && end == text.data() + text.size() && count >= 0;
}

/// The bonus tiles are scattered at random, so only two thirds of a tight packing are sure to find room.
int BonusTileRoom(int columns, int rows) {
  // The castle's tile in the middle is taken from the start: column 3, row 4 on a board of 5
  // columns and 7 rows.
  List<Vec2> taken{Vec2((columns + 1) / 2, (rows + 1) / 2)};
  // Starts at 2 and stops before the last row, as the columns do, so the outermost playable tiles
  // are not counted as room.
  for (int row = 2; row < rows; ++row) {
    for (int column = 2; column < columns; ++column) {
      const auto tooClose = [&](Vec2 other) {
        return std::abs(other.x - column) < kBonusSpacing && std::abs(other.y - row) < kBonusSpacing;
      };
      // Takes each tile that is far enough from those already taken, row by row.
      if (std::ranges::none_of(taken, tooClose)) taken.emplace_back(column, row);
    }
  }
  // The castle is in the count too. A 9x9 board packs nine places with it, which gives room for 6;
  // a 3x3 board holds the castle alone, and 1 * 2 / 3 rounds down to 0.
  return taken.Count() * 2 / 3;
}

/// Rejects a record at the first field that breaks a rule.
class RecordCheck {
 public:
  // Keeps references only, so the check must not outlive the record and its fields; Configure
  // builds and runs it in one statement.
  RecordCheck(const LevelInfo_script& record, const Fields& fields) : record_(record), fields_(fields) {}

  void Run() const {
    CheckBoard();
    CheckTarget();
    CheckDeck();
    CheckBonusTiles();
    CheckStartingResources();
    CheckUnlocks();
    CheckFreeCards();
    CheckMessages();
  }

 private:
  void Expect(bool holds, std::string_view field, std::string_view reason) const {
    if (!holds) fields_.Fail(field, fmt::format("{} {}", field, reason));
  }

  void ExpectKnown(bool known, std::string_view field, const std::string& name) const {
    if (!known) fields_.Fail(field, fmt::format("{} cannot hold \"{}\"", field, name));
  }

  // Each name must be in `all` and be listed once; an empty list passes.
  void ExpectSubset(const List<std::string>& names, const List<std::string>& all, const char* field) const {
    for (const std::string& name : names) {
      ExpectKnown(all.Contains(name), field, name);
      Expect(std::ranges::count(names, name) == 1, field, "names \"" + name + "\" twice");
    }
  }

  void CheckBoard() const {
    Expect(!record_.LevelName.empty(), "LevelName", "is missing");
    ExpectKnown(Contains(kLandscapes, record_.LevelBackground), "LevelBackground", record_.LevelBackground);
    Expect(record_.SizeX >= kShortestSide, "SizeX", "must be 3 or more");
    Expect(record_.SizeY >= kShortestSide, "SizeY", "must be 3 or more");
  }

  void CheckTarget() const {
    ExpectKnown(Contains(kTargetTypes, record_.TargetType), "TargetType", record_.TargetType);
    ExpectKnown(IsGood(record_.TargetItem), "TargetItem", record_.TargetItem);
    // Both sides must agree: "Score" with "Coin" passes, as does "Gain" with another good, while
    // "Gain" with "Coin" fails.
    Expect((record_.TargetType == target::kScore) == (record_.TargetItem == good::kCoin), "TargetItem",
           "must be \"Coin\" on \"Score\" levels, and on no others");
    const List<int>& thresholds = record_.StarTarget;
    // The count is tested first, so an empty list is never indexed. Equal neighbours count as
    // sorted: 10, 10, 20, 30 passes.
    Expect(thresholds.Count() == kScepterRating && thresholds[0] > 0 && std::ranges::is_sorted(thresholds),
           "StarTarget", "must be four ascending scores above 0");
  }

  void CheckDeck() const {
    const List<std::string>& additions = record_.DeckAdditions;
    // DeckMessage_script puts the first four additions on its cards by index, without looking at
    // the count.
    Expect(additions.Count() >= kShownAdditions, "DeckAdditions", "must begin with four cards");
    for (int i = 0; i < additions.Count(); ++i) {
      std::string kind = additions[i];
      // The prefix is cut only from the fifth entry on, since the first four are shown as cards
      // and have to be kinds themselves.
      if (i >= kShownAdditions && kind.starts_with(kRemove)) kind.erase(0, kRemove.size());
      ExpectKnown(MapCreator_script::AllShopCards.Contains(kind), "DeckAdditions", additions[i]);
    }

    // Once the road network is closed, only landscape is dealt.
    const auto removed = [&](const std::string& kind) { return additions.Contains("Remove" + kind); };
    // Fails only when all four landscapes have a "Remove" entry; one left over is enough.
    Expect(!std::ranges::all_of(kLandscapes, removed), "DeckAdditions", "must leave some landscape to deal");

    const std::string& condition = record_.SpecialCondition;
    ExpectKnown(Contains(kSpecialConditions, condition), "SpecialCondition", condition);
    // A condition that got this far is empty or begins with "No", so cutting two letters is
    // possible: "NoWater" asks for "RemoveWater".
    Expect(condition.empty() || removed(condition.substr(2)), "SpecialCondition",
           "needs its \"Remove\" entry among the DeckAdditions");
  }

  void CheckBonusTiles() const {
    List<int> ranks;
    for (const std::string& entry : record_.BonusCards) {
      const bool nearEdge = entry.starts_with("Cl"), nearCastle = entry.starts_with("NC");
      // Cuts the placement prefix, so "NCForest" is looked up as "Forest". The cliffs tile is
      // exempt, as its own first letters would be taken for a prefix.
      const std::string kind = (nearEdge || nearCastle) && entry != ground::kCliffs ? entry.substr(2) : entry;
      ExpectKnown(Contains(kBonusTiles, kind) || Contains(kLandscapes, kind), "BonusCards", entry);
      // An entry that starts with "Cl" ranks -1, one with "NC" 1 and the others 0, so the required
      // order is simply that of ascending ranks.
      ranks.push_back(nearCastle - nearEdge);
    }
    Expect(std::ranges::is_sorted(ranks), "BonusCards",
           "must list \"Cl\" entries first and \"NC\" ones last");
    const int room = BonusTileRoom(record_.SizeX, record_.SizeY);
    Expect(ranks.Count() <= room, "BonusCards", fmt::format("has room for {} on this board", room));
  }

  void CheckStartingResources() const {
    const List<std::string>& pairs = record_.StartingResources;
    Expect(pairs.Count() % 2 == 0, "StartingResources", "must be pairs of a good and its count");
    for (int i = 0; i < pairs.Count(); ++i) {
      // Even positions hold the good and odd ones its count, as in "Wood", "5".
      ExpectKnown(i % 2 == 0 ? IsGood(pairs[i]) : IsCount(pairs[i]), "StartingResources", pairs[i]);
    }
  }

  void CheckUnlocks() const {
    ExpectSubset(record_.UnlockedBuildings, MapCreator_script::AllBuildings, "UnlockedBuildings");
    ExpectSubset(record_.UnlockedShopCards, MapCreator_script::AllShopCards, "UnlockedShopCards");
    ExpectSubset(record_.UnlockedConsumables, MapCreator_script::AllConsumables, "UnlockedConsumables");
  }

  void CheckFreeCards() const {
    ExpectSubset(record_.FreeCardsInit, RewardsManager_script::CardKinds(), "FreeCardsInit");
    const List<int>& counts = record_.FreeCardsCountInit;
    // The two lists belong together by index, so their lengths must match before the counts mean
    // anything.
    Expect(counts.Count() == record_.FreeCardsInit.Count() &&
               std::ranges::all_of(counts, [](int count) { return count > 0; }),
           "FreeCardsCountInit", "must hold a count above 0 for each free card");
  }

  void CheckMessages() const {
    for (const std::string& key : record_.Messages) {
      // A message is a key into the scroll texts, so one without an entry there is refused at
      // loading.
      ExpectKnown(Resources::LoadData("texts/scrolls")["scrolls"].Find(key) != nullptr, "Messages", key);
    }
  }

  const LevelInfo_script& record_;
  const Fields& fields_;
};

}  // namespace

REGISTER_COMPONENT(LevelInfo_script);

void LevelInfo_script::Configure(Fields& fields) {
  fields.Read("LevelName", LevelName);
  fields.Read("LevelBackground", LevelBackground);
  fields.Read("SizeX", SizeX);
  fields.Read("SizeY", SizeY);
  fields.Read("TargetType", TargetType);
  fields.Read("TargetItem", TargetItem);
  fields.Read("StarTarget", StarTarget);
  fields.Read("DeckAdditions", DeckAdditions);
  fields.Read("SpecialCondition", SpecialCondition);
  fields.Read("BonusCards", BonusCards);
  fields.Read("StartingResources", StartingResources);
  fields.Read("UnlockedBuildings", UnlockedBuildings);
  fields.Read("UnlockedShopCards", UnlockedShopCards);
  fields.Read("RegencyMenuUnlocked", RegencyMenuUnlocked);
  fields.Read("UnlockedConsumables", UnlockedConsumables);
  fields.Read("FreeCardsInit", FreeCardsInit);
  fields.Read("FreeCardsCountInit", FreeCardsCountInit);
  fields.Read("Messages", Messages);
  // A misspelt field is named as such, before it is missed.
  fields.RejectUnknown();
  // Comes last because the checks look at the members filled above, not at the raw record.
  RecordCheck(*this, fields).Run();
}

// The thresholds ascend, so the number reached is also the highest rating earned. With 10, 20, 30
// and 50, a score of 9 gives 0, 30 gives 3 and 50 gives 4, the scepter.
int LevelInfo_script::Rating(int score) const {
  return static_cast<int>(
      std::ranges::count_if(StarTarget, [&](int threshold) { return score >= threshold; }));
}

// SizeY comes first, the reverse of the order in the record: SizeX 7 and SizeY 5 give "(5x7)".
std::string LevelInfo_script::SizeText() const { return fmt::format("({}x{})", SizeY, SizeX); }

}  // namespace hearthmere
