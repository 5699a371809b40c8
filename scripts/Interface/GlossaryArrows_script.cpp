/*
 * Shows and hides the glossary's arrows by moving them in depth. The object carries both arrows at
 * once, while each arrow also has a depth of its own, so showing the pair leaves an arrow hidden
 * if it was hidden singly.
 */
#include "scripts/Interface/GlossaryArrows_script.h"

namespace hearthmere {
namespace {

constexpr int kForwardArrow = 0;
constexpr int kBackArrow = 1;

}  // namespace

REGISTER_COMPONENT(GlossaryArrows_script);

void GlossaryArrows_script::Start() { Hide(); }

void GlossaryArrows_script::Show() {
  Log("show glossary arrows");
  Self().SetLocalPosition(Vec3(0));
}

void GlossaryArrows_script::Hide() { Self().SetLocalPosition({0, 0, depth::kHiddenMenu}); }

void GlossaryArrows_script::ShowForwardArrow() { Self().Child(kForwardArrow).SetLocalZ(0); }

void GlossaryArrows_script::HideForwardArrow() { Self().Child(kForwardArrow).SetLocalZ(depth::kHiddenMenu); }

void GlossaryArrows_script::ShowBackArrow() { Self().Child(kBackArrow).SetLocalZ(0); }

void GlossaryArrows_script::HideBackArrow() { Self().Child(kBackArrow).SetLocalZ(depth::kHiddenMenu); }

}  // namespace hearthmere
