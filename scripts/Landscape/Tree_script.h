// One tree of a forest or an orchard, on the board or on a card.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Tree_script : public Global_script {
 public:
  static constexpr char kFullGrown[] = "fullGrown";
  static constexpr char kAppleTree[] = "Apple Tree";
  /// An apple tree to which a villager is on the way to pick its apples.
  static constexpr char kReserved[] = "_";
  static constexpr char kHidden[] = "Hidden";
  static constexpr char kGrowing[] = "growing";
  static constexpr char kBeingDestroyed[] = "BeingDestroyed";

  void Start() override;

  /// Becomes a grown tree of a random kind.
  void Set();
  void MakeAppleTree();
  /// Quarter turns clockwise.
  void SetRotation(int Rot);
  void Hide();
  /// Shows the picture and leaves the status as it is.
  void Show();
  void Shake();
  void ShakeLittle();
  /// Offered: makes the tree a small one that is still growing.
  void MakeSapling();
  /// Offered: swells for a moment.
  void Plop();
  /// Offered: blinks and is then hidden.
  void BeDestroyed();

  std::string Status;
  int MyRotation = 0;
  /// On a card, the depth below the card.
  float MyZ = 0;
  /// The tile, and the tree's slot on it.
  int MyTileInt = 0, MyAPInt = 0;
  /// The index into `TreeSprites`.
  int MySpriteInt = 0;

 private:
  void Sway(std::string_view name, float distance, float seconds);
  Routine SwayCoroutine(Vec2 offset, float seconds);
  Routine PlopCoroutine();
  Routine BeDestroyedCoroutine();
};

}  // namespace hearthmere
