// The label that names a card or a good.
#include "scripts/Interface/NameTag_script.h"

#include "scripts/Game_script.h"
#include "scripts/Routines.h"

namespace hearthmere {
namespace {

constexpr int kTagLabel = 1;
constexpr float kDip = 0.7f;
/// In widths per second.
constexpr float kGrowSpeed = 2;

}  // namespace

REGISTER_COMPONENT(NameTag_script);

void NameTag_script::Start() { MyText = Self().Child(kTagLabel).Text(); }

void NameTag_script::SetTextTo(const std::string& textString) {
  // Only a text with an underscore goes through the language cut; a plain text is shown as it is.
  MyText->text =
      textString.find('_') == std::string::npos ? textString : Game_script::LanguageCutout(textString);
}

void NameTag_script::Animate() { StartRoutine(routine::kAnimateCoroutine, AnimateCoroutine()); }

Routine NameTag_script::AnimateCoroutine() {
  const auto setWidth = [this](float width) { Self().SetLocalScale({width, Self().LocalScale().y}); };
  // A full tag dips to 0.7 and needs 0.3 / 2 = 0.15 seconds to spring back. The dip scales the
  // present width, so a second call during the growth starts from a narrower tag.
  setWidth(Self().LocalScale().x * kDip);
  while (Self().LocalScale().x < 1) {
    setWidth(std::min(Self().LocalScale().x + kGrowSpeed * Time::Delta(), 1.0f));
    co_await EndOfFrame();
  }
  // A tag wider than 1 / 0.7 is still at least 1 after the dip and skips the loop, so this line
  // brings it to full width.
  setWidth(1);
}

}  // namespace hearthmere
