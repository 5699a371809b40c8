// The fades between screens, the backdrop and the landscape of the main menu.
#include "scripts/Interface/MenuBackgroundAndAnimation_script.h"

#include "scripts/Board/Board_script.h"
#include "scripts/Interface/Camera_script.h"
#include "scripts/Interface/Menu_script.h"
#include "scripts/Interface/Menus.h"
#include "scripts/Routines.h"
#include "scripts/Sound/SoundMaker_script.h"
#include "scripts/Sound/Sounds.h"
#include "scripts/StoreKeys.h"

namespace hearthmere {
namespace {

/// In the order of the holder's children; the child after them stands for every other name.
const List<std::string_view> kBackdrops = {ground::kMeadow, ground::kForest, ground::kMountain,
                                           ground::kWater};
// The backdrop at rest lies at 50 and the incoming one at 49.5, half a unit nearer to the camera,
// so it is drawn over the old one while it gains alpha.
constexpr float kMenuBackdropDepth = 50;
constexpr float kIncomingDepth = 49.5f;
// In alpha per second: a backdrop goes from clear to opaque in 1 / 2.5 = 0.4 seconds.
constexpr float kCrossFadeSpeed = 2.5f;

/// A fade to black from one of these leads into a game.
constexpr std::array<std::string_view, 4> kChimingMenus = {menu::kCampaign, menu::kMain, menu::kLoadCampaign,
                                                           menu::kLoadSandbox};
constexpr float kChimeAlpha = 0.8f;

// Cells along either side of the square menu landscape.
constexpr int kMenuBoardSize = 12;

/// Tells whether the sprite had still some way to go.
bool StepFade(SpriteView& sprite, float target, float speed) {
  // The exact comparison works because MoveToward lands on the target instead of passing it. The
  // step that lands still returns true, so a fade counts as finished one frame later.
  if (sprite.color.a == target) return false;
  sprite.color = kBlack.WithAlpha(MoveToward(sprite.color.a, target, speed * Time::Delta()));
  return true;
}

}  // namespace

REGISTER_COMPONENT(MenuBackgroundAndAnimation_script);

// Readies both black-outs. The collider starts disabled so that the pointer passes until the first
// fade to black. The alpha of the full-screen sprite is left as the scene has it, while the
// background one is cleared.
void MenuBackgroundAndAnimation_script::Start() {
  FullScreenBlackOut = Require<SpriteView>("FullScreenBlackOut");
  BackgroundBlackOut = Require<SpriteView>("BackgroundBlackOut");
  FullScreenBoxCollider = FullScreenBlackOut->Self().Box();
  FullScreenBoxCollider->enabled = false;
  FullScreenBlackOut->enabled = true;
  InstantClearBackground();
  BackgroundTilesHolder = Require("TilesBackground");
}

// Moves both black-outs from one shared flag. The result flags are written once neither sprite has
// moved in this frame, so a short full-screen fade reports its end only when a longer background
// fade is done too. SpeedOverride does not touch the background, which keeps to 1 alpha per
// second.
void MenuBackgroundAndAnimation_script::Update() {
  if (!fading) return;
  const bool screenMoved =
      StepFade(*FullScreenBlackOut, FullScreenTargetAlpha, SpeedOverride == 0 ? 1 : SpeedOverride);
  const bool backgroundMoved = StepFade(*BackgroundBlackOut, BackgroundTargetAlpha, 1);
  // The alpha is read after the step, so a long frame that jumps from 0.5 straight to 1 still
  // chimes.
  if (screenMoved && FullScreenTargetAlpha == 1 && FullScreenBlackOut->color.a > kChimeAlpha) ChimeOnce();
  if (screenMoved || backgroundMoved) return;
  fullScreenBlack = FullScreenTargetAlpha == 1;
  backgroundBlack = BackgroundTargetAlpha == 1;
  fading = false;
}

// Called in each darkening frame past the threshold; chimed_ holds it to one chime per fade.
// playChime is used up when the chime sounds, so a later fade depends on the open menu again
// unless the flag is set anew.
void MenuBackgroundAndAnimation_script::ChimeOnce() {
  if (chimed_ || !(playChime || Contains(kChimingMenus, MenuScript->OpenMenuString))) return;
  SoundMaker->PlaySoundByString(sound::kChimes, sound::kCurtain);
  chimed_ = true;
  playChime = false;
}

void MenuBackgroundAndAnimation_script::FadeOutFullScreen() {
  // The flag lingers while the last fade clears, and whoever waits for it would go on in plain view.
  if (FullScreenBlackOut->color.a < 1) fullScreenBlack = false;
  // Blocks the pointer from the first frame, before anything looks dark, so that no second press
  // gets through while the screen is being left.
  FullScreenBoxCollider->enabled = true;
  FullScreenTargetAlpha = 1;
  fading = true;
  chimed_ = false;
}

void MenuBackgroundAndAnimation_script::FadeInFullScreen() {
  FullScreenBoxCollider->enabled = false;
  FullScreenTargetAlpha = 0;
  fading = true;
}

// Changes the colour alone: target, collider and flags stay as they are. A FadeInFullScreen called
// after it starts from full black.
void MenuBackgroundAndAnimation_script::InstantDarkFullScreen() { FullScreenBlackOut->color = kBlack; }

void MenuBackgroundAndAnimation_script::FadeOutBackground() {
  BackgroundTargetAlpha = 1;
  fading = true;
}

void MenuBackgroundAndAnimation_script::FadeInBackground() {
  BackgroundTargetAlpha = 0;
  fading = true;
}

void MenuBackgroundAndAnimation_script::InstantClearBackground() {
  BackgroundBlackOut->color = kBlack.WithAlpha(0);
}

void MenuBackgroundAndAnimation_script::SetBackground(const std::string& groundString) {
  // Looks the holder up here as well, so that a backdrop can be set before Start has run.
  if (!BackgroundTilesHolder) BackgroundTilesHolder = Require("TilesBackground");
  CurrentBackground = groundString;
  // "Forest" gives 1 and lights child 1 of the four. An unknown name gives -1, which matches none
  // of them, and the child after them is switched on instead.
  const int shown = kBackdrops.IndexOf(groundString);
  for (int i = 0; i < kBackdrops.Count(); ++i) BackgroundTilesHolder->Child(i).Sprite().enabled = i == shown;
  if (shown < 0) BackgroundTilesHolder->Child(kBackdrops.Count()).Sprite().enabled = true;
}

void MenuBackgroundAndAnimation_script::ChangeBackgroundTo(const std::string& newBackgroundToSet) {
  // Has to be set before the routine starts, which takes the name from this field and not from an
  // argument.
  NewBackground = newBackgroundToSet;
  StartRoutine(routine::kChangeBackgroundCoroutine, ChangeBackgroundCoroutine());
}

Routine MenuBackgroundAndAnimation_script::ChangeBackgroundCoroutine() {
  if (CurrentBackground == NewBackground) co_return;
  backgroundChanging = true;
  // An unknown name has no backdrop of its own to fade in, so the current one stands in until
  // SetBackground switches to the plain one. If the current name is unknown too, the index is -1
  // and max turns it into 0.
  const int index =
      kBackdrops.IndexOf(kBackdrops.Contains(NewBackground) ? NewBackground : CurrentBackground);
  const Ref<SpriteView> incoming = BackgroundTilesHolder->Child(std::max(index, 0)).Sprite();
  incoming->color.a = 0;
  incoming->enabled = true;
  incoming->Self().SetLocalZ(kIncomingDepth);
  // Set before the first wait, so a repeated request for the same name during the fade ends at the
  // check above.
  CurrentBackground = NewBackground;
  co_await EndOfFrame();
  while (incoming->color.a < 1) {
    incoming->color.a = MoveToward(incoming->color.a, 1.0f, kCrossFadeSpeed * Time::Delta());
    co_await EndOfFrame();
  }
  // Puts the sprite back at the common depth, which leaves the nearer place free for the next
  // cross-fade. SetBackground then switches off the old backdrop, which stayed visible underneath
  // until now.
  incoming->Self().SetLocalZ(kMenuBackdropDepth);
  SetBackground(NewBackground);
  backgroundChanging = false;
}

std::string MenuBackgroundAndAnimation_script::GetMapStringForMenu(const std::string& /*menuString*/) const {
  return Storage().GetString(key::kMenuMap);
}

void MenuBackgroundAndAnimation_script::MakeMenuBackground(const std::string& menuString) {
  MenuBackgroundMapString = GetMapStringForMenu(menuString);
  // Raised before the routine starts, so that a caller who waits for it to fall cannot pass before
  // the landscape is built.
  loadingMap = true;
  StartRoutine(routine::kSetBackgroundCoroutine, SetBackgroundCoroutine());
}

// Creates the board, fills it a frame later and moves the camera a frame after that. An empty map
// string leads to Fill instead of a stored board. loadingMap falls last, when board and camera are
// both ready.
Routine MenuBackgroundAndAnimation_script::SetBackgroundCoroutine() {
  BoardScript->CreateNew(kMenuBoardSize, kMenuBoardSize);
  co_await EndOfFrame();
  if (MenuBackgroundMapString.empty()) {
    BoardScript->Fill();
  } else {
    BoardScript->LoadFromString(MenuBackgroundMapString);
  }
  co_await EndOfFrame();
  CameraScript->GoToMainMenuZoom();
  loadingMap = false;
}

void MenuBackgroundAndAnimation_script::ChangeMenuBackground() {
  // A run that is still under way would clear and build the same board in between, so it is
  // stopped and the change begins again with the fade.
  StopRoutine(routine::kChangeMenuBackgroundCoroutine);
  StartRoutine(routine::kChangeMenuBackgroundCoroutine, ChangeMenuBackgroundCoroutine());
}

Routine MenuBackgroundAndAnimation_script::ChangeMenuBackgroundCoroutine() {
  FadeOutBackground();
  // FadeOutBackground has just raised the flag, so this cannot pass at once. The old landscape is
  // destroyed only behind the finished fade, and the background clears only after the new one is
  // loaded.
  co_await Until([this] { return !fading; });
  DestroyAllChildren(*BoardGO);
  MakeMenuBackground("MainMenu");
  co_await Until([this] { return !loadingMap; });
  FadeInBackground();
}

void MenuBackgroundAndAnimation_script::ShowMainMenuLogo(bool phaseA, bool phaseB, bool phaseC, bool phaseD) {
  // The flags go to the logo's children 0 to 3 in the order of the parameters.
  int piece = 0;
  for (const bool shown : {phaseA, phaseB, phaseC, phaseD})
    CameraScript->MainMenuLogo->Child(piece++).SetActive(shown);
}

}  // namespace hearthmere
