// The colours that stand for goods.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class ColorHolder_script : public Component {
 public:
  /// The colour of a good, or of the good that a building's record names; white for any other name.
  Color GetColor(const std::string& item) const;
};

}  // namespace hearthmere
