/*
 * Takes objects from plan to removal. Grow makes a tree from a Template and notes its components
 * with their fields; Configure reads those fields once the whole tree stands. A component with a
 * start or update step waits in unstarted_ until RunStartSteps reaches it, or in asleep_ while its
 * object is inactive, and then joins updating_ if it has an update step. Doomed objects stay in
 * the lists until RemoveDoomed, which frees them first and then sweeps out the references that
 * have turned to none.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "platform/scene/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SpriteView.h"
#include "platform/scene/TextMesh.h"

namespace platform {

// An empty key yields a place that points nowhere. Remove must be given the key used here: with
// the empty one it returns before it touches the place.
Scene::Index::Place Scene::Index::Add(const std::string& key, Object& object) {
  if (key.empty()) return {};
  std::list<Object*>& list = lists_[key];
  return list.insert(list.end(), &object);
}

void Scene::Index::Remove(const std::string& key, Place place) {
  if (key.empty()) return;
  const auto list = lists_.find(key);
  list->second.erase(place);
  if (list->second.empty()) lists_.erase(list);
}

const std::list<Object*>& Scene::Index::At(std::string_view key) const {
  static const std::list<Object*> kNone;
  const auto list = lists_.find(key);
  return list == lists_.end() ? kNone : list->second;
}

void Scene::Build(const ScenePlan& plan) {
  std::vector<Unconfigured> made;
  for (const Template& object : plan.objects) Grow(object, nullptr, made);
  Configure(made);

  std::unordered_map<const Component*, std::pair<int, int>> order;
  for (const auto& [component, fields] : made) {
    const int early = plan.startFirst.IndexOf(fields->key);
    // With two keys in startFirst, their components rank -2 and -1; those in neither list rank 0,
    // and startLast counts up from 1. The second number, the position in `made`, settles ties.
    const int rank = early >= 0 ? early - plan.startFirst.Count() : plan.startLast.IndexOf(fields->key) + 1;
    order.emplace(component, std::pair(rank, static_cast<int>(order.size())));
  }
  // A component that was added while others were configured is missing from the map; operator[]
  // then gives it (0, 0), among the unlisted ones.
  std::ranges::stable_sort(unstarted_, {},
                           [&](const Unstarted& entry) { return order[entry.component.Get()]; });
}

void Scene::Clear() {
  for (const auto& object : objects_) {
    // Only roots are marked, because Remove takes along all that is below them.
    if (!object->parent_) object->Destroy();
  }
  RemoveDoomed();
}

Object& Scene::NewObject(std::string name) {
  Object& object = *objects_.emplace_back(new Object(*this));
  object.inScene_ = std::prev(objects_.end());
  object.SetName(std::move(name));
  return object;
}

Object& Scene::Instantiate(const Template& plan) {
  std::vector<Unconfigured> made;
  Object& object = Grow(plan, nullptr, made);
  Configure(made);
  object.SetName(plan.name + "(Clone)");
  return object;
}

// Lists the components of children before those of their parent, which is also the order in which
// Configure reaches them. `made` points into the plan, so the plan must last until then.
Object& Scene::Grow(const Template& plan, Object* parent, std::vector<Unconfigured>& made) {
  Object& object = NewObject(plan.name);
  object.SetTag(plan.tag);
  object.layer = plan.layer;
  object.position_ = plan.position;
  object.rotation_ = plan.rotation;
  object.scale_ = plan.scale;
  object.activeSelf_ = plan.active;
  object.plan_ = &plan;
  object.Attach(parent);
  // The components are made before the children, which so cover them, but listed after them.
  for (const Template::Piece& piece : plan.components) object.Add(*piece.type);
  for (const Template& child : plan.children) Grow(child, &object, made);
  for (std::size_t i = 0; i < plan.components.size(); ++i) {
    made.push_back({object.components_[i].get(), &plan.components[i].fields});
  }
  return object;
}

void Scene::Rekind(const TemplatePairs& pairs) {
  if (pairs.counterpart.empty()) return;
  // Gathered beforehand, because Grow appends to objects_ and the walk would otherwise come upon
  // the objects it has just made.
  std::vector<Object*> planned;
  for (const auto& object : objects_) {
    if (object->plan_ && !object->doomed_) planned.push_back(object.get());
  }
  std::vector<Unconfigured> made;
  for (Object* object : planned) {
    const auto found = pairs.counterpart.find(object->plan_);
    // A plan without an entry stays as it is; an entry that holds null means that the other kind
    // lacks the object.
    if (found == pairs.counterpart.end()) continue;
    const Template& before = *object->plan_;
    if (!found->second) {
      object->Destroy();
      continue;
    }
    Rekind(*object, before, *found->second);
    const auto [first, last] = pairs.added.equal_range(&before);
    for (auto added = first; added != last; ++added) Grow(*added->second, object, made);
  }
  Configure(made);
}

// Applies differences, so that what happened since the object was made is kept. With x at 2 before
// and 5 after, an object that has moved to 3 ends at 6.
void Scene::Rekind(Object& object, const Template& before, const Template& after) {
  object.plan_ = &after;
  if (before.position != after.position)
    object.SetLocalPosition(object.LocalPosition() + after.position - before.position);
  if (before.rotation != after.rotation)
    object.SetLocalRotation(object.LocalRotation() + after.rotation - before.rotation);
  if (before.scale != after.scale) {
    // The scale changes by a factor: 2 before and 3 after turn a current 4 into 6. An axis that
    // was 0 before has no such factor and keeps its scale through a ratio of 1.
    const Vec2 ratio = glm::mix(Vec2(1), after.scale / before.scale, glm::notEqual(before.scale, Vec2(0)));
    object.SetLocalScale(object.LocalScale() * ratio);
  }
  if (before.active != after.active) object.SetActive(after.active);
  const std::size_t count =
      std::min({before.components.size(), after.components.size(), object.components_.size()});
  for (std::size_t i = 0; i < count; ++i) {
    // Components are matched by index alone, so from the first differing type on the pairs no
    // longer belong together.
    if (before.components[i].type != after.components[i].type) break;
    const Node& old = before.components[i].fields;
    Node changed;
    for (const Node& field : after.components[i].fields.items) {
      const Node* was = old.Find(field.key);
      // Only new or different fields are passed on. A field that `after` leaves out is not reset.
      if (!was || !was->SameAs(field)) changed.items.push_back(field);
    }
    if (changed.items.empty()) continue;
    Fields fields(changed, object);
    object.components_[i]->Configure(fields);
  }
}

void Scene::Configure(const std::vector<Unconfigured>& made) {
  for (const auto& [component, node] : made) {
    Fields fields(*node, component->Self());
    component->Configure(fields);
    fields.RejectUnknown();
  }
}

void Scene::Enlist(Component& component, const ComponentType& type) {
  if (type.hasStart || type.hasUpdate) {
    unstarted_.push_back({component, type.hasUpdate});
  } else {
    // With no step to wait for, it counts as started at once, so Send and StartedComponents
    // include it.
    component.started_ = true;
  }
}

Ref<Object> Scene::Find(std::string_view name) const {
  for (Object* object : byName_.At(name)) {
    // A doomed object keeps its place in the index until it is removed, so a younger one of the
    // same name may be the answer.
    if (!object->Doomed()) return object;
  }
  return nullptr;
}

template <class Accept>
Ref<Object> Scene::NearestCollider(Vec2 point, Accept accept) const {
  Object* nearest = nullptr;
  for (const Ref<Collider>& collider : colliders) {
    Object& object = collider->Self();
    if (!collider->enabled || !object.Active() || !accept(object)) continue;
    // Smaller depth is nearer. Only a greater depth is passed over, so of two colliders at equal
    // depth that cover the point, the later in the list wins.
    if (nearest && object.World().depth > nearest->World().depth) continue;
    if (collider->Covers(point)) nearest = &object;
  }
  return nearest;
}

Ref<Object> Scene::Pick(Vec2 screenPoint) const {
  if (!camera) return nullptr;
  // Sees is asked about depth relative to the camera: an object at 3 with the camera at -10 is
  // tested as 13.
  const double eye = camera->Self().World().depth;
  return NearestCollider(camera->ScreenToWorld(screenPoint),
                         [eye](const Object& object) { return Camera::Sees(object.World().depth - eye); });
}

Ref<Object> Scene::RayCast(Vec2 point, std::string_view layer) const {
  return NearestCollider(point, [layer](const Object& object) { return object.layer == layer; });
}

void Scene::RunStartSteps() {
  if (std::exchange(somethingWoke_, false)) {
    // Those that slept go in front, since they were made before the ones now waiting; any still
    // inactive fall asleep again below.
    unstarted_.insert(unstarted_.begin(), asleep_.begin(), asleep_.end());
    asleep_.clear();
  }
  // By index: a start step may make components, which then start in this same pass.
  for (std::size_t i = 0; i < unstarted_.size(); ++i) {
    // A copy, because a start step may grow the vector and move its elements.
    const Unstarted entry = unstarted_[i];
    Component* component = entry.component.Get();
    if (!component) continue;
    if (!component->Self().Active() || component->Self().Doomed()) {
      asleep_.push_back(entry);
      continue;
    }
    // Set before the call, so that a Send from within Start already reaches this component.
    // Joining updating_ here makes the update order follow the start order.
    component->started_ = true;
    if (entry.hasUpdate) updating_.push_back(entry.component);
    Engine::Current().Guard(*component, "Start", [&] { component->Start(); });
  }
  unstarted_.clear();
}

void Scene::RunUpdateSteps() {
  Engine& engine = Engine::Current();
  // This walk needs updating_ to stay put, so an update step must not call RunStartSteps or
  // RemoveDoomed.
  for (const Ref<Component>& reference : updating_) {
    Component& component = *reference;
    if (component.updating_ && component.Self().Active() && (doomed_.empty() || !component.Self().Doomed())) {
      engine.Guard(component, "Update", [&] { component.Update(); });
    }
  }
}

void Scene::RemoveDoomed() {
  if (doomed_.empty()) return;
  for (const Ref<Object>& object : std::exchange(doomed_, {})) {
    // When a parent and its child are both doomed, removing the parent has already freed the
    // child, whose reference then reads as none.
    if (!object) continue;
    // Only the top of a removed tree has to leave its parent's list; the lists below go with their
    // owners.
    if (object->parent_) object->parent_->children_.Remove(object.Get());
    Remove(*object);
  }
  std::erase_if(visuals, [](const Visual& visual) { return !visual.sprite && !visual.text; });
  std::erase_if(colliders, [](const Ref<Collider>& collider) { return !collider; });
  std::erase_if(updating_, [](const Ref<Component>& component) { return !component; });
  std::erase_if(asleep_, [](const Unstarted& entry) { return !entry.component; });
}

void Scene::Remove(Object& object) {
  for (Object* child : object.children_) Remove(*child);
  byName_.Remove(object.name_, object.byName_);
  byTag_.Remove(object.tag_, object.byTag_);
  // Destroys the object, so it must come last: the index entries above are found through its own
  // name, tag and places.
  objects_.erase(object.inScene_);
}

void Scene::Send(Object& object, std::string_view stepName, void (Component::*step)()) {
  if (object.Doomed()) return;
  // By index: a step may add components to its own object.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    // A component whose start step has not yet come is passed over.
    if (component.started_) Engine::Current().Guard(component, stepName, [&] { (component.*step)(); });
  }
}

std::vector<Ref<Component>> Scene::StartedComponents() const {
  std::vector<Ref<Component>> started;
  for (const auto& object : objects_) {
    if (!object->Active()) continue;
    for (const auto& component : object->components_) {
      if (component->started_) started.emplace_back(component.get());
    }
  }
  return started;
}

}  // namespace platform
