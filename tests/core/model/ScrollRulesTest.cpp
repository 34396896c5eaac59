/*
 * Checks how a scroll bar's large step and its range are derived from the value it stands at.
 */
#include "model/ScrollRules.h"

#include <gtest/gtest.h>

using namespace kavrel;

// The sign is ignored and each bound belongs to the smaller step: 200 gives 10, 201 gives 20. Up
// to 100 the earlier step is kept.
TEST(ScrollRules, LargeChangeByTheSizeOfTheValue) {
  struct Case { int value, before, after; } cases[] = {
      {0, 7, 7},       {100, 7, 7},      {-100, 7, 7},    {101, 7, 10},   {200, 7, 10},
      {201, 7, 20},    {501, 7, 50},     {1000, 7, 50},   {1001, 7, 100}, {-2001, 7, 200},
      {5001, 7, 500},  {10000, 7, 500},  {10001, 7, 1000}, {-32768, 7, 1000},
  };
  for (const Case& c : cases) EXPECT_EQ(LargeChangeSteps(c.value, c.before), c.after) << c.value;
}

// The range doubles from 100 until the value lies below 90 percent of it: 89 fits 100, 90 needs
// 200. At 23040, which is 90 percent of 25600, no range is given.
TEST(ScrollRules, RangeHoldsTheValueWithinNinetyPercent) {
  struct Case { int value; bool fromZero; int min, max; } cases[] = {
      {0, false, -100, 100},      {89, false, -100, 100},    {90, false, -200, 200},
      {-90, false, -200, 200},    {-50, false, -100, 100},   {5000, false, -6400, 6400},
      {23039, false, -25600, 25600}, {1000, true, 0, 1600},  {1, true, 0, 100},
  };
  for (const Case& c : cases) {
    std::optional<ScrollRange> r = ScrollAutoRange(c.value, c.fromZero);
    ASSERT_TRUE(r) << c.value;
    EXPECT_EQ(r->min, c.min) << c.value;
    EXPECT_EQ(r->max, c.max) << c.value;
  }
  for (int v : {23040, -23040, 32767, -32768}) EXPECT_FALSE(ScrollAutoRange(v, false)) << v;
}
