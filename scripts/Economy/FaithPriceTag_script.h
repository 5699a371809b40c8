// The price of redrawing a held card: white and pulsing while faith pays it, otherwise red.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class NewSinusScalerFaithPriceTag_script;

class FaithPriceTag_script : public Global_script {
 public:
  void Configure(Fields& fields) override;

  void SetInt(int Value);

  Ref<NewSinusScalerFaithPriceTag_script> SinusScaler;
  Ref<TextMesh> Text, TextShadow;
  Ref<Object> IconTransform;
  int MyPrice = 0;
  /// The price is more than the player's faith.
  bool red = false;
};

}  // namespace hearthmere
