/*
 * Reads a file with yaml-cpp and converts its tree into nodes that know their file and line,
 * turning the library's exceptions into ContentError.
 */
#include "platform/content/YamlFile.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <unordered_set>

namespace platform {
namespace {

Node Convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file) {
  // yaml-cpp counts lines from zero. A null value matches none of the branches below and stays a
  // scalar with empty text.
  Node node{.kind = Node::Kind::kScalar, .file = file, .line = yaml.Mark().line + 1};
  if (yaml.IsScalar()) {
    node.scalar = yaml.Scalar();
  } else if (yaml.IsSequence()) {
    node.kind = Node::Kind::kList;
    for (const YAML::Node& item : yaml) node.items.push_back(Convert(item, file));
  } else if (yaml.IsMap()) {
    node.kind = Node::Kind::kMap;
    std::unordered_set<std::string> keys;
    for (const auto& entry : yaml) {
      Node& item = node.items.emplace_back(Convert(entry.second, file));
      item.key = entry.first.Scalar();
      // The value may start on a line below its key, so errors point to the key.
      item.line = entry.first.Mark().line + 1;
      // Lookups by key stop at the first match, so a second entry would go unnoticed.
      if (!keys.insert(item.key).second) item.Fail(fmt::format("\"{}\" stands twice", item.key));
    }
  }
  return node;
}

}  // namespace

Node ReadYamlFile(const std::filesystem::path& file, const std::string& name) {
  try {
    return Convert(YAML::LoadFile(file), std::make_shared<const std::string>(name));
  } catch (const YAML::BadFile&) {
    // BadFile derives from Exception, so its handler has to stand first.
    throw ContentError(fmt::format("{}: cannot be read", name));
  } catch (const YAML::Exception& error) {
    throw ContentError(fmt::format("{}:{}: {}", name, error.mark.line + 1, error.msg));
  }
}

}  // namespace platform
