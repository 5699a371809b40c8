// Cuts the bilingual text that the scene gives a label, and its shadow, to the player's language.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Translator_script : public Global_script {
 public:
  void Start() override;

 private:
  Routine TranslateCoroutine();
};

}  // namespace hearthmere
