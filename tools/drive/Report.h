// Measures the campaign: how the good and the aimless player fare on each level over many seeds.
#pragma once

#include <iosfwd>

namespace hearthmere {

struct ReportOptions {
  unsigned firstSeed = 1, lastSeed = 1;
  /// 0 for all of them.
  int level = 0;
  /// Adds the scores, seed by seed with -1 for a lost game.
  bool scores = false;
  /// How many games run at once; 0 for one on each core.
  unsigned jobs = 0;
};

/// Plays on all cores or as many as asked, each game on an empty profile, and writes one line of JSON for
/// each level. Tells whether every game ran without a script error, without a move that could not be made,
/// and without coming to a point where no move was left while the game went on.
bool Report(const ReportOptions& options, std::ostream& lines);

}  // namespace hearthmere
