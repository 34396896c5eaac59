// Ray pitch, surface normals and the cylinder outline of the reverse view.
#include "core/design/SurfaceReadouts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RevRig.h"

using namespace kavrel;
using namespace kavrel::test;
using namespace kavrel::test::rev;

TEST(CalDistanceGap, PitchRatiosAtTheLeftEdge) {
  struct Case {
    std::string comment;
    bool loading;
    double right, centre, left;
    std::string label11;
  } cases[] = {
      {"", false, 2, 2, 2, "Long.Wave Pitch(Right:Center:Left)=1.00: 1 :1.00 "},
      {"probe 7 ", false, 1, 2, 3, "probe 7 Long.Wave Pitch(Right:Center:Left)=0.50: 1 :1.50 "},
      {"", false, 1, 0, 3, "old"},  // no centre pitch: the caption stays
      {"", true, 1, 2, 3, "old"},   // loading settings: nothing changes
  };
  for (const Case& c : cases) {
    ReverseInput in;
    in.CommentText = c.comment;
    in.live.Loading = c.loading;
    DesignState state;
    Readouts labels;
    labels.Label11 = "old";
    const int NN = 4;
    CalDistanceGap("Long.Wave ", 1 - NN, NN, 0, c.right, 0, 0, in, state, labels);
    CalDistanceGap("Long.Wave ", 0, NN, 0, 0, 0, c.centre, in, state, labels);
    CalDistanceGap("Long.Wave ", 2, NN, 0, 100, 0, 0, in, state, labels);  // no slot of its own
    EXPECT_EQ(labels.Label11, "old");
    CalDistanceGap("Long.Wave ", NN, NN, 3, 3 + c.left * 0.6, 4, 4 + c.left * 0.8, in, state, labels);
    EXPECT_EQ(labels.Label11, c.label11) << c.comment << c.loading;
    EXPECT_DOUBLE_EQ(state.PitchDist[2], c.loading ? 0 : c.left);
  }
}

TEST(VerticalLineDrew, NormalsThroughTheInnerSlots) {
  ParameterSet p;
  p.RayCount = 5;
  p.ShowLong = 1;
  p.ShowTrans = 1;
  ColorSet set;
  set.ColorMatLong = kMatLong;
  set.ColorMatTrans = kMatTrans;
  PointArrays pts;
  // Longitudinal: a bowl, whose middle point has neighbours of one height. Transverse: a
  // wall, every point at one x.
  const double x[] = {-2, -1, 0, 1, 2}, y[] = {20.4, 20.1, 20, 20.1, 20.4};
  for (int k = 0; k < 5; ++k) {
    pts.ShapeX[k] = x[k];
    pts.ShapeY[k] = y[k];
    pts.ShapeXT[k] = 5;
    pts.ShapeYT[k] = 10 + k;
  }
  RecordingCanvas cv;
  cv.SetScale(-100, 100, 200, -200);
  VerticalLineDrew(p, set, cv, pts);
  const Color T = lBrightness(kMatTrans, 0.25), L = lBrightness(kMatLong, 0.25);
  const struct {
    Color color;
    double x1, y1, x2, y2;
  } expected[] = {
      {T, -7.1, 11, 17.1, 11},       // level through its point, 1.1 times its height to each side
      {L, -5.422, -2.01, -1, 20.1},  // on the normal to the chord of slots 0 and 2, down to -0.1 y
      {T, -8.2, 12, 18.2, 12},
      {L, 0, 0, 0, 20},              // a level chord: straight down to the surface line
      {T, -9.3, 13, 19.3, 13},
      {L, 5.422, -2.01, 1, 20.1},
  };
  auto lines = cv.OfKind(Primitive::Kind::Line);
  ASSERT_EQ(lines.size(), std::size(expected));
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].color, expected[i].color) << i;
    EXPECT_NEAR(lines[i].x1, expected[i].x1, 1e-9) << i;
    EXPECT_NEAR(lines[i].y1, expected[i].y1, 1e-9) << i;
    EXPECT_NEAR(lines[i].x2, expected[i].x2, 1e-9) << i;
    EXPECT_NEAR(lines[i].y2, expected[i].y2, 1e-9) << i;
  }
  // A count from a file larger than the arrays stops at their last inner slot.
  p.RayCount = 40000;
  cv.Reset();
  VerticalLineDrew(p, set, cv, pts);
  EXPECT_EQ(cv.OfKind(Primitive::Kind::Line).size(), 2u * 1023);
}

TEST(PipeDraw, CircleTouchesTheSurfaceAtFocalX) {
  ParameterSet p;
  p.PipeRadius = 50;
  p.PipeInnerRadius = 40;
  ColorSet set;
  set.ColorPipe = kPipe;
  for (int inOut : {0, 1})
    for (bool concave : {false, true}) {
      p.ShowInOut = inOut;
      RecordingCanvas cv;
      cv.SetScale(-100, 100, 200, -200);
      if (concave)
        PipeDraw2(p, 3, set, cv);
      else
        PipeDraw1(p, 3, set, cv);
      auto circles = cv.OfKind(Primitive::Kind::Circle);
      ASSERT_EQ(circles.size(), inOut ? 2u : 1u);
      EXPECT_DOUBLE_EQ(circles[0].x1, 3);
      EXPECT_DOUBLE_EQ(circles[0].y1, concave ? 50 : -50);
      EXPECT_DOUBLE_EQ(circles[0].radius, 50);
      EXPECT_EQ(circles[0].color, lBrightness(kPipe, 0.8));
      if (inOut) {
        EXPECT_DOUBLE_EQ(circles[1].radius, 40);
        EXPECT_EQ(circles[1].color, lBrightness(kPipe, 0.5));
      }
      auto cross = cv.OfKind(Primitive::Kind::Line);
      ASSERT_EQ(cross.size(), 2u);
      EXPECT_DOUBLE_EQ(cross[0].x1, 3 - 20);
      EXPECT_DOUBLE_EQ(cross[1].y1, (concave ? 50 : -50) - 20);
    }
}
