// The Korean texts, looked up by their English ones.
#pragma once

#include <unordered_map>

#include "scripts/Prelude.h"

namespace hearthmere {

class Korean_script : public Component {
 public:
  /// Reads the tables that assets/texts/korean-index.yaml lists.
  void Start() override;

  /// The Korean for an English text. One that the table lacks is logged and comes back behind a "_".
  std::string ReturnString(const std::string& InputString) const;
  bool Knows(const std::string& english) const { return texts_.contains(english); }

 private:
  std::unordered_map<std::string_view, std::string_view> texts_;
};

}  // namespace hearthmere
