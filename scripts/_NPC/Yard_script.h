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
  /// A child of the template, which keeps its place on the screen.
  struct Mark {
    Ref<Object> object;
    Vec2 place;
  };
  /// A point of the walk round the house, on the side of it that is up, right, down or left.
  struct Gate {
    int side;
    Vec2 point;
  };

  void LayHomePaths();
  void LayWorkPaths();
  void AddPath(const std::string& name, const List<Vec2>& points);
  List<Vec2> Way(Gate from, Gate to) const;
  List<Vec2> WayToDoor(Gate from) const;
  Gate GateNear(int side, Vec2 spot) const;
  Gate RoadGate() const;
  Gate WorkGate(int ownSide) const;
  int OnScreen(int ownSide) const;
  void SortAmongVillagers();

  // Places are as seen on the screen, from the tile's centre. Lists of four go by side: up, right, down
  // and left.
  List<Mark> marks_;
  /// Where the walk leaves off before the door; none for a building that nobody enters.
  std::optional<Vec2> threshold_;
  /// Half the width and height of the walk round the house.
  Vec2 walk_{0.43f, 0.38f};
  /// Where an outing leads: one spot before the house, or four of which the one on the road side counts.
  List<Vec2> idleSpots_;
  /// Where work on each neighbouring tile is done, or begins.
  List<Vec2> workSpots_;

  List<Ref<Object>> paths_;
  /// The quarter turns clockwise on the screen for which the yard is laid out.
  int turn_ = -1;
};

}  // namespace hearthmere
