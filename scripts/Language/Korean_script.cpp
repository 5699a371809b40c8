/*
 * Gathers the rows of the listed tables into one map at start, from which lookups are then
 * answered.
 */
#include "scripts/Language/Korean_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Korean_script);

void Korean_script::Start() {
  for (const Node& table : Resources::LoadData("texts/korean-index").items) {
    // The map holds views, so the loaded data must outlive it; for a repeated key the first row
    // stays.
    for (const Node& row : Resources::LoadData(table.scalar).items) texts_.emplace(row.key, row.scalar);
  }
}

std::string Korean_script::ReturnString(const std::string& InputString) const {
  if (const auto row = texts_.find(InputString); row != texts_.end()) return std::string(row->second);
  Log("koreanscript -> {}", InputString);
  return "_" + InputString;
}

}  // namespace hearthmere
