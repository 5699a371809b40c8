/*
 * Keeps the table that maps names in scene files to component types, and the routines that belong
 * to each component.
 */
#include "platform/scene/Component.h"

#include <algorithm>
#include <map>

#include "platform/scene/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SoundSource.h"
#include "platform/scene/SpriteView.h"
#include "platform/scene/TextMesh.h"

namespace platform {
namespace {

// A static inside the function exists from the first call on, so Register also works while other
// files initialize their globals.
std::map<std::string, ComponentType, std::less<>>& KnownTypes() {
  static std::map<std::string, ComponentType, std::less<>> types = {
      {"Sprite", ComponentType::Of<SpriteView>()},
      {"Text", ComponentType::Of<TextMesh>()},
      {"Collider", ComponentType::Of<Collider>()},
      {"Camera", ComponentType::Of<Camera>()},
      {"SoundSource", ComponentType::Of<SoundSource>()}};
  return types;
}

}  // namespace

// Stops the routines so that none goes on with a component that is gone.
Component::~Component() { StopAllRoutines(); }

void Component::StartRoutine(std::string_view name, Routine routine) {
  Engine::Current().scheduler.Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
  // The sweep also drops routines under other names that had already stopped.
  std::erase_if(routines_, [&](const auto& routine) {
    if (routine->name == name) routine->Stop();
    return routine->stopped;
  });
}

void Component::StopAllRoutines() {
  for (const auto& routine : routines_) routine->Stop();
  routines_.clear();
}

bool Component::IsRunning(std::string_view name) const {
  return std::ranges::any_of(routines_, [&](const auto& routine) { return routine->name == name; });
}

bool ComponentType::Register(std::string name, ComponentType type) {
  // A name already taken keeps its first type, and the result is false.
  return KnownTypes().emplace(std::move(name), type).second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = KnownTypes().find(name);
  // Templates keep this pointer; it stays valid because map entries do not move when more are
  // added.
  return found == KnownTypes().end() ? nullptr : &found->second;
}

}  // namespace platform
