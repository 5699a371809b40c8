// Keeps a button in the bottom left corner.
#include "scripts/Interface/Back_Button_script.h"

namespace hearthmere {

REGISTER_COMPONENT(Back_Button_script);

void Back_Button_script::PositionMyself() {
  Self().SetXY(BottomLeftOfScreen->XY());
  for (const char* name : {"TakeScreenshot_Button", "SandboxSelectionInfo"}) {
    const Ref<Object> sibling = Self().Parent()->FindChild(name);
    if (!sibling) continue;
    // Read after the button has moved to the corner. A sibling takes one coordinate from here and
    // keeps its other: x in landscape, y otherwise. Absent siblings are skipped.
    const Vec2 row = Self().Child(0).XY();
    sibling->SetXY(landscape ? Vec2(row.x, sibling->XY().y) : Vec2(sibling->XY().x, row.y));
  }
}

}  // namespace hearthmere
