/*
 * Runs Axis on a RecordingCanvas, which keeps the scale and the drawn primitives for the tests to
 * read. Axis turns the scroll bar values into a scale, draws axes and grid dots, and returns a
 * read-out that the caller hands back as Label5 on the next call.
 */
#include "core/trace/Axis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/trace/RecordingCanvas.h"

using namespace kavrel;

namespace {
ColorSet Colors() {
  ColorSet c;
  ApplyDefaultColors(c, false);
  ApplyDefaultScaleColors(c);
  return c;
}
}  // namespace

TEST(Axis, PitchRowsByScaleWidth) {
  EXPECT_EQ(AxisPitchFor(100).dot, 10);
  EXPECT_EQ(AxisPitchFor(100).small, 2);
  // A row starts at its limit: 100 belongs to the coarser row, 99.9 to the finer one.
  EXPECT_EQ(AxisPitchFor(99.9).dot, 5);
  EXPECT_EQ(AxisPitchFor(0.4).small, 0.005);
  EXPECT_EQ(AxisPitchFor(2000).large, 100);
}

TEST(Axis, ScaleFromZoomAndViewBars) {
  RecordingCanvas c(1000, 500);
  AxisInput in;
  in.VScroll2 = 200;  // 10 mm high
  in.VScroll1 = 50;   // centre 10 mm up
  in.HScroll1 = -25;  // centre 5 mm right
  Axis(c, Colors(), in);
  // The height is negative because y grows upward. The width is 10 * 1000 / 500 = 20, the top 10 +
  // 10 / 2 = 15, the left edge 5 - 20 / 2 = -5.
  EXPECT_NEAR(c.ScaleHeight(), -10, 1e-12);
  EXPECT_NEAR(c.ScaleWidth(), 20, 1e-12);
  EXPECT_NEAR(c.ScaleTop(), 15, 1e-12);
  EXPECT_NEAR(c.ScaleLeft(), -5, 1e-12);
}

TEST(Axis, ReadoutKeepsItsHeadAndNeverGrows) {
  RecordingCanvas c(1000, 500);
  AxisInput in;
  in.VScroll2 = 200;  // width 20 mm: dots 2, small 0.5
  std::string first = Axis(c, Colors(), in);
  EXPECT_EQ(first, "  Scale=000.500 Dot pitch=002.000mm");
  // Text ahead of the scale part must survive, while the old scale part is replaced and not
  // appended to.
  in.Label5 = "X=1.5 Y=2.5" + first;
  std::string second = Axis(c, Colors(), in);
  EXPECT_EQ(second.rfind("X=1.5 Y=2.5  Sca", 0), 0u);
  in.Label5 = second;
  EXPECT_EQ(Axis(c, Colors(), in), second);
}

TEST(Axis, DrawsAxesGridAndTicks) {
  RecordingCanvas c(1000, 1000);
  AxisInput in;
  in.VScroll2 = 200;  // 10 x 10 mm, dots every 1 mm
  Axis(c, Colors(), in);
  auto lines = c.OfKind(Primitive::Kind::Line);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].color, Colors().ColorAxis);
  EXPECT_EQ(lines[0].x1, 0);
  // Dots fall on both edges, hence 11 and not 10 each way.
  EXPECT_EQ(c.OfKind(Primitive::Kind::Point).size(), 11u * 11u);
}

TEST(Axis, PictureWithoutHeightDoesNotDivideByZero) {
  RecordingCanvas c(800, 0);
  Axis(c, Colors(), AxisInput{});
  EXPECT_TRUE(std::isfinite(c.ScaleWidth()));
  EXPECT_GT(c.ScaleWidth(), 0);
}
