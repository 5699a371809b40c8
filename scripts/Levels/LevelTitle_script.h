// The banner that names a level or a sandbox map.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class LevelTitle_script : public Global_script {
 public:
  void Start() override;

  /// Names the loaded campaign level by its number.
  void Set();
  /// Names the loaded sandbox map by its size.
  void SetForSandbox();
  void SetByString(const std::string& newText);
  void Show();
  void Hide();

  Ref<TextMesh> MyText;
};

}  // namespace hearthmere
