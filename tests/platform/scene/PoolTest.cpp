// The pool that keeps a scene's objects side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/scene/Pool.h"

namespace platform {
namespace {

/// A size that no pooled class of the engine has, so that the test has the pool to itself.
constexpr std::size_t kSize = 40;
using TestPool = Pool<kSize, 8>;

std::vector<std::byte*> TakeMany(int count) {
  std::vector<std::byte*> places;
  places.reserve(count);
  for (int index = 0; index < count; ++index) places.push_back(static_cast<std::byte*>(TestPool::Take()));
  return places;
}

TEST(PoolTest, WhatIsMadeInARowLiesInARowAndDoesSoAgainOnceAllIsGone) {
  const std::vector<std::byte*> first = TakeMany(600);
  for (int index = 1; index < 256; ++index) EXPECT_EQ(first[index], first[index - 1] + kSize);

  // Given back out of order, with some kept: the places go round again, but none is handed out twice.
  std::vector<std::byte*> shuffled = first;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  for (std::size_t index = 1; index < shuffled.size(); ++index) TestPool::Give(shuffled[index]);
  std::vector<std::byte*> again = TakeMany(599);
  again.push_back(shuffled[0]);
  std::ranges::sort(again);
  EXPECT_EQ(std::ranges::adjacent_find(again), again.end());

  for (std::byte* place : again) TestPool::Give(place);
  EXPECT_EQ(TakeMany(600), first);
}

}  // namespace
}  // namespace platform
