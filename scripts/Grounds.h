// The names of the ground kinds, tile states and edge codes. Saved games hold them as they stand.
#pragma once

namespace hearthmere {

namespace ground {
// These are character arrays, so names have to be compared by their text, as through
// std::string_view; == between two arrays compares addresses.
inline constexpr char kMeadow[] = "Meadow";
inline constexpr char kForest[] = "Forest";
inline constexpr char kMountain[] = "Mountain";
// The text "Water" also belongs to good::kWater and edge::kWater, so only the namespace tells
// which of the three is meant.
inline constexpr char kWater[] = "Water";
inline constexpr char kRoadStraight[] = "Road (Straight)";
inline constexpr char kRoadBend[] = "Road (Bend)";
inline constexpr char kRoadTJunction[] = "Road (T-Junction)";
inline constexpr char kRoadJunction[] = "Road (Junction)";
inline constexpr char kBuildingLot[] = "Building Lot";
inline constexpr char kBridge[] = "Bridge";
inline constexpr char kPond[] = "Pond";
inline constexpr char kCliffs[] = "Cliffs";
// Goods.h uses this as the card that makes wool, and the well, boat, apple orchard and mine
// likewise for other goods.
inline constexpr char kShepherd[] = "Shepherd";
inline constexpr char kWell[] = "Well";
inline constexpr char kTWell[] = "TWell";
inline constexpr char kBoat[] = "Boat";
inline constexpr char kAppleOrchard[] = "Apple Orchard";
inline constexpr char kMine[] = "Mine";
inline constexpr char kGrainSilo[] = "Grain Silo";
inline constexpr char kField[] = "Field";
}  // namespace ground

namespace state {
// Four letters of text, not a null pointer or an empty string, so a test for emptiness does not
// find it.
inline constexpr char kUntouched[] = "null";
inline constexpr char kEndOfMap[] = "EOF";
inline constexpr char kLocked[] = "Locked";
inline constexpr char kFree[] = "Free";
inline constexpr char kSet[] = "Set";
}  // namespace state

namespace edge {
inline constexpr char kRoad[] = "road";
inline constexpr char kGreen[] = "green";
inline constexpr char kWater[] = "water";
inline constexpr char kRoadBonus[] = "roadBonus";
// Spelled like state::kFree, so the bare text does not tell a tile's state from an edge.
inline constexpr char kFree[] = "Free";
}  // namespace edge

}  // namespace hearthmere
