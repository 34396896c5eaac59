#include "core/trace/Halving.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kavrel;

// A vertical ray down from (0, 0) into a circle of radius 50 centred 60 below: the surface
// lies at y = -10; the search walks down while points stay outside.
TEST(Halving, FindsCrossingWithinLastStepFromTheAcceptedSide) {
  RayAtHeight ray{0, 0, 0};
  auto inside = [](const HalvingPoint& p) { return p.x * p.x + (p.y + 60) * (p.y + 60) < 2500; };
  HalvingPoint hit = HalvingOnRay(ray, 0, -8, kHalvingMoves, inside);
  EXPECT_GE(hit.y, -10);
  EXPECT_LT(hit.y, -10 + 8.0 / (1 << 20));
}

TEST(Halving, KeepsTheLastTriedXAndStopsAtReach) {
  // Slanted ray, nothing ever rejected: the search runs its full reach 2·s·(1 - 2^-21).
  RayAtHeight ray{1, 2, 0.5};
  HalvingPoint hit = HalvingOnRay(ray, 2, -4, kHalvingMoves, [](const HalvingPoint&) { return false; });
  EXPECT_DOUBLE_EQ(hit.y, 2 - 8 * (1 - std::ldexp(1.0, -21)));
  EXPECT_DOUBLE_EQ(hit.x, 1 + (hit.y - 2) * 0.5);
  // Everything rejected: t never moves, but x is that of the last (rejected) point tried.
  HalvingPoint stay = HalvingOnRay(ray, 2, -4, kHalvingMoves, [](const HalvingPoint&) { return true; });
  EXPECT_EQ(stay.y, 2);
  EXPECT_DOUBLE_EQ(stay.x, 1 + (-4 * std::ldexp(1.0, -20)) * 0.5);
}
