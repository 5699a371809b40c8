/*
 * Packs rectangles by laying them one at a time, tallest first, against a skyline that records how
 * deep each stretch of the sheet is filled. The whole layout is repeated for narrower and narrower
 * sheets, and the one with the least area wins. Gaps that end up beneath the skyline are not used
 * again.
 */
#include "tools/bake-art/Packer.h"

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>
#include <utility>

namespace bake {
namespace {

constexpr int kWidthStep = 32;

/// The outline of what has been packed: rectangles are laid against it, as near the top as they fit.
class Skyline {
 public:
  explicit Skyline(int width) : width_(width) {}

  // The rectangle must be no wider than the sheet, or no step fits and the depth stays at INT_MAX.
  // Of equally high places the leftmost wins.
  Point Place(Size size) {
    Point best{0, INT_MAX};
    for (auto step = steps_.cbegin(); step != steps_.cend() && step->first + size.width <= width_; ++step) {
      const int y = DepthOver(step, size.width);
      if (y < best.y) best = {step->first, y};
    }
    Fill(best.x, best.x + size.width, best.y + size.height);
    return best;
  }

 private:
  using Steps = std::map<int, int>;  // From each x on, the first free y.

  int DepthOver(Steps::const_iterator step, int width) const {
    const int right = step->first + width;
    int depth = 0;
    for (; step != steps_.end() && step->first < right; ++step) depth = std::max(depth, step->second);
    return depth;
  }

  // On an empty outline, a rectangle 10 wide and 5 high leaves 5 from x 0 on and 0 from x 10 on.
  // The depth at the right edge is read first, since the step that holds it may be erased.
  void Fill(int left, int right, int depth) {
    const int depth_beyond = std::prev(steps_.upper_bound(right))->second;
    steps_.erase(steps_.lower_bound(left), steps_.upper_bound(right));
    steps_[left] = depth;
    steps_[right] = depth_beyond;
  }

  int width_;
  Steps steps_{{0, 0}};
};

std::vector<size_t> TallestFirst(const std::vector<Size>& rectangles) {
  std::vector<size_t> order(rectangles.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indexes rather than sizes, so that corners can be stored in the order given.
  std::ranges::stable_sort(order, std::greater{},
                           [&](size_t i) { return std::pair(rectangles[i].height, rectangles[i].width); });
  return order;
}

Packing PackToWidth(const std::vector<Size>& rectangles, const std::vector<size_t>& order, int width) {
  Packing packing{{}, std::vector<Point>(rectangles.size())};
  Skyline skyline(width);
  for (const size_t i : order) {
    const Point corner = packing.corners[i] = skyline.Place(rectangles[i]);
    packing.size.width = std::max(packing.size.width, corner.x + rectangles[i].width);
    packing.size.height = std::max(packing.size.height, corner.y + rectangles[i].height);
  }
  return packing;
}

}  // namespace

// Needs at least one rectangle, as the widest of none is undefined.
std::optional<Packing> Pack(const std::vector<Size>& rectangles) {
  const std::vector<size_t> order = TallestFirst(rectangles);
  const int widest = std::ranges::max(rectangles, {}, &Size::width).width;
  std::optional<Packing> best;
  for (int width = kLargestSide; width >= widest; width -= kWidthStep) {
    Packing packing = PackToWidth(rectangles, order, width);
    // The first width that makes the sheet too high ends the search, and what was found before it
    // stands.
    if (packing.size.height > kLargestSide) break;
    if (!best || packing.size.Area() < best->size.Area()) best = std::move(packing);
  }
  return best;
}

}  // namespace bake
