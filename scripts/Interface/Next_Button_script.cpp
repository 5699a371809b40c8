// Keeps a button in the bottom right corner.
#include "scripts/Interface/Next_Button_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Next_Button_script);

void Next_Button_script::PositionMyself() { Self().SetXY(BottomRightOfScreen->XY()); }

}  // namespace hearthmere
