// Turns a scroll's key into what the scroll shows, in the player's language.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

struct ScrollEntry {
  std::string title, typeLine, body;
  const Sprite* icon = nullptr;
  /// What else the scroll switches on, by the names that assets/texts/scrolls.yaml explains.
  List<std::string> overlays;
};

/// The entry of a key; a key that the catalogue lacks throws. scroll::kReward uses up the first reward
/// that waits to be shown.
ScrollEntry ComposeScroll(const std::string& key);
/// Whether the key names a scroll: one of the catalogue, a top-5 key, scroll::kReward or a credits
/// page. Unlike ComposeScroll, it uses nothing up.
bool IsScroll(const std::string& key);
/// The body that the catalogue itself holds for a key, or "".
std::string ScrollBody(const std::string& key);
/// The files beside its record that name and describe a building.
struct BuildingTexts {
  /// The catalogue's scrolls, the glossary's page of buildings, the descriptions and the Korean words.
  const Node &scrolls, &glossary, &descriptions, &korean;
};
/// Fails with the file and the name of what is missing when a building that a lot can take lacks its
/// scroll, its glossary page, its description in the three languages or its Korean words.
void CheckBuildingTexts(const BuildingTexts& texts);
/// The same check on the game's own files.
void CheckBuildingTexts();

}  // namespace hearthmere
