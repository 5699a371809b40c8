/*
 * Loads clips at first use, gives each a free channel and notes which source took it, so that Stop
 * can find it. Without a device, Play returns at once and Stop has no channels to search.
 */
#include "platform/sdl/Mixer.h"

#include <SDL_mixer.h>

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
/// Long enough that a stopped clip does not click.
constexpr int kStopMilliseconds = 40;

}  // namespace

Mixer::Mixer()
    : open_(audio_.Running() && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
  if (open_) channels_.resize(Mix_AllocateChannels(kChannels));
}

Mixer::~Mixer() {
  if (!open_) return;
  for (const auto& [file, clip] : clips_) Mix_FreeChunk(clip);
  Mix_CloseAudio();
}

void Mixer::Play(const void* source, const std::filesystem::path& file, float volume, bool loop) {
  if (!open_) return;
  // The old clip fades out on its own channel while the new one starts on another.
  Stop(source);
  Mix_Chunk*& clip = clips_[file];
  if (!clip) clip = Mix_LoadWAV(file.c_str());
  // With all channels busy this is -1, and the clip is dropped.
  const int channel = Mix_GroupAvailable(-1);
  if (!clip || channel < 0) return;
  Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
  Mix_PlayChannel(channel, clip, loop ? -1 : 0);
  channels_[channel] = source;
}

void Mixer::Stop(const void* source) {
  for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
    if (channels_[channel] != source) continue;
    Mix_FadeOutChannel(static_cast<int>(channel), kStopMilliseconds);
    channels_[channel] = nullptr;
  }
}

}  // namespace platform
