// The string literals of the game's own source files, for the tests that read the code.
#pragma once

#include <filesystem>
#include <string>

#include "scripts/Prelude.h"

namespace hearthmere {

/// The string literals of a source file; those that stand side by side count as one. Comments and
/// includes are left out.
List<std::string> LiteralsOf(const std::filesystem::path& file);

}  // namespace hearthmere
