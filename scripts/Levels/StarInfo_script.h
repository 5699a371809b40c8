// The row of three stars and two scepter ornaments on a level button.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

class StarInfo_script : public Component {
 public:
  static constexpr int kStarCount = 5;

  struct Star {
    /// An unlit star is a faint silhouette; an unlit ornament is not seen at all.
    void Unlock(bool YesOrNo);

    Ref<SpriteView> StarSprite;
  };

  void Start() override;
  /// Lights that many, from the first on.
  void Unlock(int NumberOfStars);

  List<Star> StarList;
};

}  // namespace hearthmere
