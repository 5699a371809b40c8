// A label that puts a level's special condition into words.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Condition_script : public Global_script {
 public:
  /// Offered: describes a condition in the label; one that it does not know leaves the label empty.
  void Set(const std::string& condition);
};

}  // namespace hearthmere
