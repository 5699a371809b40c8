// Turns a scroll's key into what the scroll shows, in the player's language.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

/// The keys of top-5 lists are this and the name of a good.
inline constexpr std::string_view kHighscoreListKey = "HighscoreList";

struct ScrollEntry {
  std::string title, typeLine, body;
  const Sprite* icon = nullptr;
  /// What else the scroll switches on, by the names that assets/texts/scrolls.yaml explains.
  List<std::string> overlays;
};

/// The entry of a key; an empty one for a key that has none. The key "Reward" uses up the first reward
/// that waits to be shown.
ScrollEntry ComposeScroll(const std::string& key);
/// The body that the catalogue itself holds for a key, or "".
std::string ScrollBody(const std::string& key);

}  // namespace hearthmere
