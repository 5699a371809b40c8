/*
 * Enters each new collider in the scene's list and tests points against its box.
 */
#include "platform/scene/Collider.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace platform {

Collider::Collider() { Engine::Current().scene.colliders.emplace_back(this); }

void Collider::Configure(Fields& fields) {
  fields.Read("size", size);
  fields.Read("offset", offset);
  fields.Read("enabled", enabled);
}

bool Collider::Covers(Vec2 worldPoint) const {
  const Affine& world = Self().World();
  // An object scaled to zero has no inverse and covers no point.
  return world.Determinant() != 0 && Extent().Contains(world.Inverse().Point(worldPoint));
}

}  // namespace platform
