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
  p.RayCount = 9;
  p.ShowLong = 1;
  p.ShowTrans = 1;
  ColorSet set;
  set.ColorMatLong = kMatLong;
  set.ColorMatTrans = kMatTrans;
  PointArrays pts;
  for (int k = 0; k <= 8; ++k) {
    double x = k - 4.0;
    pts.ShapeX[k] = x;
    pts.ShapeY[k] = 20 + x * x / 10;  // a bowl: slot 4's neighbours share one height
    pts.ShapeXT[k] = 5;                // a wall: every point shares one x
    pts.ShapeYT[k] = 10 + k;
  }
  RecordingCanvas cv;
  cv.SetScale(-100, 100, 200, -200);
  VerticalLineDrew(p, set, cv, pts);
  auto lines = cv.OfKind(Primitive::Kind::Line);
  ASSERT_EQ(lines.size(), 14u);
  for (int i = 0; i < 7; ++i) {
    const Primitive& t = lines[i];  // transverse first, level through its point
    EXPECT_EQ(t.color, lBrightness(kMatTrans, 0.25));
    EXPECT_DOUBLE_EQ(t.y1, 11 + i);
    EXPECT_DOUBLE_EQ(t.y2, 11 + i);
    EXPECT_DOUBLE_EQ((t.x1 + t.x2) / 2, 5);
    EXPECT_GT(t.x2 - t.x1, 0);
  }
  for (int k = 1; k <= 7; ++k) {
    const Primitive& l = lines[6 + k];
    EXPECT_EQ(l.color, lBrightness(kMatLong, 0.25));
    EXPECT_DOUBLE_EQ(l.x2, pts.ShapeX[k]);
    EXPECT_DOUBLE_EQ(l.y2, pts.ShapeY[k]);
    if (k == 4) {
      EXPECT_DOUBLE_EQ(l.x1, 0);  // level chord: straight down to the surface line
      EXPECT_DOUBLE_EQ(l.y1, 0);
    } else {
      EXPECT_DOUBLE_EQ(l.y1, -0.1 * pts.ShapeY[k]);
      double cx = pts.ShapeX[k + 1] - pts.ShapeX[k - 1], cy = pts.ShapeY[k + 1] - pts.ShapeY[k - 1];
      EXPECT_NEAR(cx * (l.x2 - l.x1) + cy * (l.y2 - l.y1), 0, 1e-9) << k;
    }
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
