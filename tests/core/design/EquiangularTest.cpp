// The equiangular wavefront on a cylinder.
#include <gtest/gtest.h>

#include <cmath>

#include "RevRig.h"

using namespace kavrel;
using namespace kavrel::test;
using namespace kavrel::test::rev;

namespace {

Rig Equiangular(bool concave, const char* kind = "Ｅquiangular") {
  Rig r;
  r.Cylinder(concave);
  r.p.LayMode = kind;
  r.p.PipeInnerRadius = concave ? 60 : 40;
  return r;
}

}  // namespace

TEST(Equiangular, StartAngleZeroMeetsThePipeAlongTheRadius) {
  for (bool concave : {false, true}) {
    Rig r = Equiangular(concave);
    r.p.ShowTrans = 1;
    r.Draw();
    EXPECT_EQ(r.labels.Label7, "Refraction A.Long=.00") << concave;
    EXPECT_EQ(r.labels.Label6, "Refraction A.Trans.=.00") << concave;
    EXPECT_EQ(r.labels.Label8, "Incident A.Trans=.00") << concave;  // the transverse pass comes second
    EXPECT_EQ(r.labels.Label7Fore, kMatLong);
    EXPECT_EQ(r.labels.Label6Fore, kMatTrans);
    EXPECT_EQ(r.labels.Label8Fore, kMatTrans);
    // The first surface point: 10 mm of material, then the couplant along the same radius.
    double d = 1.48 * (20 - 10 * 1000 / 5900.0);
    double cy = concave ? 50 : -50, rho = concave ? 50 - d : 50 + d;
    double s0 = std::sqrt(std::fabs(60.0 * 60 - 50.0 * 50)) / 2;
    EXPECT_NEAR(std::hypot(r.pts.ShapeX[0], r.pts.ShapeY[0] - cy), rho, 2 * HalvingTolerance(s0)) << concave;
    EXPECT_EQ(r.Lines(kRevRay).size(), 16u);  // 2 NN segments per pass, none after ray NN
    EXPECT_EQ(r.Lines(kMatLong).size(), 9u);
    EXPECT_EQ(r.Lines(kMatTrans).size(), 9u);
    EXPECT_EQ(r.labels.Label11.rfind(concave ? "Trans.wave Pitch" : "横波 Pitch", 0), 0u) << r.labels.Label11;
  }
}

TEST(Equiangular, SurfaceCrossesTheCouplantRaysAtRightAngles) {
  for (const char* kind : {"Ｅquiangular", "??Ｅquiangular"}) {
    Rig r = Equiangular(true, kind);
    r.p.XtalPosX = 7;
    r.p.SlopeOfDelay = -20 * kPi / 180;
    r.p.RMLx1 = 0, r.p.RMLy1 = 20, r.p.RMLx2 = 10, r.p.RMLy2 = 60;
    r.p.ToolPos = "O";
    r.Draw();
    auto legs = r.Lines(kCoupling);
    ASSERT_EQ(legs.size(), 9u) << kind;
    for (int k = 0; k <= 8; ++k) {
      // The picture is shifted by FocalX, the slots are not.
      const Primitive& q = legs[k];
      double ux = q.x2 - q.x1, uy = q.y2 - q.y1, len = std::hypot(ux, uy);
      if (k > 0) {
        double fx = r.pts.ShapeX[k] - r.pts.ShapeX[k - 1], fy = r.pts.ShapeY[k] - r.pts.ShapeY[k - 1];
        EXPECT_NEAR((fx * ux + fy * uy) / len, 0, 1e-9) << kind << k;
      }
      EXPECT_NEAR((r.pts.ShapeX[k] + 7 - q.x1) * uy - (r.pts.ShapeY[k] - q.y1) * ux, 0, 1e-6 * len) << kind << k;
      // Tool outside: half a tool diameter beyond the surface point, away from the pipe.
      double wx = r.pts.ToolX[k] - r.pts.ShapeX[k], wy = r.pts.ToolY[k] - r.pts.ShapeY[k];
      EXPECT_NEAR(std::hypot(wx, wy), 3, 1e-9);
      EXPECT_GT(wx * (r.pts.ShapeX[k] + 7 - q.x1) + wy * (r.pts.ShapeY[k] - q.y1), 0);
    }
    auto surface = r.Lines(kXtal);
    ASSERT_EQ(surface.size(), 8u);
    EXPECT_EQ(surface[0].width, 2);
    EXPECT_DOUBLE_EQ(surface[0].x1, r.pts.ShapeX[0] + 7);
  }
}

TEST(Equiangular, RaysThatStopAtThePipeLeaveTheirSlots) {
  // Convex with the source circle outside the bar: no search, each ray starts on its source;
  // the outer rays meet the couplant beyond the critical angle.
  Rig r = Equiangular(false);
  r.p.PipeInnerRadius = 60;
  r.p.XtalDiameter = 80;
  r.p.VelocityMaterial = 1000;
  r.p.XtalPosX = 7;
  r.pts.ShapeX.fill(77);
  r.pts.ToolX.fill(77);
  r.Draw();
  for (const Primitive& q : r.Lines(kMatLong)) {
    EXPECT_DOUBLE_EQ(q.x1, q.x2);
    EXPECT_DOUBLE_EQ(q.y1, q.y2);
  }
  EXPECT_EQ(r.Lines(kCoupling).size(), 7u);
  EXPECT_EQ(r.labels.Label7, "Refraction A.Long=50.47");
  EXPECT_EQ(r.labels.Label8, "");
  for (int k : {0, 8, 9, 1023}) {
    EXPECT_EQ(r.pts.ShapeX[k], 77) << k;
    EXPECT_EQ(r.pts.ToolX[k], 77) << k;
  }
  for (int k = 1; k <= 7; ++k) EXPECT_NE(r.pts.ShapeX[k], 77) << k;
  // The surface of the pass starts from the frame's origin.
  auto surface = r.Lines(kXtal);
  ASSERT_EQ(surface.size(), 7u);
  EXPECT_DOUBLE_EQ(surface[0].x1, 7);
  EXPECT_DOUBLE_EQ(surface[0].y1, 0);
}

TEST(Equiangular, TransverseAloneAndTimeRunningOut) {
  {
    Rig r = Equiangular(false);
    r.p.ShowLong = 0;
    r.p.ShowTrans = 1;
    r.Draw();
    EXPECT_EQ(r.labels.Label7, "");
    EXPECT_EQ(r.labels.Label6, "Refraction A.Trans.=.00");
  }
  {  // Less time than the material path takes: the couplant leg points back into the bar.
    Rig r = Equiangular(false);
    r.p.XtalRadius = 1;
    r.Draw();
    for (const Primitive& q : r.Lines(kCoupling)) EXPECT_LT(std::hypot(q.x2, q.y2 + 50), 50);
  }
}

TEST(Equiangular, SettingsWithoutAValidSearchAreNotDrawn) {
  {  // Sources inside the bore: the bore is drawn, and Label9 says that nothing was designed.
    for (Language l : {Language::Japanese, Language::EnglishUK, Language::German}) {
      SetLanguage(l);
      Rig r = Equiangular(true);
      r.p.XtalPosX = 7;
      r.p.PipeInnerRadius = 40;
      r.p.ShowTrans = 1;
      r.pts.ShapeX.fill(-3);
      r.labels.Label9 = "old";
      EXPECT_FALSE(r.Draw());
      const auto circles = r.Of(Primitive::Kind::Circle, lBrightness(kPipe, 0.8));
      ASSERT_EQ(circles.size(), 1u);
      EXPECT_EQ(circles[0].x1, 7);
      EXPECT_EQ(circles[0].y1, 50);
      EXPECT_EQ(circles[0].radius, 50);
      EXPECT_EQ(r.Lines(lBrightness(kPipe, 0.5)).size(), 2u);  // the centre cross
      EXPECT_EQ(r.Drawn(), 3u);
      EXPECT_EQ(r.labels.Label9, l == Language::EnglishUK ? "No surface designed: Out.Ｒ is below In.Ｒ"
                                                          : "振動子面は設計されていません：外径Ｒが内径Ｒより小さい");
      EXPECT_EQ(r.pts.ShapeX[0], -3);
    }
    SetLanguage(Language::Japanese);
  }
  {  // A bar of radius 0: the transverse pass is left out, the longitudinal one is drawn.
    Rig r = Equiangular(false);
    r.p.PipeRadius = 0;
    r.p.ShowTrans = 1;
    r.Draw();
    EXPECT_EQ(r.Lines(kMatLong).size(), 9u);
    EXPECT_TRUE(r.Lines(kMatTrans).empty());
    for (int k = 0; k <= 8; ++k) EXPECT_TRUE(std::isfinite(r.pts.ShapeX[k]) && std::isfinite(r.pts.ShapeY[k]));
  }
  {  // A material velocity of 0.
    Rig r = Equiangular(false);
    r.p.VelocityMaterial = 0;
    r.Draw();
    EXPECT_EQ(r.Drawn(), 0u);
  }
}

TEST(Equiangular, TimeThatEndsOnThePipeLeavesTheToolThere) {
  // The first source sits on the vertical, 20 mm under the top of the bar, and its ray
  // meets the top at (0, 0) exactly; the time is that leg's time as a 15-digit text,
  // which differs from it by rounding only.
  Rig r = Equiangular(false);
  r.p.PipeInnerRadius = 30;
  r.p.Slope = -(40.0 / 2 / 180 * kPi);  // minus the half view angle: source j = -NN at angle 0
  r.p.XtalRadius = 3.38983050847458;
  r.Draw();
  EXPECT_EQ(r.pts.ShapeX[0], 0);
  EXPECT_EQ(r.pts.ShapeY[0], 0);
  EXPECT_TRUE(ToolOnSurfacePoint(r.pts, 0));
  EXPECT_EQ(r.labels.Label9.rfind("  Tool Len=(0.: 0.)-", 0), 0u) << r.labels.Label9;
}
