// The fixed rules of one level or sandbox map, as its file under assets/levels gives them.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

/// What a level's score counts.
namespace target {
inline constexpr char kInventoryCount[] = "Inventory Count";
inline constexpr char kGain[] = "Gain";
inline constexpr char kScore[] = "Score";
}  // namespace target

/// The rating above three stars.
inline constexpr int kScepterRating = 4;
/// The level intro shows this many of the deck additions as cards.
inline constexpr int kShownAdditions = 4;

class LevelInfo_script : public Component {
 public:
  /// Reads the record and rejects one that could not be played.
  void Configure(Fields& fields) override;

  /// How many of the thresholds the score reaches: one to three stars, or the scepter.
  int Rating(int score) const;
  /// The board as players see it named, rows first: "(5x7)".
  std::string SizeText() const;

  /// The stem of the keys under which the level's scores are stored.
  std::string LevelName;
  /// "Meadow", "Forest", "Mountain" or "Water".
  std::string LevelBackground;
  /// The playable columns and rows, without the outer ring.
  int SizeX = 0, SizeY = 0;
  std::string TargetType;
  /// The good that counts; "Coin" on a level that is played for points.
  std::string TargetItem;
  /// The scores for one, two and three stars and for the scepter.
  List<int> StarTarget{0, 0, 0};
  /// Cards on top of the default deck; "Remove" and a kind keeps that kind out of every draw.
  List<std::string> DeckAdditions;
  /// "", "NoWater" or "NoMeadow".
  std::string SpecialCondition;
  /// The tiles that lie on the board from the start.
  List<std::string> BonusCards;
  /// Flat pairs of a good and its count.
  List<std::string> StartingResources;
  /// In the order in which they are offered.
  List<std::string> UnlockedBuildings;
  List<std::string> UnlockedShopCards;
  bool RegencyMenuUnlocked = false;
  List<std::string> UnlockedConsumables;
  /// The kinds of the level's free cards, and how many of each.
  List<std::string> FreeCardsInit;
  List<int> FreeCardsCountInit;
  /// The running game's copies of these, which the treasury uses up.
  List<std::string> FreeCards;
  List<int> FreeCardsRemaining;
  /// The info scrolls that greet the player.
  List<std::string> Messages;
};

}  // namespace hearthmere
