// The version number in a corner of the main menu.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class VersionText_script : public Component {
 public:
  void Start() override;

  void Hide();
  void FadeIn();
  Routine FadeInCoroutine();

 private:
  void SetAlpha(float alpha);
};

}  // namespace hearthmere
