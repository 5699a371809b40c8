// The professions that the villagers' code tells apart. A villager's object is named after its own,
// which is the worker that its building's record names.
#pragma once

#include <string_view>

#include "scripts/Buildings.h"

namespace hearthmere::profession {

/// The profession of the building's villager. A building without a record or a villager does not build.
/// The outdoor workers choose their work by their record's ground and site, so they need no name here.
consteval const char* Of(std::string_view name) {
  const int index = building::IndexOf(name);
  if (index < 0 || building::kRecords[index].worker.empty()) throw "the building has no villager";
  const std::string_view worker = building::kRecords[index].worker;
  // The records' texts are literals, so the profession's ends where its text does.
  if (worker.data()[worker.size()] != '\0') throw "the villager's name is cut";
  return worker.data();
}

inline constexpr const char* kMiller = Of(building::kMill);
inline constexpr const char* kFisherman = Of(building::kFisherman);
inline constexpr const char* kWellWorker = Of(building::kWell);
inline constexpr const char* kMiner = Of(building::kMine);
inline constexpr const char* kKing = Of(building::kCastle);
/// A figure that carries the components of a villager but is never set to work.
inline constexpr char kFishermanBoat[] = "FishermanBoat";

}  // namespace hearthmere::profession
