// The two arrows that turn the glossary's pages.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class GlossaryArrows_script : public Global_script {
 public:
  void Start() override;

  void Show();
  void Hide();
  void ShowForwardArrow();
  void HideForwardArrow();
  void ShowBackArrow();
  void HideBackArrow();
};

}  // namespace hearthmere
