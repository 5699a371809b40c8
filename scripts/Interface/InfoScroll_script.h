// The paper scroll that explains one card, building or rule at a time.
#pragma once

#include "scripts/Global_script.h"
#include "scripts/Interface/PressIndex.h"

namespace hearthmere {

class Level_script;
struct ScrollEntry;

/// The show-again options of a scroll: without and with the question "Do not show again".
inline constexpr int kPlainScroll = 0;
inline constexpr int kDismissibleScroll = 1;

class InfoScroll_script : public Global_script {
 public:
  // ---- Showing, hiding and the buttons (InfoScroll_script.cpp)

  InfoScroll_script();
  void Start() override;
  void Update() override;
  /// Only the lost game's scroll answers a tap on itself: by closing, as its button does.
  void OnRelease() override;

  void Show();
  /// Stands again where it is shown, once the interface has been laid out for a new screen.
  void PlaceAgain();
  /// The box on the screen around the shown scroll's paper, its rollers and the edges of the scrolls
  /// that wait; none while it is hidden.
  Rect PaperOnScreen() const;
  /// A delayed show cannot be cancelled.
  void ShowInOneSecond();
  void ShowInTwoSeconds();
  /// Closes the scroll and brings on the next one that waits.
  void Hide();
  /// Offered: lets the scroll spring back from 70 % of its width.
  void Animate();
  /// Offered: writes a greeting to the log.
  void SayHi();

  void ToggleScrollMagnify();
  void ToggleDoNotShowAgain();
  void SelectDoNotShow();
  void DeselectDoNotShow();
  void HideDoNotShowQuestion();
  void HideCloseButton();

  /// The key of the scroll last filled in; a credits page does not count.
  std::string ENTitle;
  bool shown = false;
  /// The question is ticked.
  bool doNotShowAgain = false;
  /// The scroll is one of those that stand before a level's first move.
  bool gameStartScreen = false;
  bool magnify = false;
  /// The scale to which a magnified scroll returns.
  Vec2 DefaultLocalScale{0};
  Color InvisibleColor = kWhite.WithAlpha(0);

  Ref<Object> CloseButton;
  Ref<SpriteView> DoNotShowAgainSelectionRing, DoNotShowAgainSelectionFill;
  Ref<TextMesh> DoNotShowAgainText;
  /// One rolled edge for each of the first five scrolls that wait.
  Ref<Object> QueueIndicator;

  // ---- Filling in (InfoScroll_script.Fill.cpp)

  /// Fills the scroll for a key of assets/texts/scrolls.yaml, a top-5 key, "Reward" or a credits page.
  /// It does not show it.
  void SetByString(std::string SetString, int ShowAgainOption);
  /// Offered: the catalogue's body text in the current language, or "".
  static std::string GetInfoText(const std::string& TitleToSwitch);
  /// Adds lines in red under the body of the scroll that is filled in.
  void AddNote(const List<std::string>& lines);
  void Clear();

  void MakeForest();
  void EnableBoat();
  void DisableBoat();
  void EnableCrook();
  void DisableCrook();
  void EnableHammer();
  void DisableHammer();
  void EnableDisabledIcon();
  void DisableDisabledIcon();

  /// The type line without its colour.
  std::string TypeStringText;
  Ref<TextMesh> TitleText, TypeText, InfoText;
  Ref<SpriteView> Icon, CardOutline, BuildingLotBackground, Frame, Extra;
  Ref<Object> Forest;
  Ref<SpriteView> BoatSprite, BoatSpriteShadow, CrookSprite, CrookSpriteShadow;
  Ref<SpriteView> HammerSprite, HammerSpriteShadow, DisabledSprite, DisabledSpriteShadow;

  // ---- Tables (InfoScroll_script.Tables.cpp)

  /// Fills the scroll with the level's five best scores. It does not show it.
  void ShowHighscoreList(Ref<Level_script> Level);
  /// Lists what one unit of each good is worth.
  void ShowPointsOverview();
  void HidePointsOverview();
  /// Offered: lists the costs of the building that the scroll is about.
  void SetBuildingCost();
  void ClearBuildingCost();

  /// The top-5 row that is about to blink.
  Ref<TextMesh> TextToBlink;

 private:
  /// Takes the menu arrows away while the scroll is shown.
  void CoverMenuArrows();
  void FindChildren();
  void Close();
  /// The lost game's scroll is up, the last thing before the way on.
  bool EndsGame() const;
  void DrawQuestion(Color color, bool ticked);
  void Present(const ScrollEntry& entry);
  void SetTitle(const std::string& title);
  void SetBody(const std::string& body);
  void HideHighscoreList();
  /// Shows that page of the credits with where it stands among them.
  void ShowCreditsPage(int page);
  void LabelCloseButton(const std::string& label);

  Routine ShowInOneSecondCoroutine();
  Routine ShowInTwoSecondsCoroutine();
  Routine AnimateCoroutine();
  Routine BlinkNewCoroutine();
  Routine BlinkText();
  static Routine Blink(Ref<TextMesh> line);

  Ref<Object> question_, creditsPages_;
  PressIndex presses_;
};

}  // namespace hearthmere
