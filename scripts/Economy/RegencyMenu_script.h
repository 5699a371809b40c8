// The regency, which pairs consumable goods with the kinds of building that they boost.
#pragma once

#include "scripts/Economy/RealmMenu_script.h"

namespace hearthmere {

class RegencyMenuEntry_script;

/// A good has at most one consumer, and a consumer at most one good.
class RegencyMenu_script : public RealmMenu_script {
 public:
  using Entry = Ref<RegencyMenuEntry_script>;

  void Start() override;
  void Update() override;

  /// The good paired with that kind of consumer, or "".
  std::string Consuming(const std::string& Building) const;
  /// The consumers of the good that the level has.
  List<std::string> GetConsumersList(const std::string& ForGood) const;
  /// Mines are offered jam, and turn it down.
  static bool Refuses(const std::string& consumer, const std::string& good);
  static Color BackgroundColorFor(const std::string& Consumer);

  void DoOpen() override;
  void DoClose() override;
  /// Shows the level's consumables.
  void Fill();
  /// Empties every slot and forgets every pairing.
  void Clear();
  void DisableAllQuestionmarks();
  void BlinkCrown();
  /// The slot that shows the good or the consumer, or none.
  Entry FindEntryByString(const std::string& EntryToFind) const;

  /// Selects a good and offers its consumers.
  void SetReadyForPairingGood(RegencyMenuEntry_script& Good);
  void ClearReadyForPairingGood();
  void ShowBuildingsForSelection();
  /// Releases the consumer's old good first. Silent while a game is being loaded.
  void MakePairing(RegencyMenuEntry_script& Good, RegencyMenuEntry_script& Building);
  /// Takes the good by value: it may be the text of the very entry that this clears.
  void RemovePairingGood(std::string Good);
  /// Offered: ends the pairing of a building.
  void RemovePairingBuilding(const std::string& Building);

  void SaveMyself(const std::string& Prefix) const;
  void LoadMyself();

  List<Entry> GoodsPrefabs, BuildingsPrefabs;
  /// The selected good, or none.
  Entry ReadyForPairingGood;
  /// The pairs, index by index, in the order in which they were made.
  List<std::string> PairingListBuilding, PairingListGood;
  Ref<TextMesh> ConsumptionText, ConsumptionTextShadow;
  /// The goods slot after the last good, which cancels a selection.
  int DeselectorInt = 0;

 private:
  void Refill() override;
  /// Finds the slots and the header of the bound panel.
  void BindSlots();
  List<Entry> AllEntries() const;
  void SetHeader(const std::string& text);
  void ErasePair(int index);
  /// The ring and the consumer's picture of a paired good's slot.
  void ShowPaired(RegencyMenuEntry_script& Good, const std::string& kind);
};

}  // namespace hearthmere
