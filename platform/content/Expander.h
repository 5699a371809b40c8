// Turns the entries of scene and template files into plans of objects.
#pragma once

#include "platform/scene/Assets.h"

namespace platform {

class Content;

/// Resolves include, use, with, change, each, count, grid and the overrides by kind of screen.
class Expander {
 public:
  /// `screenKinds` are those of "portrait", "landscape" and "narrow" that hold.
  Expander(Content& content, List<std::string> screenKinds)
      : content_(content), screenKinds_(std::move(screenKinds)) {}

  /// The objects of one entry or of a list of entries.
  std::vector<Template> Expand(const Node& entries);

 private:
  void Flatten(const Node& entries, std::vector<Node>& objects);
  void Include(const Node& path, std::vector<Node>& objects);
  void Repeat(Node entry, std::vector<Node>& objects);
  Node Resolve(Node entry);
  Node Inherit(Node entry);
  void ApplyScreenKinds(Node& entry) const;
  void ApplyChanges(Node& object, const Node& changes);
  const Node& Load(const Node& reference, const std::string& path);

  Content& content_;
  List<std::string> screenKinds_;
  int nesting_ = 0;
};

}  // namespace platform
