// One achievement: its tile on a page, its progress and its description. The object's name is its id.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class ProgressBar_script;

class Achievement_script : public Global_script {
 public:
  void Configure(Fields& fields) override;
  void Start() override;
  /// A tap shows or hides the description.
  void OnRelease() override;

  /// Fills the bar and then unlocks the tile; `animating` tells of the end.
  void ActivateAnimation();
  Routine ActivateAnimationCoroutine();
  /// Takes on the unlocked look and drops the bar.
  void Activate();
  /// Offered: takes on the locked look.
  void Deactivate();
  void Highlight();
  void Deselect();
  /// Its lines in the player's language; the first is its title.
  std::string Description() const;

  int Progress = 0;
  int Target = 1;
  bool isUnlocked = false;
  /// Three lines for each language; scene files call them "InfoENLine1" and so on.
  std::map<std::string, std::array<std::string, 3>> InfoLines;
  Color DefaultBackgroundColor, HighlightedColor;
  /// The colour of an unlocked tile.
  Color NewBackgroundColor{1, 0.855f, 0, 0.39f};
  /// None once the tile is unlocked.
  Ref<ProgressBar_script> MyProgressBar;
  /// Where the tile stands within its parent on the page.
  Vec3 DefaultPosition{0};
  bool animating = false;

 private:
  void ShowLook(bool unlocked);
};

}  // namespace hearthmere
