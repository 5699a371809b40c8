// A named node of the scene graph.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/List.h"
#include "platform/scene/Math.h"
#include "platform/scene/Pool.h"

namespace platform {

class Collider;
class Scene;
class SpriteView;
class TextMesh;
struct Template;

/// An object has a placement, children and components. Rotations are degrees counter-clockwise.
/// Depth (z) is added up from parent to child and never scaled; more negative is nearer.
/// What returns a plain reference throws when there is nothing to return.
class Object : public Referable, public Pooled<Object> {
 public:
  ~Object();

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);
  /// The layer against which rays are cast.
  std::string layer;

  /// An inactive object and all below it are not drawn, hit or stepped. Their routines go on.
  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  /// Whether this object and all above it are active.
  bool Active() const { return active_; }
  /// Removes the object and all below it at the frame's next removal; until then it stays usable.
  void Destroy();
  /// Whether the object waits for its removal.
  bool Doomed() const;

  // The tree.
  Ref<Object> Parent() const { return parent_; }
  /// Becomes the last child of `parent` (none: a root) and keeps its placement in the world.
  void SetParent(Ref<Object> parent);
  int ChildCount() const { return children_.Count(); }
  Object& Child(int index) const { return *children_[index]; }
  /// The child of that name, or of a path such as "Panel/Label".
  Object& Child(std::string_view path) const;
  /// The same, or none.
  Ref<Object> FindChild(std::string_view path) const;
  /// A copy of the list of children, safe to walk while they change.
  List<Object*> Children() const { return children_; }
  int SiblingIndex() const;
  /// Moves among the siblings; an index past the end means last.
  void SetSiblingIndex(int index);

  // Placement in the world. The forms that take a Vec2 keep the depth.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  void SetPosition(Vec2 position, float z) { SetPosition(Vec3(position, z)); }
  Vec2 XY() const { return World().origin; }
  void SetXY(Vec2 position);
  float Z() const { return static_cast<float>(World().depth); }
  void SetZ(float z);
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 Scale() const;
  const Affine& World() const {
    if (moved_) Recompose();
    return world_;
  }

  // Placement within the parent.
  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position);
  Vec2 LocalXY() const { return glm::dvec2(position_); }
  void SetLocalXY(Vec2 position);
  void SetLocalX(float x) { SetLocalXY({x, position_.y}); }
  void SetLocalY(float y) { SetLocalXY({position_.x, y}); }
  void SetLocalZ(float z);
  float LocalRotation() const { return rotation_; }
  void SetLocalRotation(float degrees);
  Vec2 LocalScale() const { return scale_; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  // Components.
  /// The first component that is a T, or none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(ComponentType::Of<T>()));
  }
  Component& Add(const ComponentType& type);
  SpriteView& Sprite() const;
  TextMesh& Text() const;
  Collider& Box() const;

 private:
  friend class Scene;
  explicit Object(Scene& scene) : scene_(scene) {}

  void Attach(Object* parent);
  void MarkMoved();
  void RefreshActive();
  void Recompose() const;
  [[noreturn]] void Fail(std::string_view lacking) const;

  mutable Affine world_;
  mutable bool moved_ = true;
  bool active_ = true;
  bool activeSelf_ = true;
  bool doomed_ = false;
  float rotation_ = 0;
  glm::dvec3 position_{0};
  glm::dvec2 scale_{1};
  /// What is left over when an object keeps its shape under a turned and unevenly scaled parent.
  glm::dvec2 skew_{0};

  Scene& scene_;
  /// What the object was made from, while the content lasts.
  const Template* plan_ = nullptr;
  Object* parent_ = nullptr;
  List<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string name_, tag_;
  std::list<std::unique_ptr<Object>>::iterator inScene_;
  std::list<Object*>::iterator byName_, byTag_;
};

}  // namespace platform
