/*
 * Finds the handler of a press, first by its exact name and then by the first family whose prefix
 * and filter fit. Run and Handles share this search, so they agree on which presses have an owner.
 * Each index also enters itself in one list for as long as it lives, which lets Anyone ask them
 * all.
 */
#include "scripts/Interface/PressIndex.h"

#include <algorithm>
#include <stdexcept>

namespace hearthmere {
namespace {

/// Every index that exists now, whether a component's or one at namespace level; only Anyone reads it.
std::vector<const PressIndex*>& LivePressIndexes() {
  // Built on first use, so an index at namespace level can register whatever the order of
  // initialization, and the list outlives it at exit.
  static std::vector<const PressIndex*> indexes;
  return indexes;
}

}  // namespace

PressIndex::PressIndex(std::vector<std::pair<std::string, Handler>> presses, std::vector<Family> families)
    : families_(std::move(families)) {
  for (auto& [press, handler] : presses) {
    // A second handler for a name throws instead of being dropped silently by emplace.
    if (!presses_.emplace(press, std::move(handler)).second)
      throw std::logic_error("the press \"" + press + "\" is handled twice");
  }
  // Comes last: when the loop above throws, no destructor runs, and an earlier entry would be left
  // dangling.
  LivePressIndexes().push_back(this);
}

PressIndex::~PressIndex() { std::erase(LivePressIndexes(), this); }

bool PressIndex::Run(const std::string& press) const {
  if (const auto found = presses_.find(press); found != presses_.end()) {
    found->second();
    return true;
  }
  const Family* family = FamilyOf(press);
  if (family) family->run(press.substr(family->prefix.size()));
  return family != nullptr;
}

bool PressIndex::Handles(std::string_view press) const { return presses_.contains(press) || FamilyOf(press); }

bool PressIndex::Anyone(std::string_view press) {
  return std::ranges::any_of(LivePressIndexes(),
                             [press](const PressIndex* index) { return index->Handles(press); });
}

const PressIndex::Family* PressIndex::FamilyOf(std::string_view press) const {
  for (const Family& family : families_) {
    // The prefix alone does not count: "Build" has no rest to hand over, while a longer press such
    // as "BuildMill" gives "Mill".
    if (press.size() <= family.prefix.size() || !press.starts_with(family.prefix)) continue;
    if (!family.accepts || family.accepts(press.substr(family.prefix.size()))) return &family;
  }
  return nullptr;
}

}  // namespace hearthmere
