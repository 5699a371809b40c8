// The keys of the store that more than one part of the game reads or writes. The saved game's own keys
// begin with the slot of its mode.
#pragma once

#include <string>
#include <string_view>

namespace hearthmere::key {

// ---- Settings
inline constexpr char kSkipIntro[] = "skipIntroBoolInt";
inline constexpr char kLandscape[] = "ScreenOrientationLandscape";
inline constexpr char kBigPicture[] = "BigPictureModeBoolInt";
inline constexpr char kSound[] = "SoundBoolInt";
inline constexpr char kRandomizeCastle[] = "RandomizeCastleBoolInt";
inline constexpr char kFrameRate[] = "fpsCounterOnInt";

// ---- Progress
inline constexpr char kCampaignStage[] = "CurrentCampaignStage";

// ---- Saved games
/// The slots of the two modes.
inline constexpr char kCampaignSlot[] = "Quicksave";
inline constexpr char kSandboxSlot[] = "Sandbox";
/// Whether the slot holds a game to continue.
inline std::string GameExists(std::string_view slot) {
  std::string key(slot);
  return key.append("gameExists");
}

/// The keys that a slot holds once: the slot, then the name.
inline std::string InSlot(std::string_view slot, std::string_view name) {
  std::string key(slot);
  return key.append(name);
}
inline constexpr char kLevelIndex[] = "LevelIndex";
inline constexpr char kBoardSizeX[] = "BoardSizeX";
inline constexpr char kBoardSizeY[] = "BoardSizeY";
inline constexpr char kTurnsCounter[] = "TurnsCounter";
/// How many finished turns the history of the goods holds.
inline constexpr char kMinutesListCount[] = "MinutesListCount";
/// How many kinds of card the treasury still gives for free.
inline constexpr char kFreeCardKinds[] = "TreasuryFreeCardsRemainingListCount";
inline constexpr char kPairingCount[] = "RegencyPairingListCount";

/// The keys of a tile: the name, the tile's number, then the slot.
inline std::string OfTile(std::string_view name, int tile, std::string_view slot) {
  std::string key(name);
  return key.append(std::to_string(tile)).append(slot);
}
inline constexpr char kTileContent[] = "Tile.Content";
inline constexpr char kTileGround[] = "Tile.GroundString";
inline constexpr char kTileBuilding[] = "Tile.BuildingString";
inline constexpr char kTileRotation[] = "Tile.RotationInt";
inline constexpr char kTileBonus[] = "BonusString";
inline constexpr char kTileBoatBridge[] = "BoatBridge";
inline constexpr char kTileResting[] = "Tile.resting";

/// The keys of what grows on a tile: the slot, the tile's number, then the name.
inline std::string OfField(std::string_view slot, int tile, std::string_view name) {
  std::string key(slot);
  return key.append(std::to_string(tile)).append(name);
}
inline constexpr char kGrowthType[] = "GrowthType";
inline constexpr char kPhaseString[] = "PhaseString";
inline constexpr char kMyFarmInt[] = "MyFarmInt";

/// The keys of a good.
inline std::string GoodCount(std::string_view good, std::string_view slot) {
  std::string key(good);
  return key.append("CountNow").append(slot);
}
inline std::string GoodGainThisTurn(std::string_view good, std::string_view slot) {
  std::string key(good);
  return key.append("GainThisMinute").append(slot);
}
inline std::string GoodCapacity(std::string_view good, std::string_view slot) {
  std::string key("StorageCapacity");
  return key.append(good).append(slot);
}
/// A good's gain in a finished turn, and its count at the turn's end.
inline std::string TurnGain(int turn, std::string_view good, std::string_view slot) {
  std::string key("Minute");
  return key.append(std::to_string(turn)).append(good).append("GainThatMinute").append(slot);
}
inline std::string TurnTotal(int turn, std::string_view good, std::string_view slot) {
  std::string key("Minute");
  return key.append(std::to_string(turn)).append(good).append("TotalThatMinute").append(slot);
}

/// The keys of a place in the hand: "Card", the place, the slot, then the name; and of the deck that the
/// hand is drawn from.
inline std::string InHand(int place, std::string_view slot, std::string_view name) {
  std::string key("Card");
  return key.append(std::to_string(place)).append(slot).append(name);
}
/// The card that the place holds.
inline constexpr char kHandCard[] = "Content";
inline std::string Deck(std::string_view slot) {
  std::string key("DeckString");
  return key.append(slot);
}

/// The n-th entry of a list that the slot holds: the slot, the list's name, then the number.
inline std::string Entry(std::string_view slot, std::string_view list, int n) {
  std::string key(slot);
  return key.append(list).append(std::to_string(n));
}
/// The treasury's free cards and how many of each remain; the price multiplier of each card in the shop.
inline constexpr char kFreeCardsEntry[] = "FreeCardsEntry";
inline constexpr char kFreeCardsRemainingEntry[] = "FreeCardsRemainingEntry";
inline constexpr char kShopCardMultiplier[] = "ShopCardMultiplier";
/// The regency's pairings of a good with the building that is given it.
inline constexpr char kPairingGoodEntry[] = "PairingGoodEntry";
inline constexpr char kPairingBuildingEntry[] = "PairingBuildingEntry";

// ---- Records
/// A place of a level's five best scores: the level's name, "Highscore", then the place.
inline std::string LevelRecord(std::string_view level, int place) {
  std::string key(level);
  return key.append("Highscore").append(std::to_string(place));
}
/// The sandbox's best of a good or of the score on maps of a size: the value's name, "Highscore", then the
/// size.
inline std::string MapRecord(std::string_view value, std::string_view size) {
  std::string key(value);
  return key.append("Highscore").append(size);
}

// ---- Outside the slots
/// The sandbox map that was chosen last.
inline constexpr char kSandboxMap[] = "CurrentSandboxLevel";
/// The map that the main menu shows behind it.
inline constexpr char kMenuMap[] = "MainMenuMapString";

}  // namespace hearthmere::key
