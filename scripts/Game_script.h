// The course of a game, from the program's start through every turn to the saved slot.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Boat_script;
class Building_script;
class FlockOfSheep_script;
class Level_script;
class LevelInfo_script;
class Tile_script;

/// The game modes.
inline constexpr char kCampaign[] = "Campaign";
inline constexpr char kSandbox[] = "Sandbox";

class Game_script : public Global_script {
 public:
  // ---- Start-up and settings (Game_script.AppStart.cpp)

  /// Reads the settings and starts the way to the main menu.
  void Start() override;
  /// The intro on its tune, or the short way after a change of settings.
  Routine AppStartCoroutine();
  /// These write an option's caption from its setting.
  void ChangeAutosaveOnOffButton();
  void ChangeRandomizeCastleButton();
  void ChangeSoundOnOffButton();
  void ChangeBigPictureButton();
  void ChangeFPSCounterButton();

  /// The stored settings: 1 for on, 0 for off.
  int AutosaveBoolInt = 0, RandomizeCastleBoolInt = 0, SoundBoolInt = 1, fpsCounterOnInt = 0;
  int skipIntroBoolInt = 0;
  bool appStarting = true;

  // ---- Languages (Language/Languages.cpp)

  /// One language of a text written as "English_Deutsch"; see language::InLanguage.
  static std::string LanguageCutout(const std::string& Name, const std::string& ENorDE = MyLanguage) {
    return language::InLanguage(Name, ENorDE);
  }

  // ---- The running game (Game_script.cpp)

  void Configure(Fields& fields) override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  /// "Campaign" or "Sandbox".
  std::string GameMode = kCampaign;
  /// The campaign's level slots: every child of "LevelHolder".
  List<Ref<Level_script>> LevelList;
  /// Keeps games, scores and achievements out of the store.
  bool doNotSaveAnything = false;
  /// Shows every wheat field ripe on a finished map.
  bool growFullWheatOnFinish = false;
  bool unlimitedStorageCheat = false;
  /// Workers are spawned only while this is set.
  bool nPCsEnabled = true;
  /// The camera shows the whole map.
  bool mapView = false;

  /// From the end of the start phases to the end of the map; only then is there a game to save.
  bool gameInProgress = false;
  bool gameFinished = false;
  bool gameOver = false;
  bool autocompleting = false;
  bool roadNetworkClosed = false;
  bool churchActive = false;
  /// 1 once a church was built in this game.
  int churchThisGame = 0;
  int storageCapacityTutorialShown = 0;

  /// The turn gate: no move is taken while it is false.
  bool turnDone = true;
  int TurnsCounter = 0;
  /// A building or a treasury card was placed in this turn.
  bool buildingPlaced = false;
  bool woodSpendOnCard = false;
  /// The key of the tutorial scroll that is due at the end of this turn, or "".
  std::string MessageToShow;
  Ref<Tile_script> LastTilePlaced;
  /// The tile that auto-complete filled last, or -1.
  int AutoTile = 0;

  /// In the order of their placement, which is the order in which they produce.
  List<Ref<Building_script>> AllBuildings;
  /// The fields that grew, and those that were manured, in this turn.
  List<Ref<Tile_script>> FieldsGrownList, FieldsDungedList;
  List<Ref<FlockOfSheep_script>> SheepList;
  List<Ref<Boat_script>> BoatList;

  bool InCampaign() const { return GameMode == kCampaign; }
  /// The record of the level being played; there must be one.
  static LevelInfo_script& LoadedInfo();
  bool BuildingExists(const std::string& name) const;
  /// How many buildings of the kind are at work; a well that is still a bonus is not.
  int BuildingCount(const std::string& name) const;
  bool regencyMenuUnlocked() const;
  /// Offered: takes every villager off the board and lets no new one come.
  void KillAllWorkers();
  /// Offered: an old call that only writes to the log.
  void MakeUnlocks();
  /// Offered: an old call that does nothing.
  void SetBonusCard(int cardNumber, const std::string& content);

  // ---- Laying out a board (Game_script.SetUp.cpp)

  /// Puts the castle in the middle and the level's bonus tiles around it.
  void PlaceCastle();
  /// False if some entry found no room.
  bool PlaceBonusCards();
  /// A random tile off the map's edge with nothing placed within that many tiles, or -1.
  int RandomTilePosition(int freeCircles);
  void SpawnWorker(const std::string& type, int tile, int homeTile);
  void SpawnFlockOfSheep(int tile);
  void SpawnBoat(int tile);
  void SpawnChicken(int tile);

  // ---- Starting a game (Game_script.GameStart.cpp)

  /// Leads a new or loaded campaign level up to its first move.
  Routine GameStartCoroutine();
  /// The same for a sandbox map.
  Routine GameStartCoroutine2();
  void RestartLevel();
  /// Stops a start that is under way, whole: its routine, a restart that would begin another, and the
  /// glide into the board that it has asked the camera for.
  void CallOffStart();
  void NextLevel();
  /// Ends in the first frame in which the pointer goes down.
  static Routine WaitForMouseClick();

  // ---- Turns and the end of a map (Game_script.Turn.cpp, Game_script.Finish.cpp)

  void NextTurn();
  /// Does at once what the running turn and the card slots have left to do.
  void SettleTurn();
  /// Stops whatever the last game still has under way and opens the turn gate.
  void StopTurns();
  void GameFinished();
  /// Fills the rest of the map with landscape, a turn for each tile.
  void AutoComplete();
  /// The free tile that auto-complete fills next, or -1.
  int NextAutoTile();

  // ---- Saved games (Game_script.Save.cpp)

  /// The slot of the current mode: "Quicksave" or "Sandbox".
  std::string SlotPrefix() const;
  /// Stores the game as it stands between two turns, finishing a running one first. False if the
  /// store could not be written.
  bool SaveGame(const std::string& prefix);
  void LoadGame(const std::string& prefix);
  /// Whether the player has any progress: an achievement or a star.
  bool SaveGameExists() const;

 private:
  void ShowLevelIntroduction();
  Routine ExplainSupplementCards();
  Routine WaitForStartTap(bool loaded);
  Routine ZoomInAndDeal(bool loaded);
  void PrepareSandbox(bool loaded);
  void RestoreRoadClosure();
  void HandOverToPlayer();
  Routine RestartLevelCoroutine();
  Routine NextLevelCoroutine();

  Routine NextTurnCoroutine();
  void BeginTurn();
  void NoteDueTutorials();
  void Produce();
  bool TutorialIsDue() const;
  void QueueDueTutorial();
  void CloseTurn();
  static void RefreshScoreDisplays();
  Routine GameFinishedCoroutine();
  Routine AutoCompleteCoroutine();
  void StoreResult();

  void SaveUnlessIdle();
  void WriteSlot(const std::string& prefix);
  void ReadSlot(const std::string& prefix);
  Routine LoadGameCoroutine(std::string prefix);

  /// The running turn has yet to make its goods.
  bool productionDue_ = false;
  /// The map is finished and its score has yet to be stored.
  bool resultDue_ = false;
};

}  // namespace hearthmere
