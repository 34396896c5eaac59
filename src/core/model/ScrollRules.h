#pragma once
// The range rules of the program's scroll bars, shared by the parameter table and the
// ray-mode window. Values are the bars' 16-bit values.
#include <optional>

namespace kavrel {

// The large change by the magnitude of the value: above 100 it is 10, above 200 20, above
// 500 50, above 1000 100, above 2000 200, above 5000 500, above 10000 1000; at 100 or less
// the bar keeps the large change it has.
int LargeChangeSteps(int value, int largeChange);

struct ScrollRange {
  int min, max;
};

// The range of a position or radius bar around its value: the smallest m of 100, 200, 400,
// ... that holds the value strictly within 90 percent, as -m..m, or 0..m for a bar that runs
// from zero. Nothing when m would leave the 16-bit values (a magnitude of 23040 or more).
std::optional<ScrollRange> ScrollAutoRange(int value, bool fromZero);

}  // namespace kavrel
