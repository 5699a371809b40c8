// The campaign's stages, the stars that open them and the menu that shows them.
#pragma once

#include "scripts/Global_script.h"
#include "scripts/Interface/PressIndex.h"
#include "scripts/Levels/CampaignShape.h"

namespace hearthmere {

class ButtonLevelPlus_script;
class Level_script;

class Campaign_script : public Global_script {
 public:
  static constexpr int FinalStage = campaign::kFinalStage;

  Campaign_script();
  /// By stage, the star total that opens the next one.
  static constexpr std::array CampaignStageTargets = campaign::PerStage(&campaign::Stage::target);
  /// By stage, the sides on which the scepters lie.
  static constexpr std::array CampaignStageLayouts = campaign::PerStage(&campaign::Stage::layout);

  void Start() override;
  void Update() override;

  /// A scepter counts as three stars.
  int TotalNumberOfStars() const;
  int TotalNumberOfScepters() const;
  int CurrentCampaignStageTarget() const;
  /// The highest level number that the stars allow.
  int HighestUnlockedLevel() const;
  /// The level of that number, counted from 1.
  Ref<Level_script> GetLevelByIdentifiyer(int Ident) const;

  Routine RefreshInTwoFrames();
  /// With `modeChange` the level buttons are laid out anew as well.
  void RefreshCampaignMenu(bool modeChange);
  void UpdateStarsDisplay(int Score, int Scepters);
  void UpdateUnlockPanel(int StarsCount);
  void UpdateArrows();
  bool downArrowUnlocked() const;
  /// "A" lays the scepters right, left, right of the three buttons; "B" the other way round.
  void ScepterMode(const std::string& AorB);
  void HideUnlockPanel();
  void ShowUnlockPanel();
  void HideArrows();

  Ref<Object> CampaignStarsDisplay;
  List<Ref<ButtonLevelPlus_script>> LevelButtons;
  /// The stage that the menu shows.
  int CurrentCampaignStage = 0;
  /// Up leads to the stage before, down to the next.
  Ref<Object> UpArrow, DownArrow;
  /// Stands in for the down arrow while stars are missing.
  Ref<Object> UnlockPanel;
  Ref<Object> BackButton;
  Ref<Object> UnlockPanelStarTransform;
  Ref<TextMesh> UnlockPanelText, UnlockPanelTextShadow;
  /// The totals as last shown.
  int StarsScore = 0, SceptersScore = 0;
  /// Presses in a row on the stars display; the tenth opens every stage.
  int starsTouchCount = 0;
  /// The level last started or loaded.
  Ref<Level_script> PrevLevel;
  bool starsOverride = false;
  /// The main menu has its landscape, and the campaign menu has not been opened over it yet.
  bool stageHasBackground = false;

 private:
  void TurnStage(int step);
  void CountStarsTouch();

  PressIndex presses_;
};

}  // namespace hearthmere
