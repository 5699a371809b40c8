// The records of stock, best turns and points for each board size, and the running game's values.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class HighscoreManager_script : public Global_script {
 public:
  void Start() override;

  void LoadMyself();
  /// Offered: writes every record back to the store.
  void SaveMyself() const;
  /// Takes the running game's values at the end of a turn.
  void UpdateCurrentList();
  /// Offered: brings the scoreboard in front of the camera.
  void ShowScoreboard();
  void HideScoreboard();
  /// Offered: writes a greeting to the log.
  void SayHi() const;

  /// The names of the values in every list: each good, the good with "+" for its best turn, "Score".
  List<std::string> IndexList;
  List<int> HighscoreList7x5, HighscoreList11x7, HighscoreList15x9, HighscoreList19x11;
  List<int> HighscoreList23x13, HighscoreList27x15, HighscoreList31x17, HighscoreList35x19;
  List<int> CurrentGameScoreList;
  Ref<Object> ScoreboardTransform;
  Ref<TextMesh> HighscoreText;
  bool scoreboardOn = false;
  /// The board size of the campaign game being played.
  std::string MenuMapSizeString;
};

}  // namespace hearthmere
