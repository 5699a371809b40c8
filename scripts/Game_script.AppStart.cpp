// From the start of the scene to the main menu: settings, their captions and the intro.
#include "scripts/Game_script.h"

#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/InfoScroll_script.h"
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Interface/MessageToPlayerSystem_script.h"
#include "scripts/Interface/ScrollKeys.h"
#include "scripts/Interface/ScrollsManager_script.h"
#include "scripts/Interface/VersionText_script.h"
#include "scripts/Levels/AchievementManager_script.h"
#include "scripts/Levels/Campaign_script.h"
#include "scripts/Levels/DeckMessage_script.h"
#include "scripts/Levels/LevelTitle_script.h"
#include "scripts/Levels/Level_script.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/StoreKeys.h"

namespace hearthmere {
namespace {

using Hub = Global_script;

constexpr float kSplashDepth = -99;
constexpr float kSplashFadeSpeed = 1.4f;
constexpr float kLandscapeFadeSpeed = 0.5f;

// The moments in the title tunes, in seconds.
constexpr float kFirstPageEnds = 2.1f;
// A point on the same clock as the first page's end, not a length: the second page has 3.9 - 2.1 =
// 1.8 seconds to fade in, hold and fade out.
constexpr float kSecondPageEnds = 3.9f;
constexpr float kFirstBeat = 6.2f;
constexpr float kSecondBeat = 6.72f;
constexpr float kLastBeat = 7.24f;
/// Long enough to read two lines twice.
constexpr float kDamagedStoreSeconds = 6;

/// Tells the time by the tune, or by the frames if none is playing.
struct SongClock {
  // Set when the clock is made, so in PlayIntro the fallback time also counts the second waited
  // before the tune starts.
  float begun = Time::Elapsed();
  Ref<SoundSource> song;

  // Chosen anew at each call: once the tune stops, time since the clock was made takes over, so a
  // routine waiting for a later moment still gets there.
  float Now() const { return song && song->IsPlaying() ? song->PlaybackTime() : Time::Elapsed() - begun; }
};

// Takes the clock by value, so the routine keeps its own copy across frames. A song assigned to
// the caller's clock afterwards would not reach it. A moment already past causes no wait.
Routine Reach(SongClock clock, float seconds) {
  while (clock.Now() < seconds) co_await EndOfFrame();
}

// Shows one page in black-to-black form. Because the end is an absolute moment, slow fades shorten
// the dark gap after the page instead of delaying the pages that follow.
Routine ShowSplashPage(const char* name, float holdSeconds, SongClock clock, float end) {
  const Ref<MenuBackgroundAndAnimation_script> fade = Hub::MenuBackgroundAndAnimation;
  Require(name).SetPosition(Hub::CameraScript->Self().XY(), kSplashDepth);
  fade->FadeInFullScreen();
  co_await Until([&] { return !fade->fading; });
  co_await Seconds(holdSeconds);
  fade->FadeOutFullScreen();
  co_await Reach(clock, end);
  // Nothing waits for the fade-out itself, so the end moment must leave it enough time, or the
  // page would vanish while still partly visible.
  Require(name).SetZ(depth::kHidden);
}

// Brings the title in on three beats 0.52 seconds apart, each step repeating the logo call with a
// different set of flags.
Routine RevealTitle(SongClock clock) {
  const Ref<MenuBackgroundAndAnimation_script> title = Hub::MenuBackgroundAndAnimation;
  co_await Reach(clock, kFirstBeat);
  Hub::MenuScript->ShowLogo();
  title->ShowMainMenuLogo(true, false, false, false);
  co_await Reach(clock, kSecondBeat);
  title->ShowMainMenuLogo(true, true, false, false);
  co_await Reach(clock, kLastBeat);
  // The menu is up from here, although AppStartCoroutine still has at least 1.2 seconds of intro
  // to wait for before it clears appStarting.
  Hub::MenuScript->ShowMenu(menu::kMain);
  title->ShowMainMenuLogo(true, true, false, true);
  co_await Seconds(0.2f);
  title->ShowMainMenuLogo(true, true, true, false);
}

Routine PlayIntro() {
  const Ref<MenuBackgroundAndAnimation_script> fade = Hub::MenuBackgroundAndAnimation;
  const Ref<VersionText_script> version = Require<VersionText_script>("VersionText");
  SongClock clock;
  version->Hide();
  co_await Seconds(1);

  const std::string tune =
      sound::kTitleTunes.at(Random::Below(0, static_cast<int>(sound::kTitleTunes.size())));
  // Must be assigned before the pages and the title are started, since each of them copies the
  // clock.
  clock.song = Hub::SoundMaker->PlaySoundByStringReturnSource(sound::kMusic, tune);
  fade->SpeedOverride = kSplashFadeSpeed;
  co_await ShowSplashPage("CorvanelText", 0.25f, clock, kFirstPageEnds);
  co_await ShowSplashPage("VeshtarogText", 0.3f, clock, kSecondPageEnds);
  fade->SpeedOverride = kLandscapeFadeSpeed;
  fade->FadeInFullScreen();
  co_await RevealTitle(clock);
  co_await Seconds(1);

  // The override lives on the shared fade object and would otherwise carry the landscape's slow
  // speed into later fades.
  fade->SpeedOverride = 0;
  version->FadeIn();
}

Routine SkipIntro() {
  co_await Seconds(0.5f);
  Hub::MenuScript->ShowMenu(menu::kMain);
  Hub::MenuBackgroundAndAnimation->ShowMainMenuLogo(true, true, true, false);
  Hub::MenuBackgroundAndAnimation->FadeInFullScreen();
  // A stored skip is used up by one launch. Saving at once keeps it from applying again if the
  // game ends early.
  Storage().SetInt(key::kSkipIntro, 0);
  Storage().Save();
}

/// Tells players who bring progress from before version 1.17 what it changed.
void NoteUpdate() {
  constexpr char kNoted[] = "Update1.17noted";
  if (App::Version() == "1.17" && Hub::GameScript->SaveGameExists() && Storage().GetInt(kNoted, -1) == -1) {
    Log("yes, savegame found!");
    Hub::ScrollsManager->QueueTutorialMessage(scroll::kUpdate, kPlainScroll);
  }
  // Set even when no message was due. Otherwise a player who first starts on 1.17 without a save
  // would get the message at a later launch, once a save exists.
  Storage().SetInt(kNoted, 1);
}

// A stored choice wins over the system language. The fallback is not written back here, so a
// system set to neither German nor Korean gives English.
std::string ChosenLanguage() {
  const std::string stored = Storage().GetString(language::kSetting, language::kNotSet);
  if (stored != language::kNotSet) return stored;
  const std::string system = App::SystemLanguage();
  return system == language::kGerman || system == language::kKorean ? system : language::kEnglish;
}

// The option must already be in the player's language, as only the on/off part is cut here.
// Autosave switched on reads "Autosave: On" in English and "Autosave: An" in German. The button's
// first child must be its text.
void WriteCaption(std::string_view button, const std::string& option, bool on) {
  SetTextWithShadow(Require(button).Child(0),
                    option + ": " + Game_script::LanguageCutout(on ? "On_An" : "Off_Aus"));
}

}  // namespace

void Game_script::Start() {
  Log("{}", Time::Today("dd/MM/yyyy"));
  // Comes before the captions are written, because their wording depends on the language.
  MyLanguage = ChosenLanguage();
  ScrollsManager->LoadMyself();

  AutosaveBoolInt = Storage().GetInt("AutosaveBoolInt");
  RandomizeCastleBoolInt = Storage().GetInt(key::kRandomizeCastle);
  // Sound counts as on until a setting is stored, so a first launch plays the intro.
  SoundBoolInt = Storage().GetInt(key::kSound, 1);
  fpsCounterOnInt = Storage().GetInt(key::kFrameRate);
  skipIntroBoolInt = Storage().GetInt(key::kSkipIntro);
  CameraScript->RefreshFPSCounterZPosition();
  ChangeAutosaveOnOffButton();
  ChangeRandomizeCastleButton();
  ChangeSoundOnOffButton();
  ChangeBigPictureButton();
  ChangeFPSCounterButton();

  MenuBackgroundAndAnimation->MakeMenuBackground("MainMenu");
  CampaignScript->stageHasBackground = true;
  DeckMessageScript->Hide();
  LevelTitleScript->Hide();
  for (const Object* slot : Require("LevelHolder").Children()) LevelList.push_back(slot->Get<Level_script>());
  // Started last, as the routine reads the sound and skip settings loaded above.
  StartRoutine(routine::kAppStartCoroutine, AppStartCoroutine());
}

/// What the player is told when the store could not be read whole at launch, or cannot be written.
std::string_view StoreTroubleText(StoreTrouble trouble) {
  // Each text holds English before the underscore and German after it. No trouble yields an empty
  // text, which NoteStoreTrouble takes as nothing to show.
  switch (trouble) {
    case StoreTrouble::kDamaged:
      return "Your progress was damaged.\nWhat could be read is kept._Dein Fortschritt war beschädigt.\nWas "
             "lesbar war, bleibt erhalten.";
    case StoreTrouble::kCannotOpen:
      return "Progress cannot be saved:\nthe save file cannot be opened.\nIt is left as it is."
             "_Fortschritt nicht speicherbar:\ndie Speicherdatei lässt sich nicht öffnen.\nSie bleibt, "
             "wie sie ist.";
    case StoreTrouble::kReadOnly:
      return "Progress cannot be saved:\nthe save folder or a file in it\nis read-only."
             "_Fortschritt nicht speicherbar:\nder Speicherordner oder eine Datei\ndarin ist "
             "schreibgeschützt.";
    case StoreTrouble::kNotKept:
      return "No folder for saves can be written.\nProgress will not be kept."
             "_Kein Ordner für Spielstände ist beschreibbar.\nDer Fortschritt wird nicht behalten.";
    case StoreTrouble::kNone:
      break;
  }
  return "";
}

/// Tells the player once why progress was lost or cannot be kept.
void NoteStoreTrouble() {
  const std::string_view text = StoreTroubleText(Storage().OpeningTrouble());
  if (!text.empty())
    Hub::MessageToPlayerSystem->ShowMessageForSeconds(std::string(text), kDamagedStoreSeconds);
  Storage().DismissOpeningNotice();
}

Routine Game_script::AppStartCoroutine() {
  Log("appstartcoroutine start");
  // The intro lives by its tune.
  if (SoundBoolInt == 0) {
    // Changes only the member, not the stored setting. With the wait below and the one in
    // SkipIntro, the menu comes after about 2.5 seconds.
    skipIntroBoolInt = 1;
    co_await Seconds(2);
  }
  Routine opening = skipIntroBoolInt == 0 ? PlayIntro() : SkipIntro();
  co_await opening;
  AchievementManager->GameStart();
  Log("started Hearthmere Version {}", App::Version());
  NoteUpdate();
  NoteStoreTrouble();
  appStarting = false;
  Log("appstartcoroutine end");
}

// Like its siblings below, only rewrites the caption from the current value and toggles nothing,
// so the setting must be changed first.
void Game_script::ChangeAutosaveOnOffButton() {
  WriteCaption("AutosaveOnOffButton", "Autosave", AutosaveBoolInt == 1);
}

void Game_script::ChangeRandomizeCastleButton() {
  WriteCaption("RandomizeCastleOption", LanguageCutout("Castle Rotation_Schloss-Rotation"),
               RandomizeCastleBoolInt == 1);
}

// Two buttons show the same setting and are rewritten together so that they cannot disagree.
void Game_script::ChangeSoundOnOffButton() {
  for (const char* button : {"SoundOnOff_Button", "SoundOnOff_Button2"})
    WriteCaption(button, LanguageCutout("Sound_Sound"), SoundBoolInt == 1);
}

// Reads the camera's own flag, which is why Start loads no value for it.
void Game_script::ChangeBigPictureButton() {
  WriteCaption("BigPictureMode_Button", LanguageCutout("Big Screen Mode_Big-Screen-Modus"),
               CameraScript->bigPictureMode);
}

void Game_script::ChangeFPSCounterButton() {
  WriteCaption("ShowFrameRate_Button", LanguageCutout("Show framerate_Framerate anzeigen"),
               fpsCounterOnInt == 1);
}

}  // namespace hearthmere
