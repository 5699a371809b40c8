/*
 * Supplies the faith counter's two choices: Show works only while churchActive is set, and the
 * popup appears at local depth 0.
 */
#include "scripts/Economy/FaithPointsPanel_script.h"

#include "scripts/Game_script.h"

namespace hearthmere {

REGISTER_COMPONENT(FaithPointsPanel_script);

bool FaithPointsPanel_script::IsWanted() const { return GameScript->churchActive; }

void FaithPointsPanel_script::ShowScorePlusPanel() { ScorePanelPlus->SetLocalZ(0); }

}  // namespace hearthmere
