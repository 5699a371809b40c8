// The poses that a villager can take, and the animations strung from them.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

/// How a pose differs from standing at rest.
struct Pose {
  struct Tool {
    Vec2 position;
    float radians;
  };
  struct Rod {
    const char* side;
    int frame;
    /// The rod does not lean with the body.
    bool staysUpright = false;
  };

  float lift = 0;
  float liftInTiles = 0;
  float squash = 1;
  /// Degrees, counter-clockwise.
  float lean = 0;
  bool mirrored = false;
  std::optional<Tool> tool;
  const char* toolSprite = nullptr;
  const char* bodySprite = nullptr;
  std::optional<Rod> rod;
};

/// The rest pose when there is none of that name.
const Pose& PoseNamed(std::string_view name);

/// The poses of an animation, one for each step; none for an unknown name. The King has his own gait.
List<std::string> FramesOf(std::string_view name, bool royal);

}  // namespace hearthmere
