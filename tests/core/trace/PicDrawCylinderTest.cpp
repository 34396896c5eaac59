// The forward tracer on a cylinder: entry, read-outs, straight rays and the rays in the wall.
#include <gtest/gtest.h>

#include "ForwardFixture.h"
#include "core/trace/Angles.h"
#include "core/trace/ForwardTrace.h"

using namespace kavrel;
using namespace kavrel::test;

namespace {

ParameterSet MakeCylinder(std::array<int, 3> types, int concave = 0) {
  ParameterSet p = MakeProbe();
  p.XtalType = types;
  p.IsPipe = 1;
  p.IsConcave = concave;
  p.PipeRadius = 50;
  p.PipeInnerRadius = concave ? 60 : 40;
  p.ShowTrans = 1;
  return p;
}

const double kStep20 = std::ldexp(1.0, -20);

}  // namespace

TEST(ForwardCylinder, EntryAndReadoutsOfAnEccentricConvexCylinder) {
  // Rp 50, Excentric 5: the centre ray enters at y = −50 + √(50² − 5²), where the normal is
  // 5.739 degrees off the vertical; the sines are 0.4 and 0.2182.
  struct Case {
    std::array<int, 3> types;
    double refNo;
    const char *label6, *label7;
  };
  const Case cases[] = {
      {{1, 0, 0}, 1, "CenterRef.A.Long=023.6", "CenterRef.A.Trans.=012.6"},
      {{0, 1, 0}, 1, "CenterRef.A.Long=023.6", "CenterRef.A.Trans.=012.6"},
      // Without reflections the lens probe shows its rays' directions, the curved transducer
      // the angles to the normal.
      {{1, 0, 0}, 0, "Centr angle of Long.wave=017.8", "Centr angle of Trans.wave=006.9"},
      {{0, 1, 0}, 0, "Centr angle of Long.wave=023.6", "Centr angle of Trans.wave=012.6"},
  };
  for (const Case& c : cases) {
    ParameterSet p = MakeCylinder(c.types);
    p.Excentric = 5;
    p.RefNo = c.refNo;
    Drawing d;
    Draw(d, p);
    const Primitive in = d.Lines(kCoupling)[1];
    const double s0 = c.types[0] ? 35 : 50;
    EXPECT_NEAR(in.x2, 0, 1e-12);
    const double entryY = -50 + std::sqrt(2500.0 - 25);
    EXPECT_GE(in.y2, entryY);
    EXPECT_LT(in.y2, entryY + s0 * kStep20);
    EXPECT_EQ(d.labels.Label8, "Insident Pos,<->Tube：005.0mm");
    EXPECT_EQ(d.labels.Label6, c.label6);
    EXPECT_EQ(d.labels.Label7, c.label7);
    EXPECT_EQ(d.pts.ShapeX[1], in.x2);
    EXPECT_EQ(d.pts.ShapeY[1], in.y2);
    if (c.refNo == 0) {
      // Straight rays from the entry point over the picture's diagonal.
      for (Color col : {kML, kMT}) {
        auto ray = d.Lines(col);
        ASSERT_EQ(ray.size(), 1u);
        EXPECT_EQ(ray[0].x1, in.x2);
        EXPECT_EQ(ray[0].y1, in.y2);
        EXPECT_NEAR(Length(ray[0]), 250, 1e-4);
      }
    }
  }
}

TEST(ForwardCylinder, CentredProbeEntersAtTheTouchingPoint) {
  for (int concave : {0, 1}) {
    ParameterSet p = MakeCylinder({1, 1, 0}, concave);
    Drawing d;
    Draw(d, p);
    auto couplant = d.Lines(kCoupling);
    ASSERT_EQ(couplant.size(), 6u);
    for (int j : {2, 3}) {  // the centre rays of both types
      EXPECT_EQ(couplant[j].x2, 0);
      EXPECT_EQ(couplant[j].y2, 0);
    }
    EXPECT_EQ(d.labels.Label8, "Insident Pos,<->Tube：000.0mm");
    EXPECT_EQ(d.labels.Label6, "Centr angle of Long.wave=000.0");
  }
}

TEST(ForwardCylinder, RayBesideAConvexCylinderEntersAtTheEndOfItsSearch) {
  struct Case {
    std::array<int, 3> types;
    double excentric, entryY, tol;
    const char* label8;
  };
  const double reach = 2 * (1 - std::ldexp(1.0, -21));
  const Case cases[] = {
      // Beside the cylinder: every step stands, down to 1.4 Rp (lens) or 2 Rp (curved).
      {{1, 0, 0}, 200, -35 * reach, 1e-12, "Insident Pos,<->Tube：200.0mm"},
      {{0, 1, 0}, 1234.5, -50 * reach, 1e-12, "Insident Pos,<->Tube：1234.5mm"},
      // Over the cylinder's flank, for comparison: on the circle.
      {{0, 1, 0}, -12.34, -50 + std::sqrt(2500 - 12.34 * 12.34), 50 * kStep20, "Insident Pos,<->Tube：012.3mm"},
  };
  for (const Case& c : cases) {
    ParameterSet p = MakeCylinder(c.types);
    p.Excentric = c.excentric;
    Drawing d;
    Draw(d, p);
    const Primitive in = d.Lines(kCoupling)[1];
    EXPECT_NEAR(in.y2, c.entryY, c.tol);
    EXPECT_GE(in.y2, c.entryY);
    EXPECT_EQ(d.pts.ShapeY[1], in.y2);
    EXPECT_EQ(d.labels.Label8, c.label8);
  }
}

TEST(ForwardCylinder, SlotsPerProbeType) {
  ParameterSet p = MakeCylinder({1, 0, 0});
  p.Slope = Deg(10);
  p.XtalPosX = 4;
  const double XX = 4 - std::sin(p.Slope) * 50;
  Drawing lens;
  Draw(lens, p);
  p.XtalType = {0, 1, 0};
  Drawing curved;
  Draw(curved, p);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(lens.pts.ToolXT[k], XX + 10, 1e-12);  // written at the start of every ray
    EXPECT_EQ(lens.pts.ToolYT[k], 10);
    EXPECT_NEAR(curved.pts.ToolXT[k], XX, 1e-12);
    EXPECT_EQ(curved.pts.ToolYT[k], 0);
    const Primitive in = curved.Lines(kCoupling)[k];
    EXPECT_NEAR(curved.pts.ShapeX[k], in.x2 - XX, 1e-12);
    EXPECT_EQ(curved.pts.ShapeY[k], in.y2);
    EXPECT_NEAR(std::hypot(curved.pts.ToolX[k] - in.x1, curved.pts.ToolY[k] - in.y1), 3, 1e-12);
  }

  // A lens ray that cannot leave the lens keeps the transducer point in ToolX and ToolY.
  ParameterSet q = MakeCylinder({1, 0, 0});
  q.VelocityDelay = 1000;
  q.XtalDiameter = 90;
  Drawing d;
  Draw(d, q);
  EXPECT_EQ(d.Lines(kCoupling).size(), 1u);
  EXPECT_NEAR(d.pts.ToolX[0], 50 * std::sin(-std::asin(0.9)), 1e-12);
  EXPECT_NEAR(d.pts.ToolY[0], (std::cos(std::asin(0.9)) - 1) * 50 + 30, 1e-12);
}

TEST(ForwardCylinder, LaterTypeRewritesTheCentreReadouts) {
  // The lens-face type, its face tilted by 35 degrees, has no longitudinal wave at the centre.
  for (double refNo : {0.0, 1.0}) {
    ParameterSet p = MakeCylinder({1, 0, 1});
    p.SlopeOfDelay = Deg(35);
    p.RefNo = refNo;
    Drawing d;
    Draw(d, p);
    // With reflections a type always writes its read-out, empty when out of range; without,
    // only when it draws the wave.
    EXPECT_EQ(d.labels.Label6, refNo == 0 ? "Centr angle of Long.wave=000.0" : "");
  }
}

TEST(ForwardCylinder, ReflectionCountRoundingToNothingDrawsNoRayInTheWall) {
  for (double refNo : {0.5, -3.0}) {  // a count below 0, from a file, is not 0 either
    ParameterSet p = MakeCylinder({0, 1, 0});
    p.RefNo = refNo;
    Drawing d;
    Draw(d, p);
    EXPECT_TRUE(d.Lines(kML).empty()) << refNo;
    EXPECT_TRUE(d.Lines(kMaterial).empty()) << refNo;
    EXPECT_EQ(d.labels.Label6, "CenterRef.A.Long=000.0") << refNo;  // the reflection branch's read-out
  }
}

// The rays in the wall, from an entry point at the cylinder's top (0, 0) with the normal
// vertical, for given refraction sines.
namespace {

struct Wall {
  ParameterSet p;
  ForwardInput in = MakeInput();
  Drawing d;
};

void DrawWall(Wall& w, double X, double Xt, int i = 1) {
  forward::Trace t(w.p, w.in, w.d.canvas, w.d.pts, w.d.labels);
  const double Rp = w.p.PipeRadius, Rs = w.p.PipeInnerRadius;
  t.MaxL = std::sqrt(std::fabs(Rp * Rp - Rs * Rs));
  t.RefNo = w.p.RefNo;
  t.text1282 = EnglishText(1282);
  forward::LinsDraw(t, i, 0, 0, 0, X, Xt);
}

Wall MakeWall(int concave, double Rp, double Rs, double refNo) {
  Wall w;
  w.p = MakeProbe();
  w.p.IsPipe = 1;
  w.p.IsConcave = concave;
  w.p.PipeRadius = Rp;
  w.p.PipeInnerRadius = Rs;
  w.p.RefNo = refNo;
  w.p.ShowLong = 1;
  w.p.ShowTrans = 0;
  w.d.canvas.SetScale(-100, 100, 200, -150);
  return w;
}

void ExpectEnd(const Primitive& l, double x, double y, double tol) {
  EXPECT_NEAR(l.x2, x, tol);
  EXPECT_NEAR(l.y2, y, tol);
}

}  // namespace

TEST(WallRays, NormalIncidenceBouncesOnTheVertical) {
  Wall w = MakeWall(0, 50, 40, 3);
  DrawWall(w, 0, 0);
  auto legs = w.d.Lines(kMaterial);
  ASSERT_EQ(legs.size(), 3u);
  const double ys[] = {0, -10, 0, -10};
  for (int c = 0; c < 3; ++c) {
    EXPECT_NEAR(legs[c].x1, 0, 1e-5);
    EXPECT_NEAR(legs[c].y1, ys[c], 1e-5);
    ExpectEnd(legs[c], 0, ys[c + 1], 1e-5);
  }
}

TEST(WallRays, ChordThatMissesTheBoreEndsOnTheEntryCircle) {
  Wall w = MakeWall(0, 50, 10, 2);
  DrawWall(w, std::sin(0.5), 0);
  auto legs = w.d.Lines(kMaterial);
  ASSERT_EQ(legs.size(), 2u);
  ExpectEnd(legs[0], -42.07, -77.02, 0.01);
  ExpectEnd(legs[1], 45.46, -70.81, 0.01);
  // Equal polar steps of −(pi − 1) about the centre.
  const double a1 = std::atan2(legs[0].x2, legs[0].y2 + 50), a2 = std::atan2(legs[1].x2, legs[1].y2 + 50);
  EXPECT_NEAR(std::remainder(a2 - a1 + 3.14159265358979 - 1, 2 * 3.14159265358979), 0, 1e-5);
}

TEST(WallRays, ModeConversionAtTheBore) {
  Wall w = MakeWall(0, 50, 30, 2);
  w.p.ModeConv = 1;
  w.p.ShowTrans = 1;
  DrawWall(w, 0.4, 0.2);
  // In drawing order: long leg 1, converted + long leg 2, trans leg 1, converted + trans leg 2.
  auto lng = w.d.Lines(kMaterial);
  auto trn = w.d.Lines(kMaterialT);
  ASSERT_EQ(lng.size(), 3u);
  ASSERT_EQ(trn.size(), 3u);
  ExpectEnd(lng[0], -9.39, -21.51, 0.01);
  ExpectEnd(lng[1], -29.72, -9.79, 0.01);
  ExpectEnd(trn[0], -22.05, -5.12, 0.01);  // the longitudinal pass's converted leg
  EXPECT_EQ(trn[0].x1, lng[0].x2);
  ExpectEnd(trn[1], -4.14, -20.29, 0.01);
  ExpectEnd(trn[2], -13.67, -1.91, 0.01);
  ExpectEnd(lng[2], -22.05, -5.12, 0.01);  // the transverse pass's converted leg
  EXPECT_EQ(lng[2].x1, trn[1].x2);
}

TEST(WallRays, ConcaveWallLegs) {
  Wall w = MakeWall(1, 30, 50, 3);
  DrawWall(w, 0.4, 0);
  auto legs = w.d.Lines(kMaterial);
  ASSERT_EQ(legs.size(), 3u);
  ExpectEnd(legs[0], -8.42, -19.29, 0.01);
  ExpectEnd(legs[1], -9.96, 1.70, 0.01);
  ExpectEnd(legs[2], -24.30, -13.70, 0.01);
  // Polar step about the centre (0, 30): about 0.16915.
  const double a0 = std::atan2(legs[0].x2, legs[0].y2 - 30), a1 = std::atan2(legs[1].x2, legs[1].y2 - 30);
  EXPECT_NEAR(std::remainder(a1 - a0 - 0.16915, 2 * 3.14159265358979), 0, 1e-4);
}

TEST(WallRays, CountsSwitchesAndExtensions) {
  struct Case {
    int concave;
    double refNo, X, Xt;
    int showLong, showTrans, modeConv, ext;
    size_t longLines, transLines;
  };
  const Case cases[] = {
      {0, 0.5, 0.4, 0.2, 1, 1, 1, 0, 0, 0},
      {0, 2.5, 0.4, 0.2, 1, 1, 0, 0, 2, 2},
      {0, 3.5, 0.4, 0.2, 1, 1, 0, 0, 4, 4},
      {0, 1, 0.4, 0.2, 1, 1, 1, 0, 1, 1},  // one leg per wave, no converted leg
      // Transverse waves off: the longitudinal pass still draws its converted legs.
      {0, 3, 0.4, 0.2, 1, 0, 1, 0, 3, 2},
      // Longitudinal waves off: the transverse pass still draws converted longitudinal legs.
      {0, 3, 0.4, 0.2, 0, 1, 1, 0, 2, 3},
      // No longitudinal wave: no converted legs toward it either.
      {0, 3, 1.2, 0.2, 1, 1, 1, 0, 0, 3},
      {0, 3, 0.4, 1.0, 1, 1, 1, 0, 3, 0},
      {1, 3, 0.4, 0.2, 1, 1, 1, 1, 5, 5},
  };
  for (const Case& c : cases) {
    Wall w = MakeWall(c.concave, c.concave ? 30 : 50, c.concave ? 50 : 30, c.refNo);
    w.p.ShowLong = c.showLong;
    w.p.ShowTrans = c.showTrans;
    w.p.ModeConv = c.modeConv;
    w.p.ExtendRays = c.ext;
    DrawWall(w, c.X, c.Xt);
    EXPECT_EQ(w.d.Lines(kMaterial).size(), c.longLines) << c.refNo << " " << c.X << " " << c.Xt;
    EXPECT_EQ(w.d.Lines(kMaterialT).size(), c.transLines) << c.refNo << " " << c.X << " " << c.Xt;
    EXPECT_EQ(w.d.labels.Label8, "");  // only the centre ray refreshes the entry read-out
  }

  // Extended lines are three times their legs (ExtRate 2), and the next leg starts at the
  // true end.
  Wall plain = MakeWall(0, 50, 30, 2), ext = MakeWall(0, 50, 30, 2);
  ext.p.ExtendRays = 1;
  DrawWall(plain, 0.4, 0);
  DrawWall(ext, 0.4, 0);
  auto a = plain.d.Lines(kMaterial), b = ext.d.Lines(kMaterial);
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  for (int c = 0; c < 2; ++c) {
    EXPECT_NEAR(Length(b[c]), 3 * Length(a[c]), 1e-9);
    EXPECT_EQ(b[c].x1, a[c].x1);
  }
}

TEST(WallRays, CentreRayColours) {
  for (int concave : {0, 1}) {
    Wall w = MakeWall(concave, concave ? 30 : 50, concave ? 50 : 30, 2);
    w.p.ModeConv = 1;
    w.p.ShowTrans = 1;
    DrawWall(w, 0.4, 0.2, 0);
    EXPECT_EQ(w.d.labels.Label8, "Insident Pos,<->Tube：000.0mm");
    // The transverse pass's converted longitudinal leg keeps the centre colour only on a
    // convex cylinder.
    EXPECT_EQ(w.d.Lines(kML).size(), concave ? 2u : 3u);
    EXPECT_EQ(w.d.Lines(kMaterial).size(), concave ? 1u : 0u);
    EXPECT_EQ(w.d.Lines(kMT).size(), 3u);
  }
}

TEST(WallRays, UpwardRayInAConcaveWallIsSearchedUpward) {
  // The refracted ray runs upward through the wall to the outer surface (for either wave).
  for (bool transverse : {false, true}) {
    Wall w = MakeWall(1, 30, 50, 1);
    w.p.ShowLong = transverse ? 0 : 1;
    w.p.ShowTrans = transverse ? 1 : 0;
    forward::Trace t(w.p, w.in, w.d.canvas, w.d.pts, w.d.labels);
    t.MaxL = 40;
    t.RefNo = 1;
    // The entry point at polar angle −60 degrees on the bore (centre (0, 30)), above the
    // centre; the normal into the wall points away from the centre, upward.
    const double phi = Deg(-60);
    const double ex = 30 * std::sin(phi), ey = 30 + 30 * std::cos(phi);
    const double Xd = phi + 3.14159265358979;
    forward::LinsDraw(t, 1, ex, ey, Xd, 0.3, 0.3);
    auto legs = w.d.Lines(transverse ? kMaterialT : kMaterial);
    ASSERT_EQ(legs.size(), 1u);
    EXPECT_NEAR(std::hypot(legs[0].x2, legs[0].y2 - 30), 50, 1e-3);
    EXPECT_GT(legs[0].y2, ey);  // it went up, toward where the ray runs
  }
}
