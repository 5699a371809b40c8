// The counter of faith, in view while a church stands.
#pragma once

#include "scripts/Economy/CounterPanel_script.h"

namespace hearthmere {

class FaithPointsPanel_script : public CounterPanel_script {
 public:
  FaithPointsPanel_script() : CounterPanel_script(good::kFaith) {}

  void ShowScorePlusPanel() override;

 private:
  bool IsWanted() const override;
};

}  // namespace hearthmere
