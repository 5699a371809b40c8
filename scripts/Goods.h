// The names of the goods.
#pragma once

namespace hearthmere::good {

inline constexpr char kWood[] = "Wood";
inline constexpr char kPlanks[] = "Planks";
inline constexpr char kStone[] = "Stone";
inline constexpr char kWater[] = "Water";
inline constexpr char kWheat[] = "Wheat";
inline constexpr char kFlour[] = "Flour";
inline constexpr char kBread[] = "Bread";
inline constexpr char kPotato[] = "Potato";
inline constexpr char kEgg[] = "Egg";
inline constexpr char kApple[] = "Apple";
inline constexpr char kApplePie[] = "Apple Pie";
inline constexpr char kWildberrys[] = "Wildberrys";
inline constexpr char kJam[] = "Jam";
inline constexpr char kWool[] = "Wool";
inline constexpr char kCloth[] = "Cloth";
inline constexpr char kFish[] = "Fish";
inline constexpr char kLobster[] = "Lobster";
inline constexpr char kGold[] = "Gold";
inline constexpr char kDiamond[] = "Diamond";
inline constexpr char kJewellery[] = "Jewellery";
inline constexpr char kFaith[] = "Faith";
inline constexpr char kCoin[] = "Coin";

}  // namespace hearthmere::good
