#include "trace/RecordingCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/Numbers.h"

using namespace kavrel;

TEST(Canvas, DropsNonFiniteAndClipsHugeLines) {
  RecordingCanvas c;
  c.SetScale(-10, 10, 20, -20);
  double inf = std::numeric_limits<double>::infinity();
  c.Line(0, 0, inf, 0, 1);
  c.Line(std::nan(""), 0, 1, 1, 1);
  c.Point(inf, 0, 1);
  c.Circle(0, 0, std::nan(""), 1);
  EXPECT_TRUE(c.Primitives().size() == 1);  // only the scale
  c.Line(0, 0, 1e12, -1e12, 2);
  auto lines = c.OfKind(Primitive::Kind::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_LT(std::fabs(lines[0].x2), 1000);
  c.Line(1e9, 1e9, 2e9, 2e9, 3);  // wholly outside
  EXPECT_EQ(c.OfKind(Primitive::Kind::Line).size(), 1u);
}

TEST(Canvas, ArcAnglesComeIntoRange) {
  RecordingCanvas c;
  c.Arc(0, 0, 1, 1, -kPi / 2, 5 * kPi);
  auto arcs = c.OfKind(Primitive::Kind::Arc);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].start, 1.5 * kPi, 1e-12);
  EXPECT_NEAR(arcs[0].end, kPi, 1e-9);
}
