// The tag on a treasury card: its price, or how many free ones are left.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Card_script;

class ShopPriceTag_script : public Global_script {
 public:
  void Configure(Fields& fields) override;

  /// Takes a good and its base amount, or nothing for no price, and marks the card by `fits`. A card too
  /// dear cannot be touched, and its price is red; one that fits nowhere says so across it, and can be
  /// tapped for its scroll, but not dragged.
  void Set(const List<std::string>& PriceList);
  /// Shows nothing and costs nothing.
  void Clear();
  /// Shows nothing and lets the card be touched.
  void ClearEverything();
  void DisableCard();
  void EnableCard();
  void SetCardsRemaining();
  void FreeCardMinusOne();

  // A and B are the layout for two goods; a price in one good uses C.
  Ref<SpriteView> IconA, IconAShadow, IconB, IconBShadow, IconC, IconCShadow;
  Ref<TextMesh> TextA, TextAShadow, TextB, TextBShadow, TextC, TextCShadow;
  Ref<TextMesh> FreeCardCounter, FreeCardCounterShadow;
  /// The price to pay, multiplier included, and its good.
  int CostA = 0, CostB = 0;
  std::string ContentA, ContentB;
  Ref<Card_script> MyCard;
  /// Doubles with every card bought from the slot.
  int CostMultiplier = 1;
  /// Whether the card can be taken: the stock pays the price, if it has one, and the card fits somewhere.
  bool available = true;
  /// Whether a card of the kind fits anywhere on the board, bought or free; set before the price.
  bool fits = true;

 private:
  void Blank();
  void ShowPrice(bool affordable);
};

}  // namespace hearthmere
