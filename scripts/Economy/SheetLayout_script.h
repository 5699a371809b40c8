// Fits a menu's parchment to what the level puts on it.
#pragma once

#include "scripts/Prelude.h"

namespace hearthmere {

/// Sits on a menu that has a "Sheet" and a "NameTag", and stacks its bands of slots between them.
class SheetLayout_script : public Component {
 public:
  /// Slots of one kind in centred rows.
  struct Band {
    List<Ref<Object>> slots;
    /// Stands above the slots, if there is one.
    Ref<Object> caption;
    int columns = 1;
    float scale = 1;
    /// How far the slots stand scaled down from `scale`, so that a screen's own scale for them, which a
    /// change of the screen lays over the one they have, is read back.
    float zoom = 1;
    /// The room of one slot at scale 1, and how far its pivot lies above the middle of that.
    Vec2 cell{1};
    float rise = 0;
  };

  void Configure(Fields& fields) override;

  /// Shows so many slots of each band and hides the rest. What outgrows the room is scaled down.
  void Arrange(const List<int>& counts);

 private:
  void FitSheet(Vec2 size);

  List<Band> bands_;
  /// The room for the sheet, in whose middle it lies.
  float top_ = 0, bottom_ = 0;
};

}  // namespace hearthmere
