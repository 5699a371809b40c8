// Changes the stored settings.
#include "scripts/Interface/Menu_script.h"

#include "scripts/Game_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/StoreKeys.h"

namespace hearthmere {
namespace {

// Turns 0 into 1 and any other value into 0. The setting is a reference to the game's live value,
// so that value and the stored one change together.
void Flip(int& setting, std::string_view key) {
  setting = setting == 0 ? 1 : 0;
  Storage().SetInt(key, setting);
  Storage().Save();
}

// The flag is stored before the scene loads. This Save also covers what the callers have just set,
// so they do not save themselves.
void ReloadWithoutIntro(const std::string& scene) {
  Storage().SetInt(key::kSkipIntro, 1);
  Storage().Save();
  App::LoadScene(scene);
}

}  // namespace

void Menu_script::ChangeLanguageTo(const std::string& language) {
  Log("Changing language to {}", language);
  // Choosing the current language writes nothing, but the scene is still reloaded.
  if (language != MyLanguage) {
    MyLanguage = language;
    Storage().SetString(language::kSetting, language);
  }
  ReloadWithoutIntro("Game");
}

void Menu_script::ChangeOrientationTo(Orientation orientation) {
  Storage().SetInt(key::kLandscape, orientation == Orientation::kLandscape);
  ReloadWithoutIntro("Preload");
}

void Menu_script::ToggleBigPictureMode() {
  // Stores the opposite of the camera's present mode and leaves the camera's own flag alone until
  // the reload.
  Storage().SetInt(key::kBigPicture, !CameraScript->bigPictureMode);
  ReloadWithoutIntro("Game");
}

void Menu_script::AskToReset() { ShowMenu(menu::kDeleteQuestion); }

// Does not use ReloadWithoutIntro, which would put the skip key back into the storage just
// emptied.
void Menu_script::ResetApp() {
  Storage().DeleteAll();
  Storage().Save();
  App::LoadScene("Game");
}

void Menu_script::ToggleSoundOption() {
  Flip(GameScript->SoundBoolInt, key::kSound);
  GameScript->ChangeSoundOnOffButton();
}

void Menu_script::ToggleRandomizeCastleOption() {
  Flip(GameScript->RandomizeCastleBoolInt, key::kRandomizeCastle);
  GameScript->ChangeRandomizeCastleButton();
}

void Menu_script::ToggleFPSCounter() {
  Flip(GameScript->fpsCounterOnInt, key::kFrameRate);
  GameScript->ChangeFPSCounterButton();
}

}  // namespace hearthmere
