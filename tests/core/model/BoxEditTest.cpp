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
      {kVelocity, "1", {{250, 32000}, 1500}, false}, {kVelocity, "148", {{250, 32000}, 1500}, false},
      {kVelocity, "1480", {{250, 32000}, 1500}, true}, {kVelocity, "32000", {{250, 32000}, 1500}, true},
      {kVelocity, "99999", {{250, 32000}, 1500}, false},
      // A whole-number bar moved to 2326 writes that back; one already at 2325 keeps the text.
      {kVelocity, "2325.5", {{250, 32000}, 2000}, false}, {kVelocity, "2325.5", {{250, 32000}, 2325}, true},
      // Numbers the bar takes as they stand, however written, stay as typed.
      {kVelocity, "01480", {{250, 32000}, 1500}, true}, {kVelocity, "1e3", {{250, 32000}, 5920}, true},
      {kVelocity, " 5920", {{250, 32000}, 5920}, true}, {kTenths, "0.50", {{1, 10000}, 100}, true},
      {kVelocity, "", {{250, 32000}, 5920}, false}, {kVelocity, "-", {{250, 32000}, 5920}, false},
      // Ray count: odd only, from the bar's minimum.
      {kRays, "2", {{3, 1023}, 13}, false}, {kRays, "21", {{3, 1023}, 13}, true},
      {kRays, "20", {{3, 1023}, 13}, false}, {kRays, "1025", {{3, 1023}, 13}, false},
      // Tenths: within the range, in the bar's steps.
      {kTenths, "0", {{1, 10000}, 100}, false}, {kTenths, "0.", {{1, 10000}, 100}, false},
      {kTenths, "0.5", {{1, 10000}, 100}, true}, {kTenths, "0.15", {{1, 10000}, 100}, false},
      {kTenths, "0.3", {{1, 10000}, 100}, true}, {kTenths, "1000.1", {{1, 10000}, 100}, false},
      {kTenths, "-90", {{-900, 900}, 10}, true}, {kTenths, "-90.5", {{-900, 900}, 10}, false},
      {kTenths, "200", {{1, 1800}, 100}, false},
      // Position and radius bars widen to a typed value, within 16 bits; the entry radius
      // stays above 0.
      {kPosition, "500", {{-3000, 3000}, 100}, true}, {kPosition, "-500", {{-3000, 3000}, 100}, true},
      {kPosition, "3276.7", {{-3000, 3000}, 100}, false}, {kEntryRadius, "2500", {{1, 30000}, 1000}, true},
      {kEntryRadius, "0", {{0, 100}, 50}, false}, {kEntryRadius, "-5", {{0, 100}, 50}, false},
      {kEntryRadius, "0.1", {{0, 100}, 50}, true}, {kInnerRadius, "-5", {{0, 100}, 50}, false},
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
      {"whole number", kVelocity, "3000", {{250, 32000}, 2325}, "3000", {{250, 32000}, 3000}},
      {"rounded by the bar", kVelocity, "2325.5", {{250, 32000}, 2000}, "2326", {{250, 32000}, 2326}},
      {"same integer part", kVelocity, "2325.5", {{250, 32000}, 2325}, "2325.5", {{250, 32000}, 2325}},
      {"above the range", kVelocity, "40000", {{250, 32000}, 1500}, "32000", {{250, 32000}, 32000}},
      {"below the range", kVelocity, "12", {{250, 32000}, 1500}, "250", {{250, 32000}, 250}},
      {"even count goes up", kRays, "14", {{3, 1023}, 13}, "15", {{3, 1023}, 15}},
      {"count over the top", kRays, "1024", {{3, 1023}, 13}, "1023", {{3, 1023}, 1023}},
      {"count of 0", kRays, "0", {{3, 1023}, 13}, "3", {{3, 1023}, 3}},
      {"second decimal", kTenths, "0.15", {{1, 10000}, 100}, "0.2", {{1, 10000}, 2}},
      {"half to even", kTenths, "0.25", {{1, 10000}, 100}, "0.2", {{1, 10000}, 2}},
      {"position grows", kPosition, "500", {{-3000, 3000}, 100}, "500", {{-6400, 6400}, 5000}},
      {"position narrows", kPosition, "-5", {{-3000, 3000}, 100}, "-5", {{-100, 100}, -50}},
      {"too large to centre", kPosition, "2304", {{-3000, 3000}, 100}, "2304", {{-3000, 23040}, 23040}},
      {"pasted huge", kPosition, "1e9", {{-3000, 3000}, 100}, "300", {{-6400, 6400}, 3000}},
      {"radius from 0", kInnerRadius, "7.5", {{1, 30000}, 500}, "7.5", {{0, 100}, 75}},
      {"radius grows up only", kInnerRadius, "-5", {{1, 30000}, 500}, "0.1", {{0, 100}, 1}},
      // The entry radius: raised to 0.01, then to the bar's 0.1 while its range starts at 1;
      // once the range starts at 0 it keeps the 0.01.
      {"entry radius 0", kEntryRadius, "0", {{1, 30000}, 1000}, "0.1", {{0, 100}, 1}},
      {"entry radius below 0", kEntryRadius, "-4", {{0, 100}, 1}, "0.01", {{0, 100}, 0}},
  };
  for (const Case& c : cases) {
    const BoxOutcome out = TakeBoxText(c.row, c.text, c.before);
    EXPECT_TRUE(out.number) << c.what;
    EXPECT_EQ(out.text, c.shown) << c.what;
    EXPECT_EQ(out.bar, c.after) << c.what << ": " << out.bar.range.min << ".." << out.bar.range.max << " at "
                                << out.bar.value;
  }
  // A text that is no number leaves both as they were.
  for (const char* text : {"abc", "", "-", "1,5", "12abc"}) {
    const BoxOutcome out = TakeBoxText(kVelocity, text, {{250, 32000}, 1500});
    EXPECT_FALSE(out.number) << text;
    EXPECT_EQ(out.text, text);
    EXPECT_EQ(out.bar, (BarState{{250, 32000}, 1500})) << text;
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
