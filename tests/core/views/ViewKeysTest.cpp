/*
 * Checks how the arrow and page keys move the view bars and how bar values are worked out.
 * FindViewKey gives a key's bar and the end it heads for, the caller looks up that end's value,
 * and KeyStep returns the signed change. The position bars run from 2000 down to -2000, so their
 * Min is the larger number.
 */
#include "core/views/ViewKeys.h"

#include <gtest/gtest.h>

#include "core/trace/Axis.h"

using namespace kavrel;

namespace {
// The bars' ends as the main window sets them.
constexpr int kPosMin = 2000, kPosMax = -2000, kZoomMin = 40, kZoomMax = 400;
}  // namespace

// A plain step may land on the end, but a Shift step of 10 must stop short of it and is dropped,
// not shortened: -1989 gives -10, -1990 gives 0.
TEST(ViewKeys, StepsAtTheEndsOfTheBars) {
  struct Case {
    int key;
    int value;
    bool shift;
    int step;
  } cases[] = {
      // Left arrow: towards the horizontal bar's maximum (-2000).
      {kKeyLeft, -1000, false, -1}, {kKeyLeft, -2000, false, 0}, {kKeyLeft, -1999, false, -1},
      {kKeyLeft, -1989, true, -10}, {kKeyLeft, -1990, true, 0}, {kKeyLeft, -1995, true, 0},
      // Right arrow: towards its minimum (2000).
      {kKeyRight, 2000, false, 0}, {kKeyRight, 1999, false, 1}, {kKeyRight, 1989, true, 10}, {kKeyRight, 1990, true, 0},
      // Up and down on the vertical bar.
      {kKeyUp, -2000, false, 0}, {kKeyUp, 1000, true, -10}, {kKeyDown, 2000, false, 0}, {kKeyDown, 1999, true, 0},
      // Page Up zooms in towards 40, Page Down out towards 400.
      {kKeyPageUp, 40, false, 0}, {kKeyPageUp, 41, false, -1}, {kKeyPageUp, 51, true, -10}, {kKeyPageUp, 50, true, 0},
      {kKeyPageDown, 400, false, 0}, {kKeyPageDown, 399, false, 1}, {kKeyPageDown, 389, true, 10},
      {kKeyPageDown, 390, true, 0},
  };
  for (const Case& c : cases) {
    const ViewKey* k = FindViewKey(c.key);
    ASSERT_NE(k, nullptr);
    const int lo = k->bar == ViewBar::VScroll2 ? kZoomMin : kPosMin;
    const int hi = k->bar == ViewBar::VScroll2 ? kZoomMax : kPosMax;
    EXPECT_EQ(KeyStep(*k, c.value, k->end == BarEnd::Min ? lo : hi, c.shift), c.step)
        << "key " << c.key << " at " << c.value << (c.shift ? " with Shift" : "");
  }
}

TEST(ViewKeys, BindingsAndOtherKeys) {
  EXPECT_EQ(FindViewKey(kKeyLeft)->bar, ViewBar::HScroll1);
  EXPECT_EQ(FindViewKey(kKeyRight)->bar, ViewBar::HScroll1);
  EXPECT_EQ(FindViewKey(kKeyUp)->bar, ViewBar::VScroll1);
  EXPECT_EQ(FindViewKey(kKeyDown)->bar, ViewBar::VScroll1);
  EXPECT_EQ(FindViewKey(kKeyPageUp)->bar, ViewBar::VScroll2);
  EXPECT_EQ(FindViewKey(kKeyPageDown)->bar, ViewBar::VScroll2);
  for (int code : {0, 13, 36, 41, 65}) EXPECT_EQ(FindViewKey(code), nullptr) << code;
}

// The results fit zoom / 20 + 1 with halves going to the even number: 50 gives 3.5 and so 4, 70
// gives 4.5 and also 4.
TEST(ViewKeys, LargeChangeOfThePositionBars) {
  struct Case {
    int zoom, large;
  } cases[] = {{40, 3}, {150, 8}, {220, 12}, {400, 21}, {50, 4}, {70, 4}, {110, 6}, {390, 20}};
  for (const Case& c : cases) EXPECT_EQ(ZoomLargeChange(c.zoom), c.large) << "zoom " << c.zoom;
}

// The bar holds -5 times the position, halves going to even (12.5 gives -62.5, so -62), and is
// held within the bar's ends even for 1e300.
TEST(ViewKeys, CentreBarValue) {
  struct Case {
    double x;
    int bar;
  } cases[] = {{0, 0}, {12.4, -62}, {12.5, -62}, {0.1, 0}, {0.3, -2}, {-7, 35},
               {400, -2000}, {401, -2000}, {-1000, 2000}, {1e300, -2000}};
  for (const Case& c : cases) EXPECT_EQ(CentreBarValue(c.x, kPosMin, kPosMax), c.bar) << "x " << c.x;
  // The value puts the position in the middle of the picture's view.
  const ViewScale v = ScaleFromBars(150, 0, CentreBarValue(12.4, kPosMin, kPosMax), 640, 480);
  // 12.4 falls exactly on bar value -62, so no rounding is lost on the way back.
  EXPECT_NEAR(v.left + v.width / 2, 12.4, 1e-9);
}
