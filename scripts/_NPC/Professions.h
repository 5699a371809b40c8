// The villagers' professions. A villager's object is named after its own.
#pragma once

namespace hearthmere::profession {

inline constexpr char kLumberjack[] = "Lumberjack";
inline constexpr char kStonemason[] = "Stonemason";
inline constexpr char kSawmillWorker[] = "Sawmill Worker";
inline constexpr char kPotatoFarmer[] = "Potato Farmer";
inline constexpr char kWheatFarmer[] = "Wheat Farmer";
inline constexpr char kChickenFarmer[] = "Chicken Farmer";
inline constexpr char kWeaver[] = "Weaver";
inline constexpr char kMiller[] = "Miller";
inline constexpr char kBaker[] = "Baker";
inline constexpr char kConfectioner[] = "Confectioner";
inline constexpr char kJamCook[] = "Jam Cook";
inline constexpr char kFisherman[] = "Fisherman";
inline constexpr char kGatherer[] = "Gatherer";
inline constexpr char kProspector[] = "Prospector";
inline constexpr char kJeweller[] = "Jeweller";
inline constexpr char kPriest[] = "Priest";
inline constexpr char kWellWorker[] = "Well Worker";
inline constexpr char kMiner[] = "Miner";
inline constexpr char kKing[] = "King";
/// A figure that carries the components of a villager but is never set to work.
inline constexpr char kFishermanBoat[] = "FishermanBoat";

}  // namespace hearthmere::profession
