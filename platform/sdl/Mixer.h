// Plays clips on the sound device, if there is one.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "platform/sdl/Sdl.h"

struct Mix_Chunk;

namespace platform {

class Mixer {
 public:
  Mixer();
  ~Mixer();

  bool HasDevice() const { return open_; }
  /// Replaces whatever that source plays.
  void Play(const void* source, const std::filesystem::path& file, float volume, bool loop);
  void Stop(const void* source);

 private:
  SdlSystem audio_{SDL_INIT_AUDIO};
  bool open_;
  /// Decoded when first played.
  std::map<std::filesystem::path, Mix_Chunk*> clips_;
  /// The source that last used each channel.
  std::vector<const void*> channels_;
};

}  // namespace platform
