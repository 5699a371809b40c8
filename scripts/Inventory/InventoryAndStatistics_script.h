// The goods store: stock, storage capacity, the history of the turns and the points they earn.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

/// It checks nothing: producers keep within the capacity, and buyers within the stock.
class InventoryAndStatistics_script : public Global_script {
 public:
  /// The room that each new producer brings for its good.
  static constexpr int kProducerStorage = 10;

  void Start() override;

  /// The stock; for a name that ends in "+", the good's best turn.
  int GetInventoryCount(const std::string& Item) const;
  int GetStorageMax(const std::string& Item) const;
  /// The capacity less the stock; gifts can push it below 0.
  int FreeStorage(const std::string& Item) const;
  /// The largest net change in one turn, and 0 until a turn has finished.
  int GetPlusHighscore(const std::string& Item) const;
  /// The net change in the last finished turn.
  int GetInventoryGain(const std::string& Item) const;
  /// By how much the last finished turn beat the one before it, once there are two.
  std::optional<int> GetTrend(const std::string& Item) const;
  /// The economy points that so many units earn.
  static int ConvertToScore(const std::string& Item, int Count);

  /// Only a logged addition counts as gain, points and achievement progress; the others are gifts.
  void AddToInventory(const std::string& Type, int Quantitiy, bool logEntry);
  void RemoveFromInventory(const std::string& Type, int Quantitiy);
  /// With "All", raises every capacity. Any other item changes nothing.
  void IncreaseStorage(const std::string& Item, int ByCount);
  /// Makes room for more of one good; its plate and the target bar's storage limit follow.
  void RaiseStorage(const std::string& good, int amount = kProducerStorage);
  void ClearEverything();
  /// Offered: sets every stock to 0 and changes nothing else.
  void ClearInventory();
  /// Closes the turn's books and hands its points to the panels.
  void CallNextTurn();

  /// Writes the books into a slot. The finished turns that the slot holds already are left as they are.
  void SaveMyself(const std::string& Prefix);
  void LoadMyself();

  // One entry for each good, by goods index.
  List<int> InventoryCount;
  List<int> StorageCapacity;
  /// Logged additions less removals.
  List<int> InventoryGainThisTurn;
  /// For each finished turn, its net change and the stock at its end.
  List<List<int>> TurnsListGain, TurnsTotal;
  /// 1 once the tutorial on production, or on processing, was asked for in this game.
  int woodProduced = 0, planksProduced = 0;
  /// Logged additions alone. This and the two counters below are reset when the next turn begins.
  List<int> GainOnlyThisTurn;
  /// Skips the next warning that wood runs short.
  bool overrideConsumptionWarning = false;
  int PointsThisTurn = 0, FaithThisTurn = 0;

 private:
  void Change(const std::string& good, int amount, bool logged);
  void RequestTutorials(const std::string& good, bool logged);
  void Reward(const std::string& good, int amount);
  void CheckWoodConsumption();
  int FirstUnsavedTurn(const std::string& prefix) const;

  /// The slot that holds the history of this game's finished turns, and up to which turn.
  struct {
    std::string prefix;
    int turns = 0;
  } savedHistory_;
};

}  // namespace hearthmere
