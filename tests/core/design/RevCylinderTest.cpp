// The reverse tracer on a convex bar and in a concave bore.
#include <gtest/gtest.h>

#include <cmath>

#include "RevRig.h"

using namespace kavrel;
using namespace kavrel::test;
using namespace kavrel::test::rev;

namespace {

double Angle(const Primitive& q) { return std::atan2(q.x2 - q.x1, q.y2 - q.y1); }
double Length(const Primitive& q) { return std::hypot(q.x2 - q.x1, q.y2 - q.y1); }

}  // namespace

TEST(RevCylinder, CentreRayOfAFocusUnderTheTop) {
  for (bool concave : {false, true}) {
    Rig r;
    r.Cylinder(concave);
    r.Draw();
    auto couplant = r.Lines(kCoupling);
    ASSERT_EQ(couplant.size(), 9u);
    const Primitive& centre = couplant[4];
    double step = concave ? std::sqrt(70.0 * 70 - 2500) / 2 : 50;
    EXPECT_DOUBLE_EQ(centre.x1, 0) << concave;
    EXPECT_NEAR(centre.y1, 0, HalvingTolerance(step)) << concave;
    EXPECT_NEAR(centre.x2, 0, 1e-12) << concave;  // undeviated
    EXPECT_NEAR(r.pts.ShapeY[4], 24.58, 0.005) << concave;
    EXPECT_NEAR(Length(centre) * 1000 / 1480, 16.61, 0.005) << concave;  // the time left
    EXPECT_EQ(r.labels.Label6, "Centr angle of Long.wave in Medium=000.0") << concave;
    EXPECT_TRUE(r.Lines(kRevRay).empty());
    // The cylinder and its centre cross, then the focus cross of the concave view only.
    auto pipe = r.Of(Primitive::Kind::Circle, lBrightness(kPipe, 0.8));
    ASSERT_EQ(pipe.size(), 1u);
    EXPECT_DOUBLE_EQ(pipe[0].y1, concave ? 50 : -50);
    EXPECT_EQ(r.Lines(kML).size(), concave ? 3u : 1u) << concave;
  }
}

TEST(RevCylinder, EdgeRayObeysSnellAboutTheCylinderNormal) {
  struct Case {
    bool concave;
    double hitX, hitY, c, endX, endY;
  } cases[] = {{false, 7.095, -0.506, 11.11, 11.80, 23.43}, {true, 7.484, 0.563, 1.71, 6.765, 24.663}};
  for (const Case& e : cases) {
    Rig r;
    r.Cylinder(e.concave);
    r.Draw();
    const Primitive leg = r.Lines(kCoupling)[8];  // ray j = 4, theta = 20 degrees
    EXPECT_NEAR(leg.x1, e.hitX, 0.0005);
    EXPECT_NEAR(leg.y1, e.hitY, 0.0005);
    EXPECT_NEAR(std::fabs(Deg(Angle(leg))), e.c, 0.005);
    double endTol = e.concave ? 0.0005 : 0.005;  // to the digits given
    EXPECT_NEAR(r.pts.ShapeX[8], e.endX, endTol);
    EXPECT_NEAR(r.pts.ShapeY[8], e.endY, endTol);
    // Angles from the normal through the centre, pointing into the couplant.
    double cy = e.concave ? 50 : -50;
    double n = e.concave ? std::atan2(-leg.x1, cy - leg.y1) : std::atan2(leg.x1, leg.y1 - cy);
    double in = 20 * kPi / 180 - n, out = Angle(leg) - n;
    EXPECT_NEAR(std::sin(in) * 1480 / 5900, std::sin(out), 2e-6) << e.concave;
  }
}

TEST(RevCylinder, MarkersAndTextsOfEachBranch) {
  struct Case {
    const char* kind;
    bool concave;
    const char* label8;
    size_t crossLines, revLines, arcs;
  } cases[] = {
      {"Line", false, "波面長=", 2, 1, 0},
      {"Line", true, "Length of Wave", 2, 1, 0},
      {"Vertual Point", false, "Length of Wave", 0, 2, 1},
      {"Vertual Point", true, "Length of Wave", 2, 2, 1},
  };
  for (const Case& c : cases) {
    Rig r;
    r.Cylinder(c.concave);
    r.p.LayMode = c.kind;
    r.p.RMLx1 = -10, r.p.RMLy1 = -5, r.p.RMLx2 = 10, r.p.RMLy2 = 30;
    r.Draw();
    EXPECT_EQ(r.labels.Label8.rfind(c.label8, 0), 0u) << c.kind << c.concave << " " << r.labels.Label8;
    size_t centreLegs = r.Lines(kML).size() - c.crossLines;
    EXPECT_EQ(centreLegs, 1u) << c.kind << c.concave;
    EXPECT_EQ(r.Lines(kRevRay).size(), c.revLines) << c.kind << c.concave;
    EXPECT_EQ(r.Of(Primitive::Kind::Arc, kRevRay).size(), c.arcs) << c.kind << c.concave;
  }
}

TEST(RevCylinder, BothWavesTextsAndToolArrays) {
  for (bool concave : {false, true}) {
    Rig r;
    r.Cylinder(concave);
    r.p.ShowTrans = 1;
    r.Draw();
    EXPECT_EQ(r.labels.Label8.rfind(" L長=", 0), 0u) << r.labels.Label8;
    EXPECT_NE(r.labels.Label8.find(" T.Len="), std::string::npos) << r.labels.Label8;
    EXPECT_EQ(r.labels.Label7.rfind(concave ? "Centr angle of Trans.wave=" : "CenterRef.A.Long=", 0), 0u);
    EXPECT_EQ(r.labels.Label11.rfind("Trans.wave Pitch", 0), 0u) << r.labels.Label11;
  }
  // Transverse wave alone: the convex pass keeps its tool centres in the longitudinal arrays.
  for (bool concave : {false, true}) {
    Rig r;
    r.Cylinder(concave);
    r.p.ShowLong = 0;
    r.p.ShowTrans = 1;
    r.pts.ToolXT.fill(99);
    r.pts.ToolX.fill(99);
    r.Draw();
    const auto& usedX = concave ? r.pts.ToolXT : r.pts.ToolX;
    const auto& usedY = concave ? r.pts.ToolYT : r.pts.ToolY;
    const auto& kept = concave ? r.pts.ToolX : r.pts.ToolXT;
    for (int k = 0; k <= 8; ++k) {
      EXPECT_NEAR(std::hypot(usedX[k] - r.pts.ShapeXT[k], usedY[k] - r.pts.ShapeYT[k]), 3, 1e-9) << concave << k;
      EXPECT_EQ(kept[k], 99) << concave << k;
    }
    for (int k = 9; k <= 1023; ++k) ASSERT_EQ(kept[k], 0);
  }
}

TEST(RevCylinder, TransverseRayWithoutRefraction) {
  // Couplant faster than the transverse wave: the outer rays meet the surface beyond the
  // critical angle. They end on the surface, their tool centre on the material leg.
  Rig r;
  r.Cylinder(false);
  r.p.XtalPosY = -2;
  r.p.XtalDiameter = 80;
  r.p.VelocityCouplant = 2960;
  r.p.VelocityTrans = 1480;
  r.p.ShowLong = 0;
  r.p.ShowTrans = 1;
  r.Draw();
  EXPECT_EQ(r.Lines(kCoupling).size(), 7u);
  EXPECT_EQ(r.Lines(lBrightness(kXtal, 0.75)).size(), 7u);  // rays -3..3: no segment to ray 4
  EXPECT_EQ(r.labels.Label11, "");                          // no pitch call at j = NN
  EXPECT_NE(r.labels.Label8.find(" T.Len="), std::string::npos);
  for (int slot : {0, 8}) {
    double x = r.pts.ShapeXT[slot], y = r.pts.ShapeYT[slot];
    EXPECT_NEAR(std::hypot(x, y + 50), 50, 1e-3) << slot;  // on the surface
    double tx = r.pts.ToolX[slot], ty = r.pts.ToolY[slot];
    EXPECT_NEAR(std::hypot(tx - x, ty - y), 3, 1e-9);
    EXPECT_NEAR((tx - x) * (y + 2) - (ty - y) * x, 0, 1e-6);  // on the line to the source (0, -2)
  }
}

TEST(RevCylinder, LensPlane) {
  {  // Concave: the couplant leg ends where it crosses y = D; the lens leg bends away from
     // the vertical on the same side.
    Rig r;
    r.Cylinder(true);
    r.p.XtalType = {0, 0, 1};
    r.Draw();
    const Primitive leg = r.Lines(kCoupling)[8];
    const Primitive lens = r.Lines(kDelay)[8];
    EXPECT_DOUBLE_EQ(leg.y2, 10);
    EXPECT_NEAR(leg.x2, 7.484 - (10 - 0.563) * std::tan(1.71 * kPi / 180), 0.001);
    EXPECT_NEAR(-Deg(Angle(leg)), 1.71, 0.005);
    EXPECT_DOUBLE_EQ(lens.x1, leg.x2);
    EXPECT_LT(Angle(lens), Angle(leg));
    EXPECT_NEAR(std::sin(Angle(lens)) / std::sin(Angle(leg)), 2730 / 1480.0, 1e-9);
    EXPECT_EQ(r.labels.Label6.rfind("Centr angle of Long.wave in Lens=", 0), 0u);
  }
  {  // A lens too fast to enter: the rays that meet the plane end on it.
    Rig r;
    r.Cylinder(false);
    r.p.XtalType = {0, 0, 1};
    r.p.Excentric = 10;  // the centre ray meets the bar off its top and leans
    r.p.VelocityDelay = 30000;
    r.Draw();
    EXPECT_DOUBLE_EQ(r.pts.ShapeY[4], 10);
    EXPECT_DOUBLE_EQ(r.pts.ShapeY[8], 10);
    EXPECT_EQ(r.labels.Label6.rfind("Centr angle of Long.wave in Medium=", 0), 0u) << r.labels.Label6;
    EXPECT_NE(r.labels.Label6, "Centr angle of Long.wave in Medium=000.0");
    const Primitive leg = r.Lines(kCoupling)[4];
    double tx = r.pts.ToolX[4], ty = r.pts.ToolY[4];
    EXPECT_NEAR((tx - leg.x1) * (leg.y2 - leg.y1) - (ty - leg.y1) * (leg.x2 - leg.x1), 0, 1e-9);
  }
}

TEST(RevCylinder, ConvexLongitudinalDrawingLimits) {
  struct Case {
    double time;
    size_t couplant, outline, points;
  } cases[] = {{20, 9, 8, 9}, {1.5e5, 9, 0, 0}, {1e7, 0, 0, 0}};  // 1.5e5: the outline is off the picture
  for (const Case& c : cases) {
    Rig r;
    r.Cylinder(false);
    r.p.XtalRadius = c.time;
    r.p.ShowToolPath = 1;
    r.Draw();
    EXPECT_EQ(r.Lines(kCoupling).size(), c.couplant) << c.time;
    EXPECT_EQ(r.Lines(kXtal).size(), c.outline) << c.time;
    EXPECT_EQ(r.Of(Primitive::Kind::Point, kToolPos).size(), c.points) << c.time;
    EXPECT_EQ(r.Of(Primitive::Kind::Circle, lBrightness(kToolPos, 0.5)).size(), 9u) << c.time;
    EXPECT_NEAR(r.pts.ShapeY[4], 1.48 * (c.time - 20 / 5.9), 1e-6 * c.time) << c.time;
  }
}

TEST(RevCylinder, EccentricityMovesTheFocusNotTheCylinder) {
  Rig r;
  r.Cylinder(true);
  r.p.Excentric = 5;
  r.Draw();
  auto pipe = r.Of(Primitive::Kind::Circle, lBrightness(kPipe, 0.8));
  EXPECT_DOUBLE_EQ(pipe[0].x1, 0);
  auto ml = r.Lines(kML);
  ASSERT_EQ(ml.size(), 3u);
  EXPECT_DOUBLE_EQ(ml[0].x1, 5);  // focus cross
  EXPECT_DOUBLE_EQ(ml[2].x2, 5);  // centre leg from the source (5, -20)
  const Primitive centre = r.Lines(kCoupling)[4];
  EXPECT_DOUBLE_EQ(centre.x1, 5);
  EXPECT_LT(Angle(centre), 0);  // refracted away from the vertical, away from the bore centre
}

// A focus on or above the surface, a source on the couplant side and a ray that cannot
// enter the couplant: each ray is refracted with its own normal and its own time.
TEST(RevCylinder, EveryRayUsesItsOwnNormalAndTime) {
  for (bool concave : {false, true}) {
    Rig r;
    r.Cylinder(concave);
    r.p.XtalPosY = 0;
    r.Draw();
    auto legs = r.Lines(kCoupling);
    ASSERT_EQ(legs.size(), 9u);
    for (const Primitive& q : legs) {
      EXPECT_DOUBLE_EQ(q.x1, 0);
      EXPECT_DOUBLE_EQ(q.y1, 0);
      EXPECT_NEAR(Length(q), 1.48 * 20, 1e-9) << concave;
    }
    EXPECT_NEAR(std::sin(Angle(legs[8])), std::sin(20 * kPi / 180) * 1480 / 5900, 1e-12) << concave;
  }
  {  // A focal line above a convex bar: its sources lie in the couplant.
    Rig r;
    r.Cylinder(false);
    r.p.LayMode = "Line";
    r.p.RMLx1 = -30, r.p.RMLy1 = 25, r.p.RMLx2 = 30, r.p.RMLy2 = 25;
    r.Draw();
    auto legs = r.Lines(kCoupling);
    ASSERT_EQ(legs.size(), 9u);
    for (int j = -4; j <= 4; ++j) {
      const Primitive& q = legs[j + 4];
      double sx = -7.5 * j, sy = 5;  // from the line's end at j = -4 to its start at j = 4
      // The search stands at the source, x within its last step.
      double th = j * 5 * kPi / 180;
      EXPECT_NEAR(q.x1, sx, HalvingTolerance(50) * std::fabs(std::tan(th)) + 1e-12);
      EXPECT_DOUBLE_EQ(q.y1, sy);
      double n = std::atan(q.x1 / (sy + 50));
      EXPECT_NEAR(std::sin(n - Angle(q)), std::sin(n - th) * 1480 / 5900, 1e-12) << j;
      EXPECT_NEAR(Length(q), 1.48 * 20, 1e-4) << j;
    }
  }
  {  // Convex focus above the surface with a lens: the plane is met on the leg itself.
    Rig r;
    r.Cylinder(false);
    r.p.XtalPosY = 0;
    r.p.XtalType = {0, 0, 1};
    r.Draw();
    auto legs = r.Lines(kCoupling);
    ASSERT_EQ(legs.size(), 9u);
    for (int j = -4; j <= 4; ++j) {
      double c = std::asin(std::sin(j * 5 * kPi / 180) * 1480 / 5900);
      EXPECT_DOUBLE_EQ(legs[j + 4].y2, 10);
      EXPECT_NEAR(legs[j + 4].x2, 10 * std::tan(c), 1e-12) << j;
    }
  }
}

TEST(RevCylinder, SettingsThatWouldDivideByZeroAreNotDrawn) {
  struct Case {
    double vm, vt, vc;
    int trans, lens;
    bool drawn;
  } cases[] = {{0, 3230, 1480, 0, 0, false}, {5900, 0, 1480, 1, 0, false}, {5900, 3230, 0, 0, 1, false},
               {5900, 3230, 0, 0, 0, true},  {5900, 0, 1480, 0, 0, true}};
  for (bool concave : {false, true})
    for (const Case& c : cases) {
      Rig r;
      r.Cylinder(concave);
      r.p.VelocityMaterial = c.vm, r.p.VelocityTrans = c.vt, r.p.VelocityCouplant = c.vc;
      r.p.ShowTrans = c.trans;
      if (c.lens) r.p.XtalType = {0, 0, 1};
      r.Draw();
      EXPECT_EQ(r.Drawn() > 0, c.drawn) << concave << c.vm << c.vt << c.vc;
    }
}

TEST(RevCylinder, TimeThatEndsOnTheSurfaceLeavesTheToolThere) {
  // The centre ray climbs 25 mm to the top of the bar, (0, 0) exactly; the time is that
  // leg's time as a 15-digit text, which differs from it by rounding only.
  Rig r;
  r.Cylinder(false);
  r.p.XtalPosY = -25;
  r.p.XtalRadius = 4.23728813559322;
  r.Draw();
  EXPECT_EQ(r.pts.ShapeX[4], 0);
  EXPECT_EQ(r.pts.ShapeY[4], 0);
  EXPECT_TRUE(ToolOnSurfacePoint(r.pts, 4));
  EXPECT_EQ(Length(r.Lines(kCoupling)[4]), 0);
}
