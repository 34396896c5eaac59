#include "core/model/BoxEdit.h"

#include <gtest/gtest.h>

using namespace kavrel;

TEST(BoxEdit, TakesWhatTheHandlerLeavesAsTyped) {
  struct Case {
    int box;
    const char* text;
    int min, max;
    bool taken;
  } cases[] = {
      // Velocities: the prefixes of 1480 lie below the bar's minimum, the whole number within.
      {3, "1", 250, 32000, false}, {3, "148", 250, 32000, false}, {3, "1480", 250, 32000, true},
      {3, "32000", 250, 32000, true}, {3, "99999", 250, 32000, false},
      // Written otherwise than the box writes it: the bar's value would come back as "2326",
      // "1480", "1000" or "5".
      {2, "2325.5", 250, 32000, false}, {3, "01480", 250, 32000, false}, {4, "1e3", 250, 32000, false},
      {4, " 5920", 250, 32000, false}, {4, "", 250, 32000, false}, {4, "-", 250, 32000, false},
      // Ray count: odd only, from the bar's minimum.
      {5, "2", 3, 1023, false}, {5, "21", 3, 1023, true}, {5, "20", 3, 1023, false}, {5, "1025", 3, 1023, false},
      // Tenths: one decimal, within the range; "0." and "0.50" come back as "0" and "0.5".
      {13, "0", 1, 10000, false}, {13, "0.", 1, 10000, false}, {13, "0.5", 1, 10000, true},
      {13, "0.50", 1, 10000, false}, {13, "0.15", 1, 10000, false}, {13, "0.3", 1, 10000, true},
      {13, "1000.1", 1, 10000, false}, {9, "-90", -900, 900, true}, {9, "-90.5", -900, 900, false},
      // Position and radius bars widen to a typed value, within 16 bits; box 7 stays above 0.
      {0, "500", -3000, 3000, true}, {0, "-500", -3000, 3000, true}, {0, "3276.7", -3000, 3000, false},
      {7, "2500", 1, 30000, true}, {7, "0", 0, 100, false}, {7, "-5", 0, 100, false}, {7, "0.1", 0, 100, true},
      {10, "-5", 0, 100, false}, {6, "200", 1, 1800, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TakesAsTyped(c.box, c.text, c.min, c.max), c.taken) << "box " << c.box << " '" << c.text << "'";
}

TEST(BoxEdit, PositionAndRadiusBarsWidenToTheirBoxes) {
  struct Case {
    int box;
    double scaled;
    BarRange before, after;
  } cases[] = {
      {7, 300, {0, 200}, {0, 300}},          {10, 250, {0, 200}, {0, 250}},
      {7, -50, {0, 200}, {0, 200}},          {1, -4000, {-400, 400}, {-4000, 400}},
      {15, 600.7, {-200, 200}, {-200, 600}}, {0, 40000, {-3000, 3000}, {-3000, 3000}},
      {0, -32768, {-3000, 3000}, {-32768, 3000}}, {2, 40000, {250, 32000}, {250, 32000}},
      {1, 150, {-400, 400}, {-400, 400}},
  };
  for (const Case& c : cases) EXPECT_EQ(RangeHolding(c.box, c.scaled, c.before), c.after) << "box " << c.box;
}
