// What flocks and boats, the two foragers that roam the board, have in common.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

/// The stages of a turn's rising icons that carry what was foraged.
namespace foraging {
inline constexpr char kDirect[] = "ForagingDirect";
inline constexpr char kAfterConsumption[] = "ForagingAfterConsumption";
inline constexpr char kConsumption[] = "ConsumptionForForaging";
}  // namespace foraging

/// Adds the storage that a new forager brings for its good.
void MakeRoomFor(const std::string& good);

/// How much more of the good the store takes.
int RoomFor(const std::string& good);

}  // namespace hearthmere
