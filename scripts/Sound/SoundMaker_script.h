// Plays the sounds under its object by folder and name, while sound is switched on.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class SoundMaker_script : public Global_script {
 public:
  void Start() override;

  /// The folder "" takes the four aliases of the interface's clicks, sound::kClick and those after it. A
  /// folder or sound that the scene does not hold throws, with sound on or off.
  void PlaySoundByString(const std::string& folder, const std::string& sound);
  /// Gives the source to wait for, or none when sound is off.
  Ref<SoundSource> PlaySoundByStringReturnSource(const std::string& folder, const std::string& sound);
  void StopSoundByString(const std::string& folder, const std::string& sound);
  /// Offered: plays an entry of SoundsList unless it is playing already.
  void PlaySound(int index);

  /// The sources of the direct children; none for a folder.
  List<Ref<SoundSource>> SoundsList;

 private:
  Ref<SoundSource> Source(const std::string& folder, const std::string& sound) const;
};

}  // namespace hearthmere
