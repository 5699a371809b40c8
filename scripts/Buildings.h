// The names of the buildings.
#pragma once

namespace hearthmere::building {

inline constexpr char kWoodcutter[] = "Woodcutter";
inline constexpr char kStonemason[] = "Stonemason";
inline constexpr char kSawmill[] = "Sawmill";
inline constexpr char kPotatoFarm[] = "Potato Farm";
inline constexpr char kWheatFarm[] = "Wheat Farm";
inline constexpr char kChickenFarm[] = "Chicken Farm";
inline constexpr char kWeaver[] = "Weaver";
inline constexpr char kMill[] = "Mill";
inline constexpr char kBakery[] = "Bakery";
inline constexpr char kConfectionery[] = "Confectionery";
inline constexpr char kJamKitchen[] = "Jam Kitchen";
inline constexpr char kFisherman[] = "Fisherman";
inline constexpr char kGatherer[] = "Gatherer";
inline constexpr char kProspector[] = "Prospector";
inline constexpr char kJeweller[] = "Jeweller";
inline constexpr char kStorehouse[] = "Storehouse";
inline constexpr char kChurch[] = "Church";
inline constexpr char kCastle[] = "Castle";
inline constexpr char kWell[] = "Well";
inline constexpr char kWheatSilo[] = "Wheat Silo";
inline constexpr char kMine[] = "Mine";

}  // namespace hearthmere::building
