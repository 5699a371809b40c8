// Lays out the door and the paths of a building. A house stands upright on the screen however its tile
// is turned, so the way from its road to its door depends on the turn and on the orientation.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class Yard_script : public Global_script {
 public:
  void Configure(Fields& fields) override;

  /// Places the model's marks and paths for its present rotation. Its tile calls this after a turn.
  void LayOut();

 private:
  /// A child that keeps its place on the screen.
  struct Mark {
    Ref<Object> object;
    Vec2 place;
  };

  int ScreenSide(std::string_view side) const;
  void LayPaths();
  void LayWorkPaths();
  void AddPath(const std::string& name, const List<Vec2>& points);
  void SortAmongVillagers();
  Vec2 ToLocal(Vec2 onScreen) const;

  // Places are as seen on the screen, from the tile's centre.
  List<Mark> marks_;
  Vec2 door_{0};
  /// Where a villager stands on an outing.
  std::optional<Vec2> idlePoint_;
  /// Outings lead to the road, from which the King sets off.
  bool idleAtRoad_ = false;
  /// Where work is done above, right of, below and left of the house.
  List<Vec2> workSpots_;
  /// Half the width and height of the ring round a well.
  std::optional<Vec2> ring_;
  /// The paths lead to all four sides, not to the road alone.
  bool fieldPaths_ = false;

  List<Ref<Object>> paths_;
  /// Quarter turns clockwise on the screen for which the yard is laid out.
  int turn_ = -1;
};

}  // namespace hearthmere
