#include "scripts/Sound/SoundMaker_script.h"

#include "scripts/Game_script.h"
#include "scripts/NameTable.h"

namespace hearthmere {

REGISTER_COMPONENT(SoundMaker_script);

namespace {

constexpr NamePair kClicks[] = {
    {"Click", "flip_1"}, {"OpenMenu", "flip_1"}, {"Cancel", "vintage_1"}, {"CloseMenu", "vintage_1"}};

/// The chime of the fade to black, and the long tunes that it cuts off.
constexpr char kCurtainChime[] = "C-07";
constexpr std::pair<const char*, const char*> kLongTunes[] = {
    {"ChimesA", "L-05"}, {"ChimesA", "L-03"}, {"ChimesA", "L-04"}, {"Music", "jazz long"}};

bool SoundOn() { return Global_script::GameScript->SoundBoolInt != 0; }

}  // namespace

void SoundMaker_script::Start() {
  for (const Object* child : Self().Children()) SoundsList.push_back(child->Get<SoundSource>());
}

Ref<SoundSource> SoundMaker_script::Source(const std::string& folder, const std::string& sound) const {
  return Self().Child(folder).Child(sound).Get<SoundSource>();
}

void SoundMaker_script::PlaySoundByString(const std::string& folder, const std::string& sound) {
  if (!SoundOn() || sound.empty()) return;
  if (sound == kCurtainChime) {
    for (const auto& [tuneFolder, tune] : kLongTunes) StopSoundByString(tuneFolder, tune);
  }
  if (folder.empty()) return PlaySoundByString("ClicksStuff", std::string(LookUp(kClicks, sound)));
  Source(folder, sound)->Play();
}

Ref<SoundSource> SoundMaker_script::PlaySoundByStringReturnSource(const std::string& folder,
                                                                  const std::string& sound) {
  if (!SoundOn()) return nullptr;
  const Ref<SoundSource> source = Source(folder, sound);
  source->Play();
  return source;
}

void SoundMaker_script::StopSoundByString(const std::string& folder, const std::string& sound) {
  Source(folder, sound)->Stop();
}

void SoundMaker_script::PlaySound(int index) {
  if (SoundOn() && !SoundsList[index]->IsPlaying()) SoundsList[index]->Play();
}

}  // namespace hearthmere
