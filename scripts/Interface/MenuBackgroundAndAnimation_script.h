// The fades between screens, the backdrop behind the board and the landscape of the main menu.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class MenuBackgroundAndAnimation_script : public Global_script {
 public:
  void Start() override;
  void Update() override;

  /// Fades to black and blocks the pointer; `fullScreenBlack` tells of the end.
  void FadeOutFullScreen();
  /// Fades to clear; the pointer passes at once.
  void FadeInFullScreen();
  void InstantDarkFullScreen();
  void FadeOutBackground();
  void FadeInBackground();
  void InstantClearBackground();

  /// Shows the backdrop of "Meadow", "Forest", "Mountain" or "Water"; any other name gets a plain one.
  void SetBackground(const std::string& groundString);
  /// The same with a cross-fade.
  void ChangeBackgroundTo(const std::string& newBackgroundToSet);
  Routine ChangeBackgroundCoroutine();

  /// Builds the main menu's landscape: the last finished board, or a random one.
  void MakeMenuBackground(const std::string& menuString);
  std::string GetMapStringForMenu(const std::string& menuString) const;
  Routine SetBackgroundCoroutine();
  /// Offered: builds that landscape anew behind a fade.
  void ChangeMenuBackground();
  Routine ChangeMenuBackgroundCoroutine();
  /// Switches the four pieces of the logo: two halves of the name, the crown and the flash.
  void ShowMainMenuLogo(bool phaseA, bool phaseB, bool phaseC, bool phaseD);

  Ref<SpriteView> FullScreenBlackOut, BackgroundBlackOut;
  Ref<Collider> FullScreenBoxCollider;
  float FullScreenTargetAlpha = 0, BackgroundTargetAlpha = 0;
  /// One of the two black-outs is on its way.
  bool fading = false;
  /// How the last fade ended.
  bool fullScreenBlack = false, backgroundBlack = false;
  /// The pace of full-screen fades in alpha per second; 0 stands for 1.
  float SpeedOverride = 0;
  /// Asks for the chime in the next fade to black, whatever menu is open.
  bool playChime = false;
  Ref<Object> BackgroundTilesHolder;
  std::string CurrentBackground, NewBackground;
  bool backgroundChanging = false;
  std::string MenuBackgroundMapString;
  bool loadingMap = false;

 private:
  void ChimeOnce();

  bool chimed_ = false;
};

}  // namespace hearthmere
