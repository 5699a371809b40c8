// The index of the baked pictures.
#pragma once

#include <filesystem>
#include <map>

#include "platform/scene/Assets.h"

namespace platform {

/// What the art baker wrote: the pages, and where each picture lies on them.
struct Atlas {
  /// Reads atlas.txt in that folder.
  explicit Atlas(const std::filesystem::path& folder);

  std::vector<std::filesystem::path> pages;
  /// The pages' names, in the same order.
  List<std::string> pageNames;
  std::map<std::string, Picture, std::less<>> pictures;
};

}  // namespace platform
