/*
 * Picks a bar's large change and range from the size of its value, keeping no state.
 */
#include "model/ScrollRules.h"

#include <cstdlib>

namespace kavrel {

int LargeChangeSteps(int value, int largeChange) {
  const int magnitude = std::abs(value);
  // Later matches overwrite earlier ones, so 600 ends at 50.
  if (magnitude > 100) largeChange = 10;
  if (magnitude > 200) largeChange = 20;
  if (magnitude > 500) largeChange = 50;
  if (magnitude > 1000) largeChange = 100;
  if (magnitude > 2000) largeChange = 200;
  if (magnitude > 5000) largeChange = 500;
  if (magnitude > 10000) largeChange = 1000;
  return largeChange;
}

std::optional<ScrollRange> ScrollAutoRange(int value, bool fromZero) {
  double m = 100;
  while (value <= -0.9 * m || value >= 0.9 * m) m *= 2;
  // 23040 equals 0.9 * 25600, so m doubles to 51200.
  if (m > 32767) return std::nullopt;
  const int top = static_cast<int>(m);
  return ScrollRange{fromZero ? 0 : -top, top};
}

}  // namespace kavrel
