/*
 * Keeps an object's place in the tree, its placement and its components. Position, rotation, scale
 * and skew are stored relative to the parent, and the world placement is a cache: changes call
 * MarkMoved, which marks the whole subtree, and Recompose rebuilds one object's cache and clears
 * its mark. Names, tags, destroyed objects and new components are also entered with the scene, so
 * they must change through these methods.
 */
#include "platform/scene/Object.h"

#include <fmt/core.h>

#include "platform/scene/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SpriteView.h"
#include "platform/scene/TextMesh.h"

namespace platform {

Object::~Object() = default;

void Object::SetName(std::string name) {
  if (name == name_) return;
  // Remove needs the old name along with the handle that Add returned for it, so name_ may change
  // only in between.
  scene_.byName_.Remove(name_, byName_);
  name_ = std::move(name);
  byName_ = scene_.byName_.Add(name_, *this);
}

void Object::SetTag(std::string tag) {
  if (tag == tag_) return;
  scene_.byTag_.Remove(tag_, byTag_);
  tag_ = std::move(tag);
  byTag_ = scene_.byTag_.Add(tag_, *this);
}

void Object::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

// An object is active when its own switch and those of all its ancestors are on. Children read
// parent_->active_, so it is set before the recursion; where it does not change, the subtree
// cannot change either.
void Object::RefreshActive() {
  const bool active = activeSelf_ && (!parent_ || parent_->active_);
  if (active == active_) return;
  active_ = active;
  if (active) scene_.somethingWoke_ = true;
  for (Object* child : children_) child->RefreshActive();
}

// Only notes the object, once however often it is called. Engine::Frame has the scene remove the
// noted objects after the steps have run.
void Object::Destroy() {
  if (!std::exchange(doomed_, true)) scene_.doomed_.emplace_back(this);
}

// Destroy marks only the object itself, so descendants learn of it by looking upward.
bool Object::Doomed() const { return doomed_ || (parent_ && parent_->Doomed()); }

// Null makes the object a root; otherwise it becomes the last sibling. The new parent must be set
// before both refreshes, which depend on it.
void Object::Attach(Object* parent) {
  if (parent_) parent_->children_.Remove(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  MarkMoved();
  RefreshActive();
}

// Keeps the object where it is in the world by recomputing its local values. The check for a
// cycle, which also catches the object itself as parent, throws before anything has changed.
void Object::SetParent(Ref<Object> parent) {
  if (parent.Get() == parent_) return;
  for (const Object* above = parent.Get(); above; above = above->parent_) {
    if (above == this) Fail("place below itself");
  }
  const Affine local = parent ? parent->World().Inverse() * World() : World();
  // Rotation() still sums over the old parent here, so Attach has to come last.
  rotation_ = Rotation() - (parent ? parent->Rotation() : 0);
  // Turning the rotation back leaves scale on the diagonal and skew beside it. Under a parent
  // turned by 90 degrees, an unturned object of scale (2, 1) gets rotation -90 and keeps scale (2,
  // 1) without skew.
  const Affine shape = Affine::Rotation(-rotation_) * local;
  position_ = {local.origin, local.depth};
  scale_ = {shape.xAxis.x, shape.yAxis.y};
  skew_ = {shape.yAxis.x, shape.xAxis.y};
  Attach(parent.Get());
}

// The whole path is tried as a name first, so a child called "a/b" wins over a "b" below "a". Only
// the first child named "a" is followed.
Ref<Object> Object::FindChild(std::string_view path) const {
  for (Object* child : children_) {
    if (child->name_ == path) return child;
  }
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return nullptr;
  const Ref<Object> first = FindChild(path.substr(0, slash));
  return first ? first->FindChild(path.substr(slash + 1)) : nullptr;
}

Object& Object::Child(std::string_view path) const {
  const Ref<Object> child = FindChild(path);
  if (!child) Fail(fmt::format("child \"{}\"", path));
  return *child;
}

int Object::SiblingIndex() const { return parent_ ? parent_->children_.IndexOf(this) : 0; }

void Object::SetSiblingIndex(int index) {
  if (!parent_) return;
  List<Object*>& siblings = parent_->children_;
  siblings.Remove(this);
  // The object is already out of the list, so Count() is the last place: with three siblings,
  // index 5 is clamped to 2.
  siblings.InsertAt(std::clamp(index, 0, siblings.Count()), this);
}

Vec3 Object::Position() const { return {XY(), Z()}; }

void Object::SetPosition(Vec3 position) {
  SetXY(position);
  SetZ(position.z);
}

// An unchanged position returns early and keeps the cached placements of the subtree.
void Object::SetXY(Vec2 position) {
  const glm::dvec2 local = parent_ ? parent_->World().Inverse().Point(position) : glm::dvec2(position);
  if (local == glm::dvec2(position_)) return;
  position_ = {local, position_.z};
  MarkMoved();
}

// Depths simply add up along the tree, untouched by rotation or scale, so a subtraction replaces
// the inverse.
void Object::SetZ(float z) {
  const double local = z - (parent_ ? parent_->World().depth : 0);
  if (std::exchange(position_.z, local) != local) MarkMoved();
}

// The sum is not wrapped: 300 degrees below a parent at 100 gives 400.
float Object::Rotation() const { return rotation_ + (parent_ ? parent_->Rotation() : 0); }

void Object::SetRotation(float degrees) { SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0)); }

// Undoes the summed rotation and reads the diagonal; any skew is left out.
Vec2 Object::Scale() const {
  const Affine shape = Affine::Rotation(-Rotation()) * World();
  return {shape.xAxis.x, shape.yAxis.y};
}

void Object::SetLocalPosition(Vec3 position) {
  if (std::exchange(position_, position) != glm::dvec3(position)) MarkMoved();
}

void Object::SetLocalXY(Vec2 position) {
  position_ = {position, position_.z};
  MarkMoved();
}

void Object::SetLocalZ(float z) {
  if (std::exchange(position_.z, z) != z) MarkMoved();
}

void Object::SetLocalRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) MarkMoved();
}

void Object::SetLocalScale(Vec2 scale) {
  scale_ = scale;
  // Drops the skew that SetParent may have stored, so the shape is exactly the given scale.
  skew_ = {0, 0};
  MarkMoved();
}

void Object::MarkMoved() {
  // Below an object that is marked, all are marked already.
  if (std::exchange(moved_, true)) return;
  for (Object* child : children_) child->MarkMoved();
}

void Object::Recompose() const {
  world_ = {{scale_.x, skew_.y}, {skew_.x, scale_.y}};
  if (rotation_ != 0) world_ = Affine::Rotation(rotation_) * world_;
  // Set after the object's own turn, so that it spins in place, but before the parent's placement,
  // which must move it.
  world_.origin = position_;
  world_.depth = position_.z;
  if (parent_) world_ = parent_->World() * world_;
  moved_ = false;
}

Component& Object::Add(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.make());
  // Linked before the scene hears of the component, so Self() works from Enlist on.
  component.object_ = this;
  scene_.Enlist(component, type);
  return component;
}

SpriteView& Object::Sprite() const {
  const Ref<SpriteView> sprite = Get<SpriteView>();
  if (!sprite) Fail("sprite");
  return *sprite;
}

TextMesh& Object::Text() const {
  const Ref<TextMesh> text = Get<TextMesh>();
  if (!text) Fail("text");
  return *text;
}

Collider& Object::Box() const {
  const Ref<Collider> collider = Get<Collider>();
  if (!collider) Fail("collider");
  return *collider;
}

// The argument completes the sentence: "sprite" gives "has no sprite". This is not a ContentError,
// so when a guarded step throws it, Engine::Report logs it even while a scene starts.
void Object::Fail(std::string_view lacking) const {
  throw std::runtime_error(fmt::format("\"{}\" has no {}", name_, lacking));
}

}  // namespace platform
