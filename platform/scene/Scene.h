// Owns the objects and keeps the lists by which they are found, stepped, hit and drawn.
#pragma once

#include <list>
#include <map>
#include <memory>

#include "platform/scene/Assets.h"
#include "platform/scene/Camera.h"

namespace platform {

class Scene {
 public:
  /// Something to draw: one of the two is set.
  struct Visual {
    Ref<SpriteView> sprite;
    Ref<TextMesh> text;
  };

  ~Scene() { Clear(); }

  /// Makes the plan's objects and puts their start steps in the plan's order.
  void Build(const ScenePlan& plan);
  void Clear();
  Object& NewObject(std::string name);
  Object& Instantiate(const Template& plan);
  /// Gives every object made from a plan what the plan for another kind of screen says differently:
  /// the change of its placement on top of where it is now, and the fields that differ. Objects that
  /// only the other screen has come, and those that it lacks go.
  void Rekind(const TemplatePairs& pairs);

  Ref<Object> Find(std::string_view name) const;
  List<Object*> FindAllWithName(std::string_view name) const { return byName_.All(name); }
  List<Object*> FindAllWithTag(std::string_view tag) const { return byTag_.All(tag); }
  /// The object that takes the pointer at a screen point, or none.
  Ref<Object> Pick(Vec2 screenPoint) const;
  Ref<Object> RayCast(Vec2 point, std::string_view layer) const;
  int ObjectCount() const { return static_cast<int>(objects_.size()); }

  void RunStartSteps();
  void RunUpdateSteps();
  void RemoveDoomed();
  /// Calls a step of every started component of the object.
  void Send(Object& object, std::string_view stepName, void (Component::*step)());
  /// Every started component of an active object, oldest first.
  std::vector<Ref<Component>> StartedComponents() const;

  /// Oldest first, which decides at equal depth.
  std::vector<Visual> visuals;
  std::vector<Ref<Collider>> colliders;
  Ref<Camera> camera;

 private:
  friend class Object;

  /// Objects by a text, oldest first. The empty text is not kept.
  class Index {
   public:
    using Place = std::list<Object*>::iterator;
    Place Add(const std::string& key, Object& object);
    void Remove(const std::string& key, Place place);
    const std::list<Object*>& At(std::string_view key) const;
    List<Object*> All(std::string_view key) const { return {At(key).begin(), At(key).end()}; }

   private:
    std::map<std::string, std::list<Object*>, std::less<>> lists_;
  };

  struct Unstarted {
    Ref<Component> component;
    bool hasUpdate;
  };
  struct Unconfigured {
    Component* component;
    const Node* fields;
  };

  Object& Grow(const Template& plan, Object* parent, std::vector<Unconfigured>& made);
  static void Configure(const std::vector<Unconfigured>& made);
  static void Rekind(Object& object, const Template& before, const Template& after);
  void Enlist(Component& component, const ComponentType& type);
  void Remove(Object& object);
  template <class Accept>
  Ref<Object> NearestCollider(Vec2 point, Accept accept) const;

  std::list<std::unique_ptr<Object>> objects_;
  Index byName_, byTag_;
  std::vector<Unstarted> unstarted_;
  /// Those whose start step waits for their object to become active.
  std::vector<Unstarted> asleep_;
  bool somethingWoke_ = false;
  std::vector<Ref<Component>> updating_;
  std::vector<Ref<Object>> doomed_;
};

}  // namespace platform
