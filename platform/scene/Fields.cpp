/*
 * Tracks which of a component's fields are read and resolves object names in them. Take sets a bit
 * in taken_ for the entry it finds, and RejectUnknown fails on the first entry whose bit is unset,
 * so it has to run after the component has done all its reading.
 */
#include "platform/scene/Fields.h"

#include "platform/scene/Services.h"

namespace platform {
namespace {

// Depth first, with the root itself tested before its children. Only a direct child can be
// skipped, so deeper calls pass null.
Object* Search(Object& root, std::string_view name, const Object* skipped) {
  if (root.Name() == name) return &root;
  for (int i = 0; i < root.ChildCount(); ++i) {
    if (&root.Child(i) == skipped) continue;
    if (Object* found = Search(root.Child(i), name, nullptr)) return found;
  }
  return nullptr;
}

std::uint64_t Bit(std::size_t index) { return std::uint64_t{1} << index % 64; }

}  // namespace

const Node* Fields::Take(std::string_view name) {
  const Node* field = node_.Find(name);
  if (field) taken_ |= Bit(field - node_.items.data());
  return field;
}

void Fields::Fail(std::string_view name, std::string_view reason) const {
  const Node* field = node_.Find(name);
  (field ? *field : node_).Fail(reason);
}

void Fields::RejectUnknown() const {
  for (std::size_t i = 0; i < node_.items.size(); ++i) {
    const Node& field = node_.items[i];
    if (!(taken_ & Bit(i))) field.Fail(fmt::format("{} has no field \"{}\"", node_.key, field.key));
  }
}

// Climbs from the owner, passing over the branch just searched. For an owner "Bar" below "Panel",
// Bar's tree comes first, then Panel itself and its other children. Find is asked only once the
// root's tree has failed.
Object& Fields::Nearest(const Node& name) const {
  const Object* searched = nullptr;
  for (Object* around = &owner_; around; searched = around, around = around->Parent().Get()) {
    if (Object* found = Search(*around, name.scalar, searched)) return *found;
  }
  const Ref<Object> elsewhere = Find(name.scalar);
  if (!elsewhere) name.Fail(fmt::format("no object is named \"{}\"", name.scalar));
  return *elsewhere;
}

}  // namespace platform
