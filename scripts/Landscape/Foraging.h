// What flocks and boats, the two foragers that roam the board, have in common.
#pragma once

namespace hearthmere {

/// The stages of a turn's rising icons that carry what was foraged.
namespace foraging {
inline constexpr char kDirect[] = "ForagingDirect";
inline constexpr char kAfterConsumption[] = "ForagingAfterConsumption";
inline constexpr char kConsumption[] = "ConsumptionForForaging";
}  // namespace foraging

}  // namespace hearthmere
