// A star or scepter marker on the level's target bar.
#include "scripts/Levels/StarTarget_script.h"

namespace hearthmere {
namespace {

constexpr float kLockedAlpha = 0.5f;

}  // namespace

REGISTER_COMPONENT(StarTarget_script);

void StarTarget_script::Start() {
  for (Object* child : Self().Children()) StarsList.push_back(child->Sprite());
  // Lock dresses what StarsList holds, so the list has to be filled first.
  Lock();
}

void StarTarget_script::Lock() { Dress("StarBW", "ScepterBW", kLockedAlpha); }

void StarTarget_script::Unlock() { Dress("Star", "Scepter", 1); }

void StarTarget_script::Dress(const char* starIcon, const char* scepterIcon, float alpha) {
  // The object's own name picks the icon, and any name but this one gets the star. Every child
  // receives the same icon and opacity, so a marker with several sprites changes as one.
  const Sprite* icon = UIIcon(Self().Name() == "08 ScepterTarget" ? scepterIcon : starIcon);
  for (const auto& star : StarsList) {
    star->sprite = icon;
    star->color = kWhite.WithAlpha(alpha);
  }
}

}  // namespace hearthmere
