#include "core/model/BoxEdit.h"

#include <gtest/gtest.h>

using namespace kavrel;

namespace {

// Rows of the kinds the window's boxes are, written out here: only the scale and the rule
// columns matter to the box rules.
constexpr ParamRow Row(int factor, RangeGrowth growth = RangeGrowth::None, double lowest = 0, bool odd = false,
                       bool floorZero = false) {
  return {0, factor, 0, 0, 1, 1, "", true, 0, &BoxValues::XtalPosY, BoxReading::Plain, growth, lowest, odd, floorZero};
}
constexpr ParamRow kVelocity = Row(1);
constexpr ParamRow kRays = Row(1, RangeGrowth::None, 0, true);
constexpr ParamRow kTenths = Row(10);
constexpr ParamRow kPosition = Row(10, RangeGrowth::Both);
constexpr ParamRow kEntryRadius = Row(10, RangeGrowth::Upwards, 0.01, false, true);
constexpr ParamRow kInnerRadius = Row(10, RangeGrowth::Upwards, 0, false, true);

}  // namespace

TEST(BoxEdit, TakesWhatTheHandlerLeavesAsTyped) {
  struct Case {
    const ParamRow& row;
    const char* text;
    BarState bar;
    bool taken;
  } cases[] = {
      // Velocities: the prefixes of 1480 lie below the bar's minimum, the whole number within.
      {kVelocity, "1", {1500, 250, 32000}, false}, {kVelocity, "148", {1500, 250, 32000}, false},
      {kVelocity, "1480", {1500, 250, 32000}, true}, {kVelocity, "32000", {1500, 250, 32000}, true},
      {kVelocity, "99999", {1500, 250, 32000}, false},
      // A whole-number bar moved to 2326 writes that back; one already at 2325 keeps the text.
      {kVelocity, "2325.5", {2000, 250, 32000}, false}, {kVelocity, "2325.5", {2325, 250, 32000}, true},
      // Numbers the bar takes as they stand, however written, stay as typed.
      {kVelocity, "01480", {1500, 250, 32000}, true}, {kVelocity, "1e3", {5920, 250, 32000}, true},
      {kVelocity, " 5920", {5920, 250, 32000}, true}, {kTenths, "0.50", {100, 1, 10000}, true},
      {kVelocity, "", {5920, 250, 32000}, false}, {kVelocity, "-", {5920, 250, 32000}, false},
      // Ray count: odd only, from the bar's minimum.
      {kRays, "2", {13, 3, 1023}, false}, {kRays, "21", {13, 3, 1023}, true},
      {kRays, "20", {13, 3, 1023}, false}, {kRays, "1025", {13, 3, 1023}, false},
      // Tenths: within the range, in the bar's steps.
      {kTenths, "0", {100, 1, 10000}, false}, {kTenths, "0.", {100, 1, 10000}, false},
      {kTenths, "0.5", {100, 1, 10000}, true}, {kTenths, "0.15", {100, 1, 10000}, false},
      {kTenths, "0.3", {100, 1, 10000}, true}, {kTenths, "1000.1", {100, 1, 10000}, false},
      {kTenths, "-90", {10, -900, 900}, true}, {kTenths, "-90.5", {10, -900, 900}, false},
      {kTenths, "200", {100, 1, 1800}, false},
      // Position and radius bars widen to a typed value, within 16 bits; the entry radius
      // stays above 0.
      {kPosition, "500", {100, -3000, 3000}, true}, {kPosition, "-500", {100, -3000, 3000}, true},
      {kPosition, "3276.7", {100, -3000, 3000}, false}, {kEntryRadius, "2500", {1000, 1, 30000}, true},
      {kEntryRadius, "0", {50, 0, 100}, false}, {kEntryRadius, "-5", {50, 0, 100}, false},
      {kEntryRadius, "0.1", {50, 0, 100}, true}, {kInnerRadius, "-5", {50, 0, 100}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TakesAsTyped(c.row, c.text, c.bar), c.taken) << "'" << c.text << "' at " << c.bar.value;
}

// What box and bar come to: every rule of the table's columns, and the handlers' own steps
// (the write-back in the bar's steps, the range re-centred on the value).
TEST(BoxEdit, TakeBoxTextGivesTheTextTheBarAndTheRange) {
  struct Case {
    const char* what;
    const ParamRow& row;
    const char* text;
    BarState before;
    const char* shown;
    BarState after;
  } cases[] = {
      {"whole number", kVelocity, "3000", {2325, 250, 32000}, "3000", {3000, 250, 32000}},
      {"rounded by the bar", kVelocity, "2325.5", {2000, 250, 32000}, "2326", {2326, 250, 32000}},
      {"same integer part", kVelocity, "2325.5", {2325, 250, 32000}, "2325.5", {2325, 250, 32000}},
      {"above the range", kVelocity, "40000", {1500, 250, 32000}, "32000", {32000, 250, 32000}},
      {"below the range", kVelocity, "12", {1500, 250, 32000}, "250", {250, 250, 32000}},
      {"even count goes up", kRays, "14", {13, 3, 1023}, "15", {15, 3, 1023}},
      {"count over the top", kRays, "1024", {13, 3, 1023}, "1023", {1023, 3, 1023}},
      {"count of 0", kRays, "0", {13, 3, 1023}, "3", {3, 3, 1023}},
      {"second decimal", kTenths, "0.15", {100, 1, 10000}, "0.2", {2, 1, 10000}},
      {"half to even", kTenths, "0.25", {100, 1, 10000}, "0.2", {2, 1, 10000}},
      {"position grows", kPosition, "500", {100, -3000, 3000}, "500", {5000, -6400, 6400}},
      {"position narrows", kPosition, "-5", {100, -3000, 3000}, "-5", {-50, -100, 100}},
      {"too large to centre", kPosition, "2304", {100, -3000, 3000}, "2304", {23040, -3000, 23040}},
      {"pasted huge", kPosition, "1e9", {100, -3000, 3000}, "300", {3000, -6400, 6400}},
      {"radius from 0", kInnerRadius, "7.5", {500, 1, 30000}, "7.5", {75, 0, 100}},
      {"radius grows up only", kInnerRadius, "-5", {500, 1, 30000}, "0.1", {1, 0, 100}},
      // The entry radius: raised to 0.01, then to the bar's 0.1 while its range starts at 1;
      // once the range starts at 0 it keeps the 0.01.
      {"entry radius 0", kEntryRadius, "0", {1000, 1, 30000}, "0.1", {1, 0, 100}},
      {"entry radius below 0", kEntryRadius, "-4", {1, 0, 100}, "0.01", {0, 0, 100}},
  };
  for (const Case& c : cases) {
    const BoxOutcome out = TakeBoxText(c.row, c.text, c.before);
    EXPECT_TRUE(out.number) << c.what;
    EXPECT_EQ(out.text, c.shown) << c.what;
    EXPECT_EQ(out.bar, c.after) << c.what << ": " << out.bar.min << ".." << out.bar.max << " at "
                                << out.bar.value;
  }
  // A text that is no number leaves both as they were.
  for (const char* text : {"abc", "", "-", "1,5", "12abc"}) {
    const BoxOutcome out = TakeBoxText(kVelocity, text, {1500, 250, 32000});
    EXPECT_FALSE(out.number) << text;
    EXPECT_EQ(out.text, text);
    EXPECT_EQ(out.bar, (BarState{1500, 250, 32000})) << text;
  }
}

TEST(BoxEdit, PositionAndRadiusBarsWidenToTheirBoxes) {
  struct Case {
    const ParamRow& row;
    double scaled;
    BarRange before, after;
  } cases[] = {
      {kEntryRadius, 300, {0, 200}, {0, 300}},        {kInnerRadius, 250, {0, 200}, {0, 250}},
      {kEntryRadius, -50, {0, 200}, {0, 200}},        {kPosition, -4000, {-400, 400}, {-4000, 400}},
      {kPosition, 600.7, {-200, 200}, {-200, 600}},   {kPosition, 40000, {-3000, 3000}, {-3000, 3000}},
      {kPosition, -32768, {-3000, 3000}, {-32768, 3000}}, {kVelocity, 40000, {250, 32000}, {250, 32000}},
      {kPosition, 150, {-400, 400}, {-400, 400}},
  };
  for (const Case& c : cases) EXPECT_EQ(RangeHolding(c.row, c.scaled, c.before), c.after) << c.scaled;
}
