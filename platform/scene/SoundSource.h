// Plays one clip.
#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace platform {

/// "SoundSource" in scene files. It keeps time by the frame loop, so also without a sound device.
class SoundSource : public Component {
 public:
  ~SoundSource() override;
  void Configure(Fields& fields) override;

  /// Plays from the beginning, also when it is playing already.
  void Play();
  void Stop();
  bool IsPlaying() const;
  /// Seconds into the clip; 0 while it does not play.
  float PlaybackTime() const;

 private:
  std::string clip_;
  float volume_ = 1;
  float length_ = 0;
  bool loop_ = false;
  bool begun_ = false;
  double begunAt_ = 0;
};

}  // namespace platform
