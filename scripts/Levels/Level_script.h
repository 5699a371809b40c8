// Starts, scores and rates the level whose record lies on the same object.
#pragma once

#include "scripts/Global_script.h"
#include "scripts/Levels/LevelInfo_script.h"

namespace hearthmere {

class Level_script : public Global_script {
 public:
  static constexpr int kHighscorePlaces = 5;

  /// Takes the record, which is therefore there for every start step.
  void Configure(Fields& fields) override;

  /// Whether this campaign slot holds no level.
  bool IsBlank() const;

  void StartLevel();
  void FadeOutThenStart();
  Routine FadeOutThenStartCoroutine();
  /// Hands out the record's starting goods and free cards, and sets the score to 0.
  void GiveStartingSupplies();

  /// Takes the score from the running game.
  void RefreshScore();
  /// The rating of the stored best score, and that of the running game.
  int HowManyStarsUnlocked();
  int HowManyStarsUnlockedNow() const;

  int GetHighScore();
  /// Keeps the score if it is the best so far; does not write the store to disk.
  void SaveScore();
  void LoadHighscoreList();
  void SaveHighscoreList();
  /// The place that the score takes in the loaded list, or -1.
  int AddToHighscoreList(int NewScore);

  /// The goods that can be made here or are in stock, and the consumable ones among them.
  List<std::string> UnlockedItems() const;
  List<std::string> UnlockedGoods() const;

  int Score = 0;
  int HighScore = 0;
  /// The campaign level's number, counted from 1; 0 until it is known, and on sandbox maps.
  int Identifyer = 0;
  Ref<LevelInfo_script> LevelInfo;
  /// The rating that the level had before the running game.
  int HowMayStarsPrev = -1;
  /// The five best scores, descending; 0 is an empty place.
  List<int> HighscoreList = List<int>(kHighscorePlaces, 0);
  /// The place of the latest entry in that list, or -1.
  int NewestScoreInt = -1;
};

}  // namespace hearthmere
