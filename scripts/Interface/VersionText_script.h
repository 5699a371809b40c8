// The version number in a corner of the main menu.
#pragma once

#include "scripts/RoutineOwner.h"

namespace hearthmere {

class VersionText_script : public RoutineOwner {
 public:
  void Start() override;

  void Hide();
  void FadeIn();
  Routine FadeInCoroutine();

 private:
  void SetAlpha(float alpha);
};

}  // namespace hearthmere
