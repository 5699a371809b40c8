// Vectors, colours and the small steps that every animation is made of.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = 3.14159265358979f;

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// An upright rectangle.
struct Rect {
  Vec2 min{0}, max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

/// Takes a straight step of at most `step` toward `target`, landing exactly on it when nearer.
template <class T>
T MoveToward(T from, T target, float step) {
  const float distance = glm::distance(from, target);
  return distance <= step || distance == 0 ? target : from + (target - from) / distance * step;
}

/// Whether a moving position or scale counts as being on its target.
template <class T>
bool Arrived(T at, T target) {
  return glm::dot(at - target, at - target) < 9.99999944e-11f;
}

/// The vector at length 1, or zero when it has no length to speak of.
inline Vec2 Normalized(Vec2 v) {
  const float length = glm::length(v);
  return length > 0.00001f ? v / length : Vec2(0);
}

/// The vector turned counter-clockwise; quarter turns are exact.
Vec2 Rotated(Vec2 v, float degrees);

/// A placement in the plane with a depth. Doubles, so that a position survives any parent unchanged.
struct Affine {
  glm::dvec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};
  double depth = 0;

  static Affine Rotation(double degrees);
  glm::dvec2 Direction(glm::dvec2 v) const { return xAxis * v.x + yAxis * v.y; }
  glm::dvec2 Point(glm::dvec2 p) const { return origin + Direction(p); }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Point(inner.origin), depth + inner.depth};
  }
  double Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// A flattened placement has no inverse; it then only undoes the move.
  Affine Inverse() const;
  /// The upright rectangle around a placed one.
  Rect Around(const Rect& local) const;
};

}  // namespace platform
