// The professions that the villagers' code tells apart. A villager's object is named after its own;
// every building's record in Buildings.h names the profession of its villager.
#pragma once

namespace hearthmere::profession {

inline constexpr char kLumberjack[] = "Lumberjack";
inline constexpr char kStonemason[] = "Stonemason";
inline constexpr char kPotatoFarmer[] = "Potato Farmer";
inline constexpr char kWheatFarmer[] = "Wheat Farmer";
inline constexpr char kMiller[] = "Miller";
inline constexpr char kBaker[] = "Baker";
inline constexpr char kFisherman[] = "Fisherman";
inline constexpr char kWellWorker[] = "Well Worker";
inline constexpr char kMiner[] = "Miner";
inline constexpr char kKing[] = "King";
/// A figure that carries the components of a villager but is never set to work.
inline constexpr char kFishermanBoat[] = "FishermanBoat";

}  // namespace hearthmere::profession
