// The reverse tracer on a plate.
#include <gtest/gtest.h>

#include <cmath>

#include "RevRig.h"

using namespace kavrel;
using namespace kavrel::test;
using namespace kavrel::test::rev;

namespace {

constexpr double kSentinel = 77;

void Fill(PointArrays& pts, double v) {
  for (auto* a : {&pts.ToolX, &pts.ToolY, &pts.ToolXT, &pts.ToolYT, &pts.ShapeX, &pts.ShapeY, &pts.ShapeXT, &pts.ShapeYT})
    a->fill(v);
}

}  // namespace

TEST(RevPlate, RayCountSetsTheSlotsWrittenAndCleared) {
  struct Case {
    double rays;
    int lastSlot;  // -1: nothing drawn or written
  } cases[] = {{7, -1}, {9, 8}, {10, 10}, {1025, 1024}, {1027, -1}, {5000, -1}, {-9, -1}};
  for (const Case& c : cases) {
    Rig r;
    r.p.RayCount = c.rays;
    Fill(r.pts, kSentinel);
    r.labels.Label6 = r.labels.Label7 = r.labels.Label8 = r.labels.Label11 = r.labels.Label9 = "old";
    EXPECT_EQ(r.Draw(), c.lastSlot >= 0) << c.rays;
    if (c.lastSlot < 0) {
      EXPECT_EQ(r.labels.Label6, "") << c.rays;
      EXPECT_EQ(r.labels.Label11, "") << c.rays;
      EXPECT_EQ(r.Drawn(), 0u) << c.rays;
      EXPECT_EQ(r.labels.Label9, "old") << c.rays;
      EXPECT_EQ(r.pts.ShapeX[0], kSentinel) << c.rays;
      EXPECT_EQ(r.pts.ToolX[1023], kSentinel) << c.rays;
      continue;
    }
    EXPECT_NE(r.labels.Label9, "old") << c.rays;
    for (int k = 0; k <= c.lastSlot; ++k) ASSERT_NE(r.pts.ShapeX[k], kSentinel) << c.rays << " slot " << k;
    if (c.lastSlot < 1024) {
      EXPECT_EQ(r.pts.ShapeX[c.lastSlot + 1], kSentinel) << c.rays;
    }
    for (int k = c.lastSlot + 1; k <= 1023; ++k) ASSERT_EQ(r.pts.ToolXT[k], 0) << c.rays << " slot " << k;
    EXPECT_EQ(r.pts.ToolX[1024], c.lastSlot == 1024 ? r.pts.ToolX[1024] : kSentinel) << c.rays;
    EXPECT_EQ(r.pts.ShapeXT[0], kSentinel) << "transverse pass off";
  }
}

TEST(RevPlate, CentreRayAndEdgeRayOfAFocus) {
  Rig r;
  r.in.ReferenceLines = 0;
  r.Draw();
  // Centre ray: 20 mm of material, then the rest of the 20 us in the couplant.
  double t = 20 - 20 * 1000 / 5900.0;
  EXPECT_DOUBLE_EQ(r.pts.ShapeX[4], 0);
  EXPECT_NEAR(r.pts.ShapeY[4], 1480 * t / 1000, 1e-12);
  EXPECT_NEAR(r.pts.ShapeY[4], 24.58, 0.005);
  EXPECT_NEAR(r.pts.ToolY[4], r.pts.ShapeY[4] - 3, 1e-12);
  EXPECT_EQ(r.labels.Label6, "Centr angle of Long.wave in Medium=000.0");
  // Edge ray at 20 degrees: Snell's law at the plate surface.
  double th = 20 * kPi / 180;
  double kx = 20 * std::tan(th), te = 20 - 20 / std::cos(th) * 1000 / 5900;
  double th1 = std::asin(std::sin(th) * 1480 / 5900);
  EXPECT_NEAR(r.pts.ShapeX[8], kx + 1.48 * te * std::sin(th1), 1e-9);
  EXPECT_NEAR(r.pts.ShapeY[8], 1.48 * te * std::cos(th1), 1e-9);
  // Eight outline segments between nine surface points, and the length read-out from the
  // first ray's surface point to the last end point.
  auto outline = r.Lines(kXtal);
  ASSERT_EQ(outline.size(), 8u);
  EXPECT_EQ(outline[0].width, 2);
  EXPECT_EQ(r.cv.DrawWidth(), 1);
  EXPECT_EQ(r.labels.Label8, " L.Length=" + FormatNumber(std::hypot(r.pts.ShapeX[8] + kx, r.pts.ShapeY[8]), "###.#"));
  EXPECT_EQ(r.labels.Label11.rfind("Long.Wave Pitch(Right:Center:Left)=", 0), 0u) << r.labels.Label11;
}

TEST(RevPlate, SourcesOfPointLineAndVirtualPoint) {
  {  // A point at x = 5: both passes start under the focus cross.
    Rig r;
    r.p.XtalPosX = 5;
    r.p.ShowTrans = 1;
    r.Draw();
    int legs = 0;
    for (Color c : {kMaterial, kMaterialT, kMT})
      for (const Primitive& q : r.Lines(c)) {
        EXPECT_DOUBLE_EQ(q.x1, 5);
        EXPECT_DOUBLE_EQ(q.y1, -20);
        ++legs;
      }
    EXPECT_EQ(legs, 17);  // the longitudinal centre leg shares ColorML with the cross
    auto cross = r.Lines(kML);
    ASSERT_EQ(cross.size(), 3u);
    EXPECT_DOUBLE_EQ(cross[0].x1, 5);
    EXPECT_DOUBLE_EQ(cross[0].y1, -20 + 200 / 20.0);
    EXPECT_TRUE(r.labels.Label8.rfind(" L.Length=", 0) == 0);
  }
  {  // A line from (-10, -5) to (-5, -5): ray -NN at its end, ray NN at its start.
    Rig r;
    r.p.XtalPosX = 3;
    r.p.LayMode = "Line";
    r.p.RMLx1 = -10, r.p.RMLy1 = -5, r.p.RMLx2 = -5, r.p.RMLy2 = -5;
    r.Draw();
    auto legs = r.Lines(kMaterial);
    ASSERT_EQ(legs.size(), 8u);
    EXPECT_DOUBLE_EQ(legs.front().x1, -5 + 3);
    EXPECT_DOUBLE_EQ(legs.front().y1, -25);
    EXPECT_DOUBLE_EQ(legs.back().x1, -10 + 3);
    auto marker = r.Lines(kRevRay);
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_EQ(marker[0].width, 2);
    EXPECT_DOUBLE_EQ(marker[0].x1, -7);
    EXPECT_DOUBLE_EQ(marker[0].x2, -2);
    EXPECT_EQ(r.labels.Label8.rfind("Length of Wave5. L.Length=", 0), 0u) << r.labels.Label8;
  }
  // A virtual point with radius 10 and aperture 30: the arc below the centre, or above it
  // for a radius of -10; the middle ray starts on the arc.
  for (double radius : {10.0, -10.0}) {
    Rig r;
    r.p.LayMode = "Vertual Point";
    r.p.RMLx1 = 2, r.p.RMLy1 = 3, r.p.RMLx2 = radius, r.p.RMLy2 = 30;
    r.Draw();
    auto arcs = r.Of(Primitive::Kind::Arc, kRevRay);
    ASSERT_EQ(arcs.size(), 1u);
    double mid = radius > 0 ? 1.5 * kPi : 0.5 * kPi;
    EXPECT_NEAR(arcs[0].start, mid - kPi / 12, 1e-12);
    EXPECT_NEAR(arcs[0].end, mid + kPi / 12, 1e-12);
    EXPECT_DOUBLE_EQ(arcs[0].x1, 2);
    EXPECT_DOUBLE_EQ(arcs[0].y1, -17);
    EXPECT_DOUBLE_EQ(arcs[0].radius, 10);
    EXPECT_EQ(r.Lines(kRevRay).size(), 2u);  // the small cross at the centre
    auto legs = r.Lines(kML);
    ASSERT_EQ(legs.size(), 3u);  // cross, cross, centre leg
    EXPECT_NEAR(legs[2].x1, 2, 1e-12);
    EXPECT_NEAR(legs[2].y1, -17 - radius, 1e-12);
    EXPECT_EQ(r.labels.Label8.rfind("Length of Wave5.2 L.Length=", 0), 0u) << r.labels.Label8;
  }
}

TEST(RevPlate, ArcLimitsOutsideOneTurnAreBroughtIntoRange) {
  Rig r;
  r.p.LayMode = "Vertual Point";
  r.p.RMLx2 = 10, r.p.RMLy2 = 300;
  r.p.Slope = -kPi / 2;  // base angle 2 pi: the limits fall on both sides of it
  r.Draw();
  auto arcs = r.Of(Primitive::Kind::Arc, kRevRay);
  ASSERT_EQ(arcs.size(), 1u);
  EXPECT_NEAR(arcs[0].start, 2 * kPi - 150 * kPi / 180, 1e-9);
  EXPECT_NEAR(arcs[0].end, 150 * kPi / 180, 1e-9);
}

TEST(RevPlate, FocusAboveTheSurfaceLeavesItMirrored) {
  Rig r;
  r.p.XtalPosY = 5;
  r.p.Slope = 10 * kPi / 180;  // the centre angle becomes -10 degrees
  r.Draw();
  double th = -10 * kPi / 180;
  const double kx = -5 * std::tan(th);
  auto legs = r.Lines(kCoupling);
  ASSERT_EQ(legs.size(), 18u);
  // Centre ray: focus down to the surface, then mirrored in x for the time left.
  const Primitive& down = legs[8];
  const Primitive& up = legs[9];
  EXPECT_DOUBLE_EQ(down.x1, 0);
  EXPECT_DOUBLE_EQ(down.y1, 5);
  EXPECT_NEAR(down.x2, kx, 1e-12);
  EXPECT_DOUBLE_EQ(down.y2, 0);
  EXPECT_NEAR(std::hypot(down.x2 - down.x1, down.y2 - down.y1) + std::hypot(up.x2 - up.x1, up.y2 - up.y1), 1.48 * 20, 1e-9);
  EXPECT_NEAR(std::atan2(up.x2 - up.x1, up.y2 - up.y1), -th, 1e-12);
  EXPECT_DOUBLE_EQ(r.pts.ShapeX[4], up.x2);
}

TEST(RevPlate, LensPlaneCrossedAndDelayLineBrightness) {
  Rig r;
  r.p.XtalType = {0, 0, 1};
  r.Draw();
  for (int k = 0; k <= 8; ++k) EXPECT_GT(r.pts.ShapeY[k], 10) << k;
  double t = 20 - 20 * 1000 / 5900.0 - 10 * 1000 / 1480.0;
  EXPECT_NEAR(r.pts.ShapeY[4], 10 + 2.73 * t, 1e-9);
  EXPECT_EQ(r.labels.Label6, "Centr angle of Long.wave in Lens=000.0");
  auto plane = r.Lines(kDelay);
  ASSERT_GE(plane.size(), 1u);
  EXPECT_DOUBLE_EQ(plane[0].x1, -100);
  EXPECT_DOUBLE_EQ(plane[0].x2, 100);
  EXPECT_DOUBLE_EQ(plane[0].y1, 10);

  Rig curved;  // without the lens type the plane is drawn at half brightness
  curved.Draw();
  EXPECT_EQ(curved.Lines(lBrightness(kDelay, 0.5)).size(), 1u);
  EXPECT_TRUE(curved.Lines(kDelay).empty());
}

TEST(RevPlate, ExtensionAndToolSide) {
  {
    Rig r;
    r.p.ExtendRays = 1;
    r.p.ShowTrans = 1;
    r.Draw();
    // Centre ray: the leg ends on the surface at (0, 0), 20 mm above the source.
    EXPECT_DOUBLE_EQ(r.Lines(kML).back().y1, -20 - 3 * 20);
    EXPECT_DOUBLE_EQ(r.Lines(kMT).front().y1, -20 - 2 * 20);
  }
  struct Case {
    const char* side;
    double time, velocity, offset;  // tool centre minus surface point, centre ray
  } cases[] = {{"I", 20, 5900, -3}, {"O", 20, 5900, 3}, {"O", 4, 5000, 0}};  // last: no couplant leg left
  for (const Case& c : cases) {
    Rig r;
    r.p.ToolPos = c.side;
    r.p.XtalRadius = c.time;
    r.p.VelocityMaterial = c.velocity;
    r.p.ToolDia = -6;
    r.p.ShowToolPath = 1;
    r.Draw();
    EXPECT_EQ(r.p.ToolDia, 6);
    EXPECT_NEAR(r.pts.ToolY[4] - r.pts.ShapeY[4], c.offset, 1e-12) << c.side << c.time;
    auto circles = r.Of(Primitive::Kind::Circle, lBrightness(kToolPos, 0.5));
    ASSERT_EQ(circles.size(), 9u);
    EXPECT_EQ(circles[4].mode, DrawMode::Xor);
    EXPECT_DOUBLE_EQ(circles[4].radius, 3);
    EXPECT_EQ(r.cv.Mode(), DrawMode::Copy);
    EXPECT_EQ(r.Of(Primitive::Kind::Point, kToolPos).size(), 9u);
  }
}

TEST(RevPlate, ReferenceLinesAtRightAnglesToTheSurface) {
  {
    Rig r;
    r.in.ReferenceLines = 1;
    r.Draw();
    std::vector<Primitive> refs;
    for (const Primitive& q : r.Lines(kXtal))
      if (q.width == 1) refs.push_back(q);
    ASSERT_EQ(refs.size(), 8u);
    for (int j = -3; j <= 4; ++j) {
      const Primitive& q = refs[j + 3];
      int s = 4 + j;
      double ux = r.pts.ShapeX[s] - r.pts.ShapeX[s - 1], uy = r.pts.ShapeY[s] - r.pts.ShapeY[s - 1];
      EXPECT_NEAR(ux * (q.x2 - q.x1) + uy * (q.y2 - q.y1), 0, 1e-9);
      EXPECT_LT(q.y2, q.y1);  // from the surface towards the material
      EXPECT_DOUBLE_EQ(q.x1, r.pts.ShapeX[s - 1]);
    }
  }
  {  // A wavefront standing upright under a straight fan: the surface points share one x
     // and each reference line is level.
    Rig r;
    r.in.ReferenceLines = 1;
    r.p.LayMode = "Line";
    r.p.RMLx1 = 0, r.p.RMLy1 = -5, r.p.RMLx2 = 0, r.p.RMLy2 = -15;
    r.p.XtalDiameter = 0;
    r.Draw();
    std::vector<Primitive> refs;
    for (const Primitive& q : r.Lines(kXtal))
      if (q.width == 1) refs.push_back(q);
    ASSERT_EQ(refs.size(), 8u);
    for (const Primitive& q : refs) {
      EXPECT_DOUBLE_EQ(q.x1, 0);
      EXPECT_DOUBLE_EQ(q.y2, q.y1);
      EXPECT_GT(q.x2, 0.1);
    }
  }
}

TEST(RevPlate, BothWavesLeaveTheirReadouts) {
  Rig r;
  r.p.ShowTrans = 1;
  r.in.live.Transverse = 1;
  r.Draw();
  EXPECT_EQ(r.labels.Label6, "Centr angle of Long.wave in Medium=000.0");
  EXPECT_EQ(r.labels.Label7, "Centr angle of Trans.wave=000.0");
  EXPECT_NE(r.labels.Label8.find(" L.Length="), std::string::npos);
  EXPECT_NE(r.labels.Label8.find(" T長="), std::string::npos);
  EXPECT_EQ(r.labels.Label11.rfind("Trans.wave Pitch(Right:Center:Left)=", 0), 0u) << r.labels.Label11;
  EXPECT_EQ(r.Lines(lBrightness(kXtal, 0.75)).size(), 8u);
  EXPECT_NE(r.labels.Label9.find(" X'tal Len="), r.labels.Label9.rfind(" X'tal Len="));  // two parts
}

TEST(RevPlate, SettingsThatWouldDivideByZeroAreNotDrawn) {
  struct Case {
    const char* what;
    double vm, vt, vc, focalY;
    int trans, lens;
    bool drawn;
  } cases[] = {
      {"material 0", 0, 3230, 1480, -20, 0, 0, false},
      {"transverse 0", 5900, 0, 1480, -20, 1, 0, false},
      {"transverse 0, pass off", 5900, 0, 1480, -20, 0, 0, true},
      {"couplant 0 above the surface", 5900, 3230, 0, 5, 0, 0, false},
      {"couplant 0 with the lens", 5900, 3230, 0, -20, 0, 1, false},
      {"couplant 0, curved, focus below", 5900, 3230, 0, -20, 0, 0, true},
      {"material 0 above the surface", 0, 3230, 1480, 5, 0, 0, true},
  };
  for (const Case& c : cases) {
    Rig r;
    r.p.VelocityMaterial = c.vm, r.p.VelocityTrans = c.vt, r.p.VelocityCouplant = c.vc;
    r.p.XtalPosY = c.focalY;
    r.p.ShowTrans = c.trans;
    if (c.lens) r.p.XtalType = {0, 0, 1};
    r.pts.ShapeX.fill(kSentinel);
    r.labels.Label9 = "old";
    EXPECT_EQ(r.Draw(), c.drawn) << c.what;
    EXPECT_EQ(r.Drawn() > 0, c.drawn) << c.what;
    EXPECT_EQ(r.pts.ShapeX[4] != kSentinel, c.drawn) << c.what;
    EXPECT_EQ(r.labels.Label9 != "old", c.drawn) << c.what;
    for (int k = 0; k <= 8; ++k) EXPECT_TRUE(std::isfinite(r.pts.ShapeY[k]) && std::isfinite(r.pts.ToolY[k])) << c.what;
  }
}

TEST(RevPlate, TimeRunningOutInTheMaterialLeavesTheToolOnTheSurfacePoint) {
  // A focus 200 mm deep: every ray's time runs out in the material, so each couplant leg
  // has length 0 and each tool centre is its surface point exactly, in both passes.
  struct Case {
    const char* kind;
    double focalX, time;
    const char* side;
  } cases[] = {{"Point", -20, 10, "I"}, {"Line", 0, 20, "O"}, {"Vertual Point", 0, 20, "I"}};
  for (const Case& c : cases) {
    Rig r;
    r.p.LayMode = c.kind;
    r.p.XtalPosY = -200, r.p.XtalPosX = c.focalX, r.p.XtalRadius = c.time;
    r.p.RMLx1 = -10, r.p.RMLy1 = -5, r.p.RMLx2 = 10, r.p.RMLy2 = 30;
    r.p.ToolPos = c.side;
    r.p.ShowTrans = 1;
    r.Draw();
    for (int k = 0; k <= 8; ++k) {
      EXPECT_LT(r.pts.ShapeY[k], -50) << c.kind << " slot " << k;
      EXPECT_TRUE(ToolOnSurfacePoint(r.pts, k)) << c.kind << " slot " << k;
      EXPECT_TRUE(ToolOnSurfacePoint(r.pts, k, true)) << c.kind << " slot " << k;
    }
    auto couplant = r.Lines(kCoupling);
    ASSERT_EQ(couplant.size(), 18u) << c.kind;
    for (const Primitive& q : couplant) EXPECT_TRUE(q.x1 == q.x2 && q.y1 == q.y2) << c.kind;
  }
  {  // The tool length shows it: the last tool centre is the last surface point.
    Rig r;
    r.p.XtalPosY = -200, r.p.XtalPosX = -20, r.p.XtalRadius = 10;
    r.Draw();
    EXPECT_EQ(r.labels.Label9, "  Tool Len=(-40.18: -144.56)-(0.18: -144.56)   X'tal Len=(-40.18: -144.56)-(0.18: -144.56)=41.2");
  }
}

TEST(RevPlate, TimeLeftIsNoneOnlyUpToRounding) {
  struct Case {
    const char* what;
    double velocity, time;
    bool lens;
    double offset;  // tool centre minus surface point, centre ray
  } cases[] = {
      // 20 mm at 5000 m/s take 4 us: what is left is a real leg, however short.
      {"1e-12 us left", 5000, 4 + 1e-12, false, -3},
      // One rounding more than the centre ray takes to the lens plane y = 10: it ends there
      // with no time for the lens.
      {"lens plane reached", 5900, 10.146587265231334, true, 0},
  };
  for (const Case& c : cases) {
    Rig r;
    r.p.VelocityMaterial = c.velocity;
    r.p.XtalRadius = c.time;
    if (c.lens) r.p.XtalType = {0, 0, 1};
    r.Draw();
    if (c.lens) {
      EXPECT_EQ(r.pts.ShapeY[4], 10);
    }
    EXPECT_EQ(r.pts.ToolX[4], r.pts.ShapeX[4]) << c.what;
    EXPECT_NEAR(r.pts.ToolY[4] - r.pts.ShapeY[4], c.offset, 1e-12) << c.what;
  }
}
