/*
 * Turns, inverts and bounds placements in the plane. Rotated goes through Affine::Rotation, so
 * both share its exact quarter turns.
 */
#include "platform/scene/Math.h"

#include <cmath>
#include <numbers>

namespace platform {

Vec2 Rotated(Vec2 v, float degrees) { return Affine::Rotation(degrees).Direction(v); }

// Sines of floating-point angles would leave tiny remainders at right angles, so whole quarters
// use the table, where the cosine stands one place after the sine. For -90 degrees, -1 & 3 gives
// 3: sine -1, cosine 0.
Affine Affine::Rotation(double degrees) {
  static constexpr double kQuarterSines[] = {0, 1, 0, -1, 0};
  const double quarters = degrees / 90;
  double sine, cosine;
  if (quarters == std::floor(quarters)) {
    const int quarter = static_cast<int>(quarters) & 3;
    sine = kQuarterSines[quarter];
    cosine = kQuarterSines[quarter + 1];
  } else {
    sine = std::sin(quarters * std::numbers::pi / 2);
    cosine = std::cos(quarters * std::numbers::pi / 2);
  }
  return {{cosine, sine}, {-sine, cosine}};
}

Affine Affine::Inverse() const {
  Affine inverse;
  if (const double determinant = Determinant(); determinant != 0) {
    inverse.xAxis = glm::dvec2(yAxis.y, -xAxis.y) / determinant;
    inverse.yAxis = glm::dvec2(-yAxis.x, xAxis.x) / determinant;
  }
  // Direction uses the inverted axes, so they must be set before this.
  inverse.origin = -inverse.Direction(origin);
  inverse.depth = -depth;
  return inverse;
}

// Absolute values keep min below max even for mirrored axes. A 4 by 2 rectangle turned by 90
// degrees has half sizes (2, 1) and a reach of (1, 2).
Rect Affine::Around(const Rect& local) const {
  const glm::dvec2 centre = Point(local.Centre());
  const glm::dvec2 half = local.Size() * 0.5f;
  const glm::dvec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
  return {centre - reach, centre + reach};
}

}  // namespace platform
