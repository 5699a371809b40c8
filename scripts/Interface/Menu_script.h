// Opens the menus and acts on every pressed button.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Level_script;

class Menu_script : public Global_script {
 public:
  // ---- Opening and closing menus (Menu_script.cpp)

  void Configure(Fields& fields) override;
  void Start() override;

  /// Opens the child of that name, or its variant for the orientation. "" closes and forgets the way back.
  /// A name that the scene does not hold is a fault of the caller's, and throws.
  void ShowMenu(std::string menuToShow);
  /// Closes the open menu and keeps the way back.
  void HideMenu();
  void CloseAllMenusAndInfoScroll();
  /// Leaves the menu for the running game.
  void Continue();
  void MenuGoBack();
  /// Fits the open menu to a changed screen without opening it anew.
  void PlaceOpenMenu();
  void ShowLogo();
  void HideLogo();
  void ShowStars();
  void HideStars();
  /// Follows the villager of the marked tile with the camera.
  void ShowWorker();
  void SelectWorker();

  Ref<Object> OpenMenu;
  /// The open menu's name without its orientation, or "".
  std::string OpenMenuString;
  /// The names of the menus that led here, oldest first.
  List<std::string> MenuOrder;
  bool hasBackButton = false;
  /// A card or a good shows its question mark.
  bool questionmarkOn = false;
  /// Shields the board while it is active.
  Ref<Object> TouchBlocker;
  Ref<Object> ContinueLevelButton;
  Vec2 DefaultLocalScaleForAllMenusTransform{0};
  /// The level being played or chosen.
  Ref<Level_script> LoadedLevel;
  Ref<Object> SelectedWorker;
  /// The map selection shows the list of whichever map is chosen.
  bool sandboxHighscoresListShown = false;
  /// The next opening of the treasury goes without its tutorial.
  bool skipTreasuryTutorial = false;
  bool ScreenshotTaken = false;
  bool newHighscoresTextShown = false;

  // ---- Commands outside a game (Menu_script.Commands.cpp)

  /// Acts on the pressed button.
  void Update() override;
  /// Hands the press to the menu's index, then to the marker's and the purchase's.
  void RunPress(const std::string& press);
  /// From 0, or -1 when another menu is open.
  int OpenAchievementPage() const;
  void NextAchievementsMenu();
  void PreviousAchievementsMenu();
  /// Offered: switches between the first two achievement pages.
  void ToggleAchievementsMenu();

  // ---- Settings (Menu_script.Settings.cpp)

  /// Takes a language code (language::kEnglish, ...) and loads the scene anew.
  void ChangeLanguageTo(const std::string& language);
  void ChangeOrientationTo(Orientation orientation);
  void AskToReset();
  /// Forgets all progress and settings.
  void ResetApp();
  void ToggleSoundOption();
  void ToggleRandomizeCastleOption();
  void ToggleFPSCounter();
  void ToggleBigPictureMode();

  // ---- Commands within a game (Menu_script.InGame.cpp)

  /// The presses of a running game, which the menu's index holds beside those outside a game.
  static std::vector<std::pair<std::string, std::function<void()>>> InGamePresses();
  /// Turns the marked card by a quarter: -1 counter-clockwise, 1 clockwise.
  void RotateCard(int leftOrRightInt);
  void GoToNextLevel();

  // ---- Transitions (Menu_script.Transitions.cpp)

  void GoToMainMenu();
  Routine GoToMainMenuCoroutine();
  /// The first call in a scene only shows a warning, unless the player has dismissed it for good.
  void GoToCreateMapMenu();
  Routine GoToCreateMapMenuCoroutine();
  void ShowCredits();
  Routine CreditsCoroutine();
  void ExitCredits();
  Routine ExitCreditsCoroutine();
  /// Offered: opens the main menu with its buttons arriving one by one.
  void MainMenuShow();
  Routine MainMenuShowCoroutine();
  Routine FadeInBlackThing();
  /// Offered: lets the menu's name tag grow from nothing.
  Routine ShowNameTagCoroutine();
  /// Offered: shrinks the menu's name tag to nothing.
  Routine HideNameTagCoroutine();
  /// Offered: moves the menu's name tag away at once.
  void HideNameTag();
  /// Offered: the width of a text as it is laid out.
  static float GetTextWidth(const TextMesh& mesh);
  /// Offered: does nothing, since the menus stay on the interface layer for good.
  void AttachMenuTransformToGUILayer() {}
  /// Offered: does nothing, since the menus stay on the interface layer for good.
  void DetachMenuTransform() {}

  /// The way to the main menu leads on into the campaign menu.
  bool onToCampaignMenu = false;
  bool sandboxWarningshown = false;

  // ---- Buttons that change with the game (Menu_script.Status.cpp)

  /// Offers the bonus gift, the rewards that wait, or nothing.
  void UpdateGiftButton();
  void ShowGiftButton();
  void HideGiftButton();
  void ShowBonusGiftButton();
  void HideBonusGiftButton();
  /// Greys "Next Level" while that level is locked, and offers the credits after the last one.
  void UpdateNextLevelButton();
  void ChangeInGameMenuButtonToAutoComplete();
  void ChangeInGameMenuButtonToRestart();

  bool nextLevelAvailable = true;

  // ---- Buying buildings (Menu_script.Purchase.cpp)
  /// Acts on "Build" or "Grow" and a name; false for any other press.
  static bool RunPurchasePress(const std::string& press);
  /// Holds a purchase back, once, that would leave too little of a good which nothing produces yet.
  bool IssueWarning(const std::string& WhenBuying);
  /// Puts the bought building on the marked tile, pays for it and grants what comes with it.
  void SetUpBuilding(const std::string& Type);
  /// Gives the marked farm the look of its crop.
  void SetCropTypeTo(const std::string& Type);

  /// The warning on that good was given for the present choice.
  bool WoodWarningIssued = false, StoneWarningIssued = false, PlanksWarningIssued = false;
  /// The building bought in this turn, or "".
  std::string JustPlacedBuilding;

 private:
  Ref<Object> FindMenu(const std::string& name) const;
  /// Takes away the open menu and all that came with it.
  void MakeRoomFor(const std::string& name);
  /// The menu that the way back leads to from one that no other led to.
  std::string WayBackFromNowhere() const;
  void QueueMenuTutorial();
  /// Shows the pieces outside the open menu that belong to it.
  void ShowCompanions();
  void TurnAchievementPage(int step);
  void FinishCampaign();
  /// False if the in-game menu's third button has that name already.
  bool RenameInGameButton(const std::string& name, const std::string& label);
};

}  // namespace hearthmere
