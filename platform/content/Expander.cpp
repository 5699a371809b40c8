/*
 * Turns the nodes of scene and template files into Template trees. Expand first flattens the
 * entries into resolved object nodes, then converts these with ToTemplate. Flatten sends includes
 * and repeats to their own methods, which lead back to Flatten or to Resolve; Resolve merges the
 * used template, fills in values, flattens the children and applies changes, in that order.
 * Directives are taken out of a node as they are handled, since ToTemplate refuses keys it does
 * not know. One nesting counter runs through the recursion and stops a file that leads back to
 * itself.
 */
#include "platform/content/Expander.h"

#include <fmt/core.h>

#include <optional>

#include "platform/content/Content.h"
#include "platform/scene/SceneNumbers.h"

namespace platform {
namespace {

// Flatten and Inherit share this limit. A list and an entry in it take a level each, so every
// generation of children uses two.
constexpr int kDeepestNesting = 40;

// Moves the entry out, so the caller can go on changing the map while it holds the result.
std::optional<Node> Take(Node& map, std::string_view key) {
  const auto found = std::ranges::find(map.items, key, &Node::key);
  if (found == map.items.end()) return std::nullopt;
  Node taken = std::move(*found);
  map.items.erase(found);
  return taken;
}

/// Maps merge, children are added, and the rest is replaced.
void LayOver(Node& base, const Node& over) {
  if (over.kind != Node::Kind::kMap) over.Fail("expected a map");
  for (const Node& entry : over.items) {
    const auto old = std::ranges::find(base.items, entry.key, &Node::key);
    if (old == base.items.end()) {
      base.items.push_back(entry);
    } else if (old->kind == Node::Kind::kMap && entry.kind == Node::Kind::kMap) {
      LayOver(*old, entry);
    } else if (entry.key == "children") {
      old->items.insert(old->items.end(), entry.items.begin(), entry.items.end());
    } else {
      *old = entry;
    }
  }
}

// The made value borrows the file and line of `place`, so that an error about it can point into a
// file.
Node Scalar(const Node& place, std::string key, std::string text) {
  return {.kind = Node::Kind::kScalar,
          .key = std::move(key),
          .scalar = std::move(text),
          .file = place.file,
          .line = place.line};
}

/// Puts a value wherever "$" and its key stand. As a whole scalar it may be a list or a map.
void Fill(Node& node, const Node& value) {
  // An inner repeat keeps its own "$i", which the outer index would otherwise overwrite.
  if (value.key == "i" && (node.Find("each") || node.Find("count"))) return;  // It counts for itself.
  for (Node& item : node.items) Fill(item, value);
  if (node.scalar.find('$') == std::string::npos) return;
  const std::string mark = "$" + value.key;
  if (node.scalar == mark) {
    // The node takes over the whole value but keeps its own key, so "width: $w" stays the field
    // "width".
    std::string key = std::move(node.key);
    node = value;
    node.key = std::move(key);
    return;
  }
  for (std::size_t at = 0; (at = node.scalar.find(mark, at)) != std::string::npos;) {
    // A letter after the mark means a longer name: filling "i" leaves "$item" alone and turns
    // "slot$i" into "slot3" for 3. At the end of the text the index reads the terminating null,
    // which is no letter.
    if (std::isalpha(static_cast<unsigned char>(node.scalar[at + mark.size()]))) {
      at += mark.size();
    } else {
      node.scalar.replace(at, mark.size(), value.scalar);
      // Going on behind the inserted text keeps a value that contains its own mark from being
      // replaced forever.
      at += value.scalar.size();
    }
  }
}

/// A count is a number, or "$name" for one that the program gives its scenes.
int Count(const Node& count) {
  if (!count.scalar.starts_with('$')) return count.As<int>();
  const std::optional<int> number = SceneNumber::Find(std::string_view(count.scalar).substr(1));
  if (!number) count.Fail(fmt::format("the game gives scenes no number \"{}\"", count.scalar));
  return *number;
}

// Adds the offset to x and y and keeps the depth; an object without a position starts from zero.
// [1, 2, 5] moved by (3, 0) becomes [4, 2, 5], written back as text because ToTemplate reads
// nodes.
void Shift(Node& object, Vec2 offset) {
  const std::optional<Node> old = Take(object, "position");
  const Vec3 position = (old ? old->As<Vec3>() : Vec3(0)) + Vec3(offset, 0);
  Node& moved = object.items.emplace_back(Node{.kind = Node::Kind::kList, .key = "position"});
  for (int axis : {0, 1, 2}) moved.items.push_back(Scalar(object, "", fmt::format("{}", position[axis])));
}

Template ToTemplate(const Node& object) {
  Template plan;
  for (const Node& entry : object.items) {
    if (entry.key == "name") {
      entry.Into(plan.name);
    } else if (entry.key == "tag") {
      entry.Into(plan.tag);
    } else if (entry.key == "layer") {
      entry.Into(plan.layer);
    } else if (entry.key == "position") {
      entry.Into(plan.position);
    } else if (entry.key == "rotation") {
      entry.Into(plan.rotation);
    } else if (entry.key == "scale") {
      entry.Into(plan.scale);
    } else if (entry.key == "active") {
      entry.Into(plan.active);
    } else if (entry.key == "children") {
      // Resolve has already flattened these, so each child is a plain object here.
      for (const Node& child : entry.items) plan.children.push_back(ToTemplate(child));
    } else if (const ComponentType* type = ComponentType::Find(entry.key)) {
      if (entry.kind != Node::Kind::kMap) entry.Fail("expected the component's fields, or {}");
      plan.components.push_back({type, entry});
    } else {
      entry.Fail(fmt::format("\"{}\" is neither a property of objects nor a component", entry.key));
    }
  }
  return plan;
}

}  // namespace

std::vector<Template> Expander::Expand(const Node& entries) {
  std::vector<Node> objects;
  Flatten(entries, objects);
  std::vector<Template> plans;
  plans.reserve(objects.size());
  for (const Node& object : objects) plans.push_back(ToTemplate(object));
  return plans;
}

void Expander::Flatten(const Node& entries, std::vector<Node>& objects) {
  if (++nesting_ > kDeepestNesting) entries.Fail("includes or uses itself");
  if (entries.kind == Node::Kind::kScalar) entries.Fail("expected an object or a list of objects");
  if (entries.kind == Node::Kind::kList) {
    // Lists may stand in lists; their objects all land in one flat list, in reading order.
    for (const Node& entry : entries.items) Flatten(entry, objects);
  } else if (const Node* path = entries.Find("include")) {
    if (entries.items.size() > 1) entries.Fail("an include takes nothing else");
    Include(*path, objects);
  } else if (entries.Find("each") || entries.Find("count")) {
    Repeat(entries, objects);
  } else {
    objects.push_back(Resolve(entries));
  }
  --nesting_;
}

void Expander::Include(const Node& path, std::vector<Node>& objects) {
  const auto text = path.As<std::string>();
  const List<std::string> files =
      text.ends_with("/*") ? content_.DataIn(text.substr(0, text.size() - 2)) : List<std::string>{text};
  for (const std::string& file : files) Flatten(Load(path, file), objects);
}

void Expander::Repeat(Node entry, std::vector<Node>& objects) {
  // Done before the directives are taken, so that a kind of screen can state its own count or
  // grid.
  ApplyScreenKinds(entry);
  const std::optional<Node> each = Take(entry, "each");
  const std::optional<Node> count = Take(entry, "count");
  const std::optional<Node> grid = Take(entry, "grid");
  // Flatten sends only entries with "each" or "count" here, so count is set when each is not. When
  // both stand, each decides.
  const int total = each ? static_cast<int>(each->items.size()) : Count(*count);
  // Without columns the grid is a single row. The lower bound of 1 keeps the division below from
  // dividing by zero.
  const int columns = std::max(grid && grid->Find("columns") ? (*grid)["columns"].As<int>() : total, 1);
  for (int i = 0; i < total; ++i) {
    Node copy = entry;
    // The item goes over the copy before the index is filled in, so "$i" works in the item too,
    // and both precede Resolve, so "use" and "with" may contain it.
    if (each) LayOver(copy, each->items[i]);
    Fill(copy, Scalar(entry, "i", std::to_string(i)));
    objects.push_back(Resolve(std::move(copy)));
    // The position may come from the used template, so the shift waits for Resolve. With 3
    // columns, index 4 is in column 1 of row 1 and moves by one step each way.
    if (grid) Shift(objects.back(), (*grid)["step"].As<Vec2>() * Vec2(i % columns, i / columns));
  }
}

Node Expander::Resolve(Node entry) {
  Node object = Inherit(std::move(entry));
  if (const std::optional<Node> values = Take(object, "with")) {
    // Inherit has merged the template's "with" with that of the entry, so the template's values
    // serve as defaults.
    for (const Node& value : values->items) Fill(object, value);
  }
  const std::optional<Node> changes = Take(object, "change");
  if (std::optional<Node> children = Take(object, "children")) {
    std::vector<Node> flattened;
    Flatten(*children, flattened);
    children->items = std::move(flattened);
    object.items.push_back(std::move(*children));
  }
  // Applied to the flattened children, so a change can also name a child that came from an include
  // or a repeat.
  if (changes) ApplyChanges(object, *changes);
  return object;
}

Node Expander::Inherit(Node entry) {
  ApplyScreenKinds(entry);
  const std::optional<Node> use = Take(entry, "use");
  if (!use) return entry;
  if (++nesting_ > kDeepestNesting) use->Fail("uses itself");
  // A copy, since the cached file must stay as it was read for its next user.
  Node base = Load(*use, "templates/" + use->As<std::string>());
  if (base.kind != Node::Kind::kMap) use->Fail("only a template of one object can be used");
  // A template may pass its own values on to the one that it uses.
  if (const Node* values = entry.Find("with"); values && base.Find("use")) {
    for (const Node& value : values->items) Fill(base, value);
  }
  base = Inherit(std::move(base));
  // The base has its own screen overrides folded in by now, so what the entry states wins over
  // them.
  LayOver(base, entry);
  --nesting_;
  return base;
}

void Expander::ApplyScreenKinds(Node& entry) const {
  // Later kinds win over earlier ones, so "narrow" beats "portrait". Overrides for kinds that do
  // not hold are taken out as well, or ToTemplate would refuse them.
  for (const char* kind : {"portrait", "landscape", "narrow", "wide"}) {
    const std::optional<Node> overrides = Take(entry, kind);
    if (overrides && screenKinds_.Contains(kind)) LayOver(entry, *overrides);
  }
}

void Expander::ApplyChanges(Node& object, const Node& changes) {
  const auto children = std::ranges::find(object.items, "children", &Node::key);
  if (children == object.items.end()) changes.Fail("there are no children to change");
  for (Node change : changes.items) {
    const auto child = std::ranges::find_if(children->items, [&](const Node& candidate) {
      return candidate.Find("name") && candidate["name"].scalar == change.key;
    });
    if (child == children->items.end()) change.Fail(fmt::format("no child is named \"{}\"", change.key));
    // The child was resolved before and its marks are already filled, so new values would find
    // nothing to replace.
    if (change.Find("with")) change.Fail("a change cannot set \"with\"; set the fields themselves");
    ApplyScreenKinds(change);
    LayOver(*child, change);
    *child = Resolve(std::move(*child));
  }
}

const Node& Expander::Load(const Node& reference, const std::string& path) {
  // Asked first so that the error points to the line with the reference.
  if (!content_.HasData(path)) reference.Fail(fmt::format("there is no {}.yaml", path));
  return content_.Data(path);
}

}  // namespace platform
