/*
 * Plays and stops sounds by name, finding each two levels down: a folder under its own object,
 * then the clip. Source does that search and throws when it fails, before the sound setting is
 * consulted. The folder "" is first turned into a sound of kClicks by the alias table. SoundsList
 * offers a second way in, by index.
 */
#include "scripts/Sound/SoundMaker_script.h"

#include "scripts/Game_script.h"
#include "scripts/NameTable.h"
#include "scripts/Sound/Sounds.h"

namespace hearthmere {

REGISTER_COMPONENT(SoundMaker_script);

namespace {

/// What the folder "" takes, and the sound of kClicks that each plays.
constexpr NamePair kAliases[] = {{sound::kClick, sound::kFlip},
                                 {sound::kOpenMenu, sound::kFlip},
                                 {sound::kCancel, sound::kVintage},
                                 {sound::kCloseMenu, sound::kVintage}};

/// The long tunes that the chime of the fade to black cuts off.
constexpr std::pair<const char*, const char*> kLongTunes[] = {{sound::kChimes, sound::kFarewell},
                                                              {sound::kChimes, sound::kMapFinished},
                                                              {sound::kChimes, sound::kMapFinishedAgain},
                                                              {sound::kMusic, sound::kCredits}};

bool SoundOn() { return Global_script::GameScript->SoundBoolInt != 0; }

}  // namespace

void SoundMaker_script::Start() {
  // A folder still adds its empty entry, so an index here equals the child's own index.
  for (const Object* child : Self().Children()) SoundsList.push_back(child->Get<SoundSource>());
}

// A name that the scene does not hold is a fault whether sound is on or off, so it is looked up first.
Ref<SoundSource> SoundMaker_script::Source(const std::string& folder, const std::string& clip) const {
  const Ref<Object> holder = Self().FindChild(folder);
  const Ref<Object> object = holder ? holder->FindChild(clip) : nullptr;
  const Ref<SoundSource> source = object ? object->Get<SoundSource>() : nullptr;
  if (!source) throw std::runtime_error(fmt::format("there is no sound \"{}\" in \"{}\"", clip, folder));
  return source;
}

void SoundMaker_script::PlaySoundByString(const std::string& folder, const std::string& clip) {
  if (clip.empty()) return;
  if (folder.empty()) {
    // "Cancel" in "" becomes "vintage_1" in kClicks; that folder is not empty, so the second call
    // goes no deeper.
    const std::string_view aliased = LookUp(kAliases, clip, "");
    if (aliased.empty()) throw std::runtime_error(fmt::format("there is no sound \"{}\" in \"\"", clip));
    return PlaySoundByString(sound::kClicks, std::string(aliased));
  }
  const Ref<SoundSource> source = Source(folder, clip);
  if (!SoundOn()) return;
  if (clip == sound::kCurtain) {
    // Source looks up each of these tunes too, so the scene must hold all four.
    for (const auto& [tuneFolder, tune] : kLongTunes) StopSoundByString(tuneFolder, tune);
  }
  source->Play();
}

// Takes no aliases, and the curtain chime started here leaves the long tunes running.
Ref<SoundSource> SoundMaker_script::PlaySoundByStringReturnSource(const std::string& folder,
                                                                  const std::string& clip) {
  const Ref<SoundSource> source = Source(folder, clip);
  if (!SoundOn()) return nullptr;
  source->Play();
  return source;
}

void SoundMaker_script::StopSoundByString(const std::string& folder, const std::string& clip) {
  // The setting is not asked, so a tune begun before sound was switched off can still be stopped.
  Source(folder, clip)->Stop();
}

void SoundMaker_script::PlaySound(int index) {
  if (SoundOn() && !SoundsList[index]->IsPlaying()) SoundsList[index]->Play();
}

}  // namespace hearthmere
