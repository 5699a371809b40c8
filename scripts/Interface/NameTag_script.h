// The label that names a card or a good.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class NameTag_script : public Global_script {
 public:
  void Start() override;

  /// Offered: takes a plain or a bilingual text.
  void SetTextTo(const std::string& textString);
  /// Offered: lets the tag spring open to its full width.
  void Animate();
  Routine AnimateCoroutine();

  Ref<TextMesh> MyText;
};

}  // namespace hearthmere
