/*
 * Collects the sprites of the first five children and colours them by how many are lit, counting
 * in child order.
 */
#include "scripts/Levels/StarInfo_script.h"

namespace hearthmere {
namespace {

constexpr Color kLit{0.9f, 0.9f, 0.9f, 1};
constexpr float kSilhouetteAlpha = 0.05f;

}  // namespace

REGISTER_COMPONENT(StarInfo_script);

void StarInfo_script::Star::Unlock(bool YesOrNo) {
  // The object's name tells an ornament from a star, so renaming it in the scene changes how it
  // looks unlit.
  const std::string& name = StarSprite->Self().Name();
  const bool ornament = name == "Scepter" || name == "Crown";
  StarSprite->color = YesOrNo ? kLit : kBlack.WithAlpha(ornament ? 0 : kSilhouetteAlpha);
}

void StarInfo_script::Start() {
  for (int i = 0; i < kStarCount; ++i) StarList.push_back({Self().Child(i).Sprite()});
  Unlock(0);
}

void StarInfo_script::Unlock(int NumberOfStars) {
  // A count above the list's size lights the whole row, and zero or less lights none.
  for (int i = 0; i < StarList.Count(); ++i) StarList[i].Unlock(i < NumberOfStars);
}

}  // namespace hearthmere
