// The one way in which a turn's production changes the stock.
#pragma once

#include <string>

namespace hearthmere::production {

/// Takes goods from the store, or brings them in, and queues the icon that shows it on the tile, in
/// the icon list of that name. Whatever the buildings, the fields, the flocks and the boats make or
/// spend in a turn goes through here; payments for cards and buildings are not production.
void Move(const std::string& good, int amount, int tile, const std::string& list);

}  // namespace hearthmere::production
