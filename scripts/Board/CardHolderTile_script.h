// One of the three slots in which the player holds a card.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class CardHolderTile_script : public Global_script {
 public:
  void Start() override;

  void DrawOneCard();
  /// Slides the slot down, swaps its card and slides it up again.
  Routine DrawCardCoroutine();
  Routine CardDrawAnimationDown();
  Routine CardDrawAnimationUp();
  /// Swaps the card for the next of the stack, without the slide.
  void ReplaceCard();
  /// Ends a draw where it stands and puts the slot back into its place.
  void StopDraw();
  /// The same, but a card that was about to be swapped is.
  void FinishDraw();
  /// A card whose countdown runs out is drawn anew.
  void CountDown();
  /// Puts a card of that kind into the slot at once.
  void SetCardInstant(const std::string& contentString);

  int MyInt = -1;
  bool animationDone = true;
  bool drawDone = true;
  int TurnsCounter = 9;
  Ref<Card_script> MyCard;

 private:
  Routine Slide(float y);
  void DiscardCard();
  void Hold(Card_script& card);

  bool swapDue_ = false;
};

}  // namespace hearthmere
