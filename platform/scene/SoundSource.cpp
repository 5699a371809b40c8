/*
 * Plays a clip through the host but works out from the engine's clock whether it still sounds and
 * how far it is. The host knows the clip by this object's address, so the destructor has to stop
 * it.
 */
#include "platform/scene/SoundSource.h"

#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/Fields.h"

namespace platform {

SoundSource::~SoundSource() { Stop(); }

void SoundSource::Configure(Fields& fields) {
  fields.Read("clip", clip_);
  fields.Read("volume", volume_);
  fields.Read("loop", loop_);
  try {
    length_ = Engine::Current().assets.ClipLength(clip_);
  } catch (const ContentError& error) {
    fields.Fail("clip", error.what());
  }
}

void SoundSource::Play() {
  Engine& engine = Engine::Current();
  begun_ = true;
  begunAt_ = engine.Elapsed();
  engine.host.PlayClip(this, clip_, volume_, loop_);
}

void SoundSource::Stop() {
  // Clearing the mark here tells the host once per start, however often this is called.
  if (std::exchange(begun_, false)) Engine::Current().host.StopClip(this);
}

bool SoundSource::IsPlaying() const {
  // The mark stays set when a clip runs out, hence the comparison with its length.
  return begun_ && (loop_ || Engine::Current().Elapsed() - begunAt_ < length_);
}

float SoundSource::PlaybackTime() const {
  // The remainder wraps loops: 10 seconds into a 4-second clip gives 2.
  return IsPlaying() ? static_cast<float>(std::fmod(Engine::Current().Elapsed() - begunAt_, length_)) : 0;
}

}  // namespace platform
