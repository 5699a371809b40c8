// Finds the way from tile to tile along the roads, and remembers what it has found.
#pragma once

#include "scripts/Global_script.h"

namespace hearthmere {

class GlobalNavigationController_script : public Global_script {
 public:
  /// One remembered search.
  struct RoadPath {
    int FromInt = 0;
    int ToInt = 0;
    /// The side by which the route had to leave its first tile; "" for any.
    std::string CardinalString;
    /// Start first and goal last; empty when no road leads there.
    List<int> ThisPath;
    /// No new road can shorten it.
    bool isSolid = false;
    /// The tiles of the equally short routes that the search kept, which is `ThisPath` alone.
    List<int> Alternates;
  };

  void Configure(Fields& fields) override;

  /// The shortest route; of several, the one that goes straight on, else right, else left at the first
  /// tile where they part. Empty without a road, and no list at all from a tile to itself.
  std::optional<List<int>> PathFromTo(int From, int To, const std::string& Cardinal = "");
  /// The steps of that route, or -1.
  int DistanceFromTo(int From, int To);
  int NearestCastleFrom(int Tile);
  /// The side by which each tile of a route is left.
  static List<std::string> GetStringPath(const List<int>& IntPath);
  void ClearAll();
  /// Forgets the routes that a new road might shorten.
  void CleanUpPathList();

  /// A single 0 stands for a castle that is not known yet.
  List<int> CastleTileIntList{0};
  List<RoadPath> RoadPathList;
  /// The next request is searched anew.
  bool forceNewSearch = false;

 private:
  int ListIndex(int From, int To, const std::string& Cardinal) const;
  int MakePathReturnIndex(int From, int To, const std::string& Cardinal);
  List<int> ReturnPathList(int RoadPathListIndex) const;
  static bool CheckPath(const RoadPath& PathToCheck);
  static int ShortestPathLengthPossible(int From, int To);
};

}  // namespace hearthmere
