// Atlas pages, read from their PNG files straight into textures.
#pragma once

#include <filesystem>

#include "platform/sdl/Sdl.h"

namespace platform {

/// A texture with the pixels of an 8-bit PNG file. The file is read a band of rows at a time, so that a page
/// of many megabytes is never held twice while it is uploaded. Throws std::runtime_error if it cannot be
/// read.
Owned<SDL_Texture> ReadPage(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace platform
