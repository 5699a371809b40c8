// Reads a YAML file into nodes.
#pragma once

#include <filesystem>

#include "platform/scene/Node.h"

namespace platform {

/// `name` is how errors speak of the file. A key without a value reads as an empty text.
Node ReadYamlFile(const std::filesystem::path& file, const std::string& name);

}  // namespace platform
