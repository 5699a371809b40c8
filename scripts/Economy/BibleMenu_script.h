// The bible, which sells redraws of held cards for faith. Its menu is a price tag on each card.
#pragma once

#include "scripts/Economy/RealmMenu_script.h"

namespace hearthmere {

class BibleMenu_script : public RealmMenu_script {
 public:
  static constexpr int kHolders = 3;
  static constexpr int kRedrawPrice = 10;

  void Update() override;

  void DoOpen() override;
  void DoClose() override;
  /// Whether a tap on that holder's card may pay for a new one now.
  bool CanRedraw(int CardHolderInt) const;
  /// Pays for a new card in that holder, if it may.
  void DrawCard(int CardHolderInt);
  /// The first church of a game stands.
  void Activate();
  void Deactivate();
  /// Puts the prices back, and gives up a redraw that is under way.
  void Clear();
  /// Offered: shows the book open for a moment, then shut, then takes it away.
  void ShowDoCloseAnimation();

  List<Ref<Object>> PriceTags = List<Ref<Object>>(kHolders);
  List<int> Prices = List<int>(kHolders, kRedrawPrice);
  /// False from the start of a redraw until its card is in place.
  bool readyToDiscard = true;
  /// The holder being redrawn.
  int CardInt = 0;
  /// The phase in which all the tags pulse.
  float PublicT = 0;

 private:
  void PlayToggleSound(bool opening) override;
  void RefreshPriceTags();
  void LinkCards() const;
  void RemovePriceTag(int holder);
  Routine RefreshWhenDrawIsDone();
  Routine IntroduceCoroutine();
  Routine DoCloseAnimationCoroutine();
};

}  // namespace hearthmere
