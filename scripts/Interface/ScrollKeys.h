// The keys of the info scrolls that the game asks for by name, as the scroll catalogue holds them. A card,
// a building or a good has the scroll of its own name.
#pragma once

#include <string_view>

#include "scripts/Goods.h"
#include "scripts/Interface/Menus.h"

namespace hearthmere::scroll {

// ---- Tutorials of a campaign game
inline constexpr char kRoadNetwork[] = "Road Network";
inline constexpr char kTreasuryIntroduction[] = "Treasury Introduction";
inline constexpr char kStorageCapacity[] = "Storage Capacity";
inline constexpr char kProduction[] = "Production";
inline constexpr char kProcessing[] = "Processing";
inline constexpr char kInventoryIntroduction[] = "Inventory Menu Introduction";
inline constexpr char kSupplementCards[] = "Supplement Cards";
inline constexpr char kConsumptionWarning[] = "Consumption Warning";
inline constexpr char kWoodWarning[] = "Wood Warning";
inline constexpr char kStoneWarning[] = "Stone Warning";
inline constexpr char kPlanksWarning[] = "Planks Warning";
inline constexpr auto& kFaith = good::kFaith;
/// What the castle's, the treasury's and the regency's menus explain when they first open.
inline constexpr char kCastleMenu[] = "Inventory Menu";
inline constexpr char kTreasuryMenu[] = "Treasury";
inline constexpr char kRegencyMenu[] = "Regency Menu";

// ---- Elsewhere
inline constexpr char kPointsOverview[] = "Points Overview";
inline constexpr char kGameOver[] = "Game Over";
inline constexpr char kSandboxWarning[] = "SandboxWarning";
inline constexpr char kSocialMedia[] = "Social Media";
inline constexpr char kUpdate[] = "Update1.17";
/// The glossary menu's scroll bears the menu's name.
inline constexpr auto& kGlossary = menu::kGlossary;
/// Uses up the first reward that waits to be shown.
inline constexpr char kReward[] = "Reward";
/// A page of the credits is this and its number from 0.
inline constexpr std::string_view kCredits = "Credits";
/// The keys of top-5 lists are this and the name of a good.
inline constexpr std::string_view kHighscoreList = "HighscoreList";

}  // namespace hearthmere::scroll
