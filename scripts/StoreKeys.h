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

}  // namespace hearthmere::key
