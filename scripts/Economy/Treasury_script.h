// The treasury, which sells extra cards at doubling prices and keeps the free ones.
#pragma once

#include "scripts/Economy/RealmMenu_script.h"

namespace hearthmere {

class Card_script;
class ShopPriceTag_script;

class Treasury_script : public RealmMenu_script {
 public:
  static constexpr int kShopSlots = 16, kFreeSlots = 8;

  void Start() override;
  void Update() override;

  void DoOpen() override;
  void DoClose() override;
  /// Lays a card into every empty slot and brings the prices up to date.
  void Fill();
  void SetPriceTag(int i, const std::string& Content);
  void Clear();
  void ClearFreeCards();
  void AddFreeCards(const std::string& CardString, int Count);
  /// The kinds that are free or affordable now, each once.
  List<std::string> AllAvailableCards();
  Ref<ShopPriceTag_script> FindPriceTagForFreeCard(const std::string& CardString) const;
  void DisableAllQuestionmarks();

  /// Offered: lets the name tag grow in.
  void NameTagOn();
  /// Offered: shows the name tag at once, without letting it grow.
  void NameTagOnInstant();
  /// Offered: hides the name tag.
  void NameTagOff();
  /// Offered: leaves only the treasury and bible buttons, moved up into the first two places.
  void RemoveCastleButton();
  void RevertCastleButton();

  void SaveMyself(const std::string& Prefix);
  void LoadMyself();

  /// The shop slots, then the free slots; none where a slot is empty.
  List<Ref<Card_script>> CardList = List<Ref<Card_script>>(kShopSlots + kFreeSlots);
  List<Ref<ShopPriceTag_script>> PriceTagList = List<Ref<ShopPriceTag_script>>(kShopSlots + kFreeSlots);
  /// The multipliers of a loaded game, until the tags are made.
  List<int> LoadedMultipliers;
  bool castleButtonRemoved = false;
  List<Vec3> DefaultPositions;

 private:
  void Refill() override;
  Object& Place(int slot) const;
  void FillShop();
  void FillFreeCards(int count);
  void DropUsedUpFreeCards();
  void Stock(int slot, const std::string& kind);
  Card_script& MakeCard(int slot, const std::string& kind) const;
  void HangPriceTag(int slot) const;
  /// Whether a card of the kind fits on a free tile: the placement check alone, as the game-over test
  /// asks it.
  static bool Fits(const std::string& kind);
  void ClearSlots(int first);
};

}  // namespace hearthmere
