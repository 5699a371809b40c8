// The shelf that shows which cards a level adds to the deck and which it takes out.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Card_script;

class DeckMessage_script : public Global_script {
 public:
  void Start() override;

  void SetFromLoadedLevel();
  /// Forgets the cards' kinds, so that each is dressed anew the next time.
  void Clear();
  void Show();
  void Hide();

  void SetMapSizeSignFromLoadedLevel();
  void ShowMapSizeSign();
  void HideMapSizeSign();

  List<Ref<Card_script>> Cards;
  Ref<Object> MapSizeSign;
};

}  // namespace hearthmere
