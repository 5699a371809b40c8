// The sandbox's map picker: it builds the chosen map on the board and slides from one to the next.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Level_script;
class LevelInfo_script;

class MapCreator_script : public Global_script {
 public:
  /// What a sandbox map unlocks: everything.
  static const List<std::string> AllBuildings, AllShopCards, AllConsumables;

  void Configure(Fields& fields) override;
  void Start() override;
  void Update() override;

  /// These read and store which map is chosen.
  void LoadMyself();
  void SaveMyself();
  /// Completes `LevelInfo` with the sandbox's rules; doing it again changes nothing.
  void SetLevelInfoScript();

  /// Builds the chosen map at once, and its castle two frames later.
  void Create();
  Routine CreateCoroutine();
  void CreateMapInstant();
  /// Builds the map anew for a restart.
  void ReInitMap();
  /// Returns from the start of a sandbox game to the picker.
  void GoBackToMapCreate();
  /// Offers the list of best scores only for a map that has one.
  void UpdateHighscoresButton();

  /// Stops a switch or a build that is under way, as the player leaves the picker.
  void CallOff();
  /// Stops a switch and its slides, which move the camera.
  void StopSwitching();
  /// These do nothing at the end of the list or while a switch is under way.
  void PreviousLevel();
  void NextLevel();
  void RandomMap();
  Routine PreviousLevelCoroutine();
  Routine NextLevelCoroutine();
  /// Direction 1 is the left of the screen, -1 its right.
  void SlideOut(int ThisDirection);
  void SlideIn(int ThisDirection);
  Routine SlideOutCoroutine();
  Routine SlideInCoroutine();

  /// The map that the picker shows before one is chosen, and that a store without a chosen map loads.
  static constexpr int kFirstChoice = 7;

  /// Stands in as the loaded level on the way into the picker.
  Ref<Level_script> CustomLevel;
  /// The record of the map that was last built or loaded.
  Ref<LevelInfo_script> LevelInfo;
  List<Ref<Level_script>> AllLevels;
  /// The chosen map's place in `AllLevels`.
  int CurrentLevel = kFirstChoice;
  int CastleTileInt = 0;
  Ref<Object> HighscoresButton;
  /// The map to which the next switch leads instead of a neighbour, or -1.
  int MapIndexOverride = -1;
  int Direction = 1;
  /// How long a slide takes.
  float TimeInFrames = 5;
  bool switchCompleted = true;

 private:
  void ShowSwitchButtons();
  void ShowMapTitle();
  Routine SwitchMap(int step);
  Vec2 SidePoint() const;
  /// One screen width to the slide's side of a camera standing there.
  Vec2 SideStep(Vec2 camera) const;
  Routine SlideTo(Vec2 goal);
};

}  // namespace hearthmere
