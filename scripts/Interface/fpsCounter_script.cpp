// Writes the frame rate into its text.
#include "scripts/Interface/fpsCounter_script.h"

namespace hearthmere {

REGISTER_COMPONENT(fpsCounter_script);

void fpsCounter_script::Update() {
  if (Time::Delta() <= 0) return;
  // The nudge keeps a thirtieth of a second, which a float holds a hair too long, from reading 29.
  const int rate = static_cast<int>(1 / Time::Delta() + 0.001f);
  if (std::exchange(shown_, rate) != rate) Self().Text().text = fmt::format("{}fps", rate);
}

}  // namespace hearthmere
