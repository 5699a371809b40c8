// The way to the language that bilingual texts do not carry.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class Korean_script;

class Language_script : public Component {
 public:
  void Start() override;

  /// The Korean for an English text; in a scene without the table, the English text.
  std::string getString(const std::string& english) const;

  Ref<Korean_script> KoreanScript;
};

}  // namespace hearthmere
