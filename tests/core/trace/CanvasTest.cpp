/*
 * Checks the canvas behaviour that drawing code relies on: which primitives are kept, clipped or
 * dropped, how arc angles are brought into range, how view and pixel coordinates convert, and how
 * a guard restores the drawing state. RecordingCanvas stores what it is given, so the tests
 * inspect that list.
 */
#include "core/trace/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/model/Numbers.h"
#include "core/trace/Axis.h"

using namespace kavrel;

TEST(Canvas, DropsNonFiniteAndClipsHugeLines) {
  RecordingCanvas c;
  c.SetScale(-10, 10, 20, -20);
  double inf = std::numeric_limits<double>::infinity();
  c.Line(0, 0, inf, 0, 1);
  c.Line(std::nan(""), 0, 1, 1, 1);
  c.Point(inf, 0, 1);
  c.Circle(0, 0, std::nan(""), 1);
  // SetScale is itself recorded as a primitive, which accounts for the one entry.
  EXPECT_TRUE(c.Primitives().size() == 1);  // only the scale
  c.Line(0, 0, 1e12, -1e12, 2);
  auto lines = c.OfKind(Primitive::Kind::Line);
  ASSERT_EQ(lines.size(), 1u);
  // The line starts inside the view, so it is cut short near the view and not dropped.
  EXPECT_LT(std::fabs(lines[0].x2), 1000);
  c.Line(1e9, 1e9, 2e9, 2e9, 3);  // wholly outside
  EXPECT_EQ(c.OfKind(Primitive::Kind::Line).size(), 1u);
}

TEST(Canvas, ArcAnglesComeIntoRange) {
  RecordingCanvas c;
  c.Arc(0, 0, 1, 1, -kPi / 2, 5 * kPi);
  auto arcs = c.OfKind(Primitive::Kind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  // Whole turns are added or removed: -pi/2 becomes 3pi/2, and 5pi becomes pi.
  EXPECT_NEAR(arcs[0].start, 1.5 * kPi, 1e-12);
  EXPECT_NEAR(arcs[0].end, kPi, 1e-9);
}

TEST(Canvas, PixelMappingIsTheInverseOfItself) {
  RecordingCanvas c(1000, 500);
  // These bars give a view 20 wide and 10 high, with its left edge at 10 and its top at 15.
  const ViewScale v = ScaleFromBars(200, 50, -100, c.PixelWidth(), c.PixelHeight());
  c.SetScale(v.left, v.top, v.width, v.height);
  double px = 0, py = 0;
  // The view's centre lies at x = -HScroll1 / 5, y = VScroll1 / 5 and maps to the middle pixel.
  c.ToPixel(20, 10, px, py);
  EXPECT_NEAR(px, 500, 1e-9);
  EXPECT_NEAR(py, 250, 1e-9);
  // The top-left corner is pixel (0, 0); y grows downwards in pixels.
  c.ToPixel(v.left, v.top, px, py);
  EXPECT_NEAR(px, 0, 1e-9);
  EXPECT_NEAR(py, 0, 1e-9);
  double x = 0, y = 0;
  c.FromPixel(123.5, 456.25, x, y);
  c.ToPixel(x, y, px, py);
  EXPECT_NEAR(px, 123.5, 1e-9);
  EXPECT_NEAR(py, 456.25, 1e-9);
  EXPECT_LT(y, v.top);
}

TEST(Canvas, StateGuardRestoresModeWidthAndStyle) {
  RecordingCanvas c;
  // A width other than the one set inside the scope shows that the guard brings back the earlier
  // value when the scope ends.
  c.SetDrawWidth(2);
  {
    CanvasStateGuard keep(c);
    c.SetDrawMode(DrawMode::Xor);
    c.SetDrawWidth(4);
    c.SetLineStyle(LineStyle::Dot);
  }
  EXPECT_EQ(c.Mode(), DrawMode::Copy);
  EXPECT_EQ(c.DrawWidth(), 2);
  EXPECT_EQ(c.Style(), LineStyle::Solid);
}
