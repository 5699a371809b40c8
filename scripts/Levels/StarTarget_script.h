// A star or scepter marker on the level's target bar.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class StarTarget_script : public Global_script {
 public:
  void Start() override;

  /// Shows the marker grey.
  void Lock();
  /// Shows the marker lit.
  void Unlock();

  List<Ref<SpriteView>> StarsList;

 private:
  void Dress(const char* starIcon, const char* scepterIcon, float alpha);
};

}  // namespace hearthmere
