// The forward tracer's frame, outlines and the plate.
#include <gtest/gtest.h>

#include "ForwardFixture.h"
#include "core/trace/XtalLength.h"
#include "core/trace/Angles.h"

using namespace kavrel;
using namespace kavrel::test;

namespace {
constexpr double kPi = 3.14159265358979;
const double kAsin02 = std::asin(0.2);  // half aperture of the standard probe
}  // namespace

TEST(ForwardOutlines, TransducerArcPerProbeTypeAndSign) {
  struct Case {
    std::array<int, 3> types;
    double R, slopeDeg;
    std::vector<int> widths;  // one arc per entry
    double start, end;
  };
  const double a = kAsin02;
  const double s10 = Deg(10);
  const Case cases[] = {
      {{1, 0, 0}, 50, 0, {1}, kPi / 2 - a, kPi / 2 + a},
      {{0, 1, 0}, 50, 10, {4}, kPi / 2 - a - s10, kPi / 2 + a - s10},
      // Curved the other way: the bottom of the sphere, 3 pi/2 − tilt ± the half aperture.
      {{0, 0, 1}, -50, 10, {4}, 1.5 * kPi - a - s10, 1.5 * kPi + a - s10},
      {{1, 1, 0}, 50, 0, {1, 4}, kPi / 2 - a, kPi / 2 + a},
  };
  for (const Case& c : cases) {
    ParameterSet p = MakeProbe();
    p.XtalType = c.types;
    p.XtalRadius = c.R;
    p.Slope = Deg(c.slopeDeg);
    Drawing d;
    Draw(d, p);
    auto arcs = d.canvas.OfKind(Primitive::Kind::Arc);
    ASSERT_EQ(arcs.size(), c.widths.size()) << c.R;
    const double H = 30 + (1 - std::cos(p.Slope)) * c.R;
    for (size_t j = 0; j < arcs.size(); ++j) {
      EXPECT_EQ(arcs[j].width, c.widths[j]);
      EXPECT_EQ(arcs[j].color, kXtal);
      EXPECT_NEAR(arcs[j].x1, -std::sin(p.Slope) * c.R, 1e-12);
      EXPECT_NEAR(arcs[j].y1, H - c.R, 1e-12);
      EXPECT_NEAR(arcs[j].radius, 50, 1e-12);
      EXPECT_NEAR(arcs[j].start, c.start, 1e-9);
      EXPECT_NEAR(arcs[j].end, c.end, 1e-9);
    }
  }
}

TEST(ForwardOutlines, CylinderOutlineConvexAndConcave) {
  for (int concave : {0, 1}) {
    for (int showInOut : {1, 2}) {
      ParameterSet p = MakeProbe();
      p.XtalType = {0, 1, 0};
      p.IsPipe = 1;
      p.IsConcave = concave;
      p.ShowInOut = showInOut;
      p.Slope = Deg(10);
      p.XtalPosX = 3;
      p.Excentric = 5;
      if (concave) p.PipeInnerRadius = 60;
      Drawing d;
      Draw(d, p);
      const double cx = 8, sign = concave ? 1 : -1;  // the centre line lies Excentric beside the axis point
      auto circles = d.canvas.OfKind(Primitive::Kind::Circle);
      ASSERT_EQ(circles.size(), showInOut == 1 ? 2u : 1u);
      EXPECT_NEAR(circles[0].x1, cx, 1e-12);
      EXPECT_NEAR(circles[0].y1, sign * 50, 1e-12);
      EXPECT_EQ(circles[0].radius, 50);
      EXPECT_EQ(circles[0].width, 2);
      if (showInOut == 1) {
        EXPECT_EQ(circles[1].radius, p.PipeInnerRadius);
        EXPECT_EQ(circles[1].color, lBrightness(kCircle, 0.8));
        EXPECT_EQ(circles[1].width, 2);
      }
      auto centreLine = d.Lines(kCircle);
      ASSERT_EQ(centreLine.size(), 1u);
      EXPECT_NEAR(centreLine[0].x1, cx, 1e-12);
      EXPECT_EQ(centreLine[0].width, 1);
      // 10 mm beyond the surface on the probe's side, through the whole cylinder on the other.
      EXPECT_EQ(centreLine[0].y1, concave ? 100 : 10);
      EXPECT_EQ(centreLine[0].y2, concave ? -10 : -100);
      auto cross = d.Lines(kThickness);
      ASSERT_EQ(cross.size(), 1u);
      EXPECT_NEAR(cross[0].x1, cx + 12.5, 1e-12);
      EXPECT_NEAR(cross[0].x2, cx - 12.5, 1e-12);
      EXPECT_NEAR(cross[0].y1, sign * 50, 1e-12);
    }
  }
}

TEST(ForwardFrame, EdgeReadoutFanAndRestoredHeight) {
  struct Case {
    double slopeDeg, rays;
    const char* label;
    int fan;
  };
  const Case cases[] = {
      {0, 7, "Xtal=(-10.0, 29.0, -11.5°)-(10.0, 29.0, 11.5°)", 7},
      // Tilting turns the probe about the centre of its face, which stays at (0, 30).
      {10, 7, "Xtal=(-10.0, 30.7, -1.5°)-(9.7, 27.3, 21.5°)", 7},
      {0, 8, "Xtal=(-10.0, 29.0, -11.5°)-(10.0, 29.0, 11.5°)", 9},
  };
  for (const Case& c : cases) {
    ParameterSet p = MakeProbe();
    p.XtalType = {0, 1, 0};
    p.Slope = Deg(c.slopeDeg);
    p.RayCount = c.rays;
    Drawing d;
    Draw(d, p);
    EXPECT_EQ(d.labels.Label12, c.label);
    EXPECT_EQ(p.XtalPosY, 30);
    auto couplant = d.Lines(kCoupling);
    ASSERT_EQ(couplant.size(), static_cast<size_t>(c.fan));
    // The curved transducer sends along the sphere's radius: evenly spaced sphere angles from
    // tilt − half aperture to tilt + half aperture.
    for (int j = 0; j < c.fan; ++j)
      EXPECT_NEAR(Direction(couplant[j]), p.Slope - kAsin02 + 2 * kAsin02 * j / (c.fan - 1), 1e-12);
    EXPECT_EQ(d.labels.Label9, CalcXtalLength(p, d.pts, MakeInput().live));
  }
}

TEST(ForwardPlate, LegsZigZagAndRefractByVelocityRatio) {
  ParameterSet p = MakeProbe();
  p.XtalType = {0, 1, 0};
  p.RefNo = 3;
  p.ShowTrans = 1;
  Drawing d;
  Draw(d, p);
  // Centre ray: every leg on the vertical through the entry point, down, up and down.
  auto centre = d.Lines(kML);
  ASSERT_EQ(centre.size(), 3u);
  const double ys[] = {0, -20, 0, -20};
  for (int j = 0; j < 3; ++j) {
    EXPECT_NEAR(centre[j].x1, 0, 1e-12);
    EXPECT_NEAR(centre[j].x2, 0, 1e-12);
    EXPECT_EQ(centre[j].y1, ys[j]);
    EXPECT_EQ(centre[j].y2, ys[j + 1]);
  }
  EXPECT_EQ(d.labels.Label6, "Centr angle of Long.wave=000.0");
  EXPECT_EQ(d.labels.Label7, "Centr angle of Trans.wave=000.0");
  EXPECT_EQ(d.Lines(kMT).size(), 3u);

  // The last ray: its legs start at the couplant's end on the surface and every crossing of
  // the plate moves x by the same amount, sin(leg) / V = sin(couplant) / Vc for each wave.
  auto couplant = d.Lines(kCoupling);
  const Primitive& in = couplant.back();
  EXPECT_NEAR(in.y2, 0, 1e-12);
  const double sinC = std::sin(Direction(in));
  for (auto [color, v] : {std::pair{kMaterial, 5920.0}, std::pair{kMaterialT, 3230.0}}) {
    auto legs = d.Lines(color);
    ASSERT_EQ(legs.size(), 6u);  // two edge rays, three legs each
    const double a = std::asin(sinC * v / 1480);
    EXPECT_NEAR(legs[3].x1, in.x2, 1e-12);
    for (int j = 3; j < 6; ++j) {
      EXPECT_NEAR(legs[j].x2 - legs[j].x1, -std::tan(a) * 20, 1e-9);
      EXPECT_NEAR(std::fabs(legs[j].y2 - legs[j].y1), 20, 1e-12);
    }
  }
}

TEST(ForwardPlate, ReflectionCountRoundsHalfToEvenAndIsHeldToItsRange) {
  struct Case {
    double refNo;
    size_t legs;      // legs of the centre ray
    bool straight;    // one straight ray instead
  };
  // A count below 0 is not 0: no straight ray, and no legs.
  const Case cases[] = {{0, 1, true},  {-2, 0, false},  {-1e300, 0, false}, {0.5, 0, false},
                        {1, 1, false}, {2.5, 2, false}, {3.5, 4, false},    {40, 15, false}};
  for (const Case& c : cases) {
    ParameterSet p = MakeProbe();
    p.XtalType = {0, 1, 0};
    p.RefNo = c.refNo;
    Drawing d;
    Draw(d, p);
    auto centre = d.Lines(kML);
    ASSERT_EQ(centre.size(), c.legs) << c.refNo;
    if (c.straight) {
      EXPECT_NEAR(Length(centre[0]), 250, 1e-4);  // the picture's diagonal
    }
    EXPECT_EQ(d.Lines(kCoupling).size(), 3u);
    EXPECT_EQ(d.labels.Label6.empty(), c.legs == 0) << c.refNo;
  }
}

TEST(ForwardPlate, ModeConversionFromTheSecondLeg) {
  for (double refNo : {1.0, 2.0}) {
    ParameterSet p = MakeProbe();
    p.XtalType = {0, 1, 0};
    p.RefNo = refNo;
    p.ModeConv = 1;
    Drawing d;
    Draw(d, p);
    auto legs = d.Lines(kMaterial);
    auto conv = d.Lines(kMaterialT);
    if (refNo == 1) {
      EXPECT_TRUE(conv.empty());
      EXPECT_TRUE(d.Lines(kMT).empty());
      continue;
    }
    // Per edge ray: a leg down, a leg up, and one transverse leg from the first leg's end on
    // the back wall to the surface.
    ASSERT_EQ(legs.size(), 4u);
    ASSERT_EQ(conv.size(), 2u);
    EXPECT_EQ(d.Lines(kMT).size(), 1u);  // the centre ray's
    const Primitive& leg1 = legs[2];
    EXPECT_EQ(conv[1].x1, leg1.x2);
    EXPECT_EQ(conv[1].y1, -20);
    EXPECT_EQ(conv[1].y2, 0);
    const double sinC = std::sin(Direction(d.Lines(kCoupling).back()));
    EXPECT_NEAR(conv[1].x2 - conv[1].x1, -std::tan(std::asin(sinC * 3230 / 1480)) * 20, 1e-9);
  }
}

TEST(ForwardPlate, WaveBeyondItsCriticalAngleIsLeftOut) {
  // Tilted 20 degrees: the centre ray's longitudinal sine is 4 sin 20° > 1.
  ParameterSet p = MakeProbe();
  p.XtalType = {0, 1, 0};
  p.Slope = Deg(20);
  p.RefNo = 2;
  p.ShowTrans = 1;
  p.ModeConv = 1;
  Drawing d;
  Draw(d, p);
  EXPECT_TRUE(d.Lines(kML).empty());
  EXPECT_EQ(d.labels.Label6, "");
  EXPECT_EQ(d.Lines(kMT).size(), 2u);  // no converted legs toward the missing wave
  EXPECT_EQ(d.labels.Label7, "Centr angle of Trans.wave=048.3");
}

TEST(ForwardPlate, LegsFarOutsideThePictureAreNotDrawn) {
  ParameterSet p = MakeProbe();
  p.XtalType = {0, 1, 0};
  p.RefNo = 5;
  p.ModeConv = 1;
  Drawing d;
  d.canvas.SetScale(-0.5, 50, 1, -100);  // 50 picture widths: 50 mm (tall, so nothing is clipped)
  PicDraw(p, MakeInput(), d.canvas, d.pts, d.labels);
  // The edge rays move 26.67 mm per leg from about ±4.1: two legs each stay within 50 mm.
  auto legs = d.Lines(kMaterial);
  ASSERT_EQ(legs.size(), 4u);
  for (const Primitive& l : legs) EXPECT_LT(std::fabs(l.x2), 50);
  EXPECT_EQ(d.Lines(kMaterialT).size(), 2u);  // the converted legs of the drawn second legs
  EXPECT_EQ(d.Lines(kML).size(), 5u);
}

TEST(ForwardPlate, ExtensionsEchoesAndToolPoints) {
  for (const char* side : {"I", "O"}) {
    ParameterSet p = MakeProbe();
    p.XtalType = {0, 1, 0};
    p.RefNo = 2;
    p.ExtendRays = 1;
    p.EchoInDelay = 1;
    p.ShowToolPath = 1;
    p.ToolPos = side;
    Drawing d;
    Draw(d, p);
    // Every drawn leg runs on to three times its length (ExtRate 2).
    auto legs = d.Lines(kMaterial);
    ASSERT_EQ(legs.size(), 4u);
    const double sinC = std::sin(Direction(d.Lines(kCoupling).back()));
    const double a = std::asin(sinC * 4);
    for (const Primitive& l : legs) EXPECT_NEAR(Length(l), 3 * 20 / std::cos(a), 1e-9);

    // The couplant echo: the segment reflected at the surface, twice its length.
    auto echoes = d.Lines(lBrightness(kCoupling, 0.7));
    auto couplant = d.Lines(kCoupling);
    ASSERT_EQ(echoes.size(), 3u);
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(echoes[j].x2, couplant[j].x2);
      EXPECT_NEAR(echoes[j].x1 - echoes[j].x2, 2 * (couplant[j].x2 - couplant[j].x1), 1e-12);
      EXPECT_NEAR(echoes[j].y1, 2 * couplant[j].y1, 1e-12);
    }

    // Tool points ToolDia/2 from the transducer point, toward the surface for the inside
    // position and away from it for "O".
    for (int k = 0; k < 3; ++k) {
      const Primitive& c = couplant[k];
      const double tx = d.pts.ToolX[k] - c.x1, ty = d.pts.ToolY[k] - c.y1;
      EXPECT_NEAR(std::hypot(tx, ty), 3, 1e-12);
      const double along = (tx * (c.x2 - c.x1) + ty * (c.y2 - c.y1)) / Length(c);
      EXPECT_NEAR(along, std::string(side) == "O" ? -3 : 3, 1e-12);
      EXPECT_EQ(d.pts.ShapeX[k], c.x2);
      EXPECT_EQ(d.pts.ShapeY[k], 0);
      EXPECT_EQ(d.pts.ToolXT[k], 0);
      EXPECT_EQ(d.pts.ToolYT[k], 0);
    }
    // The marks: a point, then the tool circle with the exclusive-or pen, the copy pen after.
    auto circles = d.canvas.OfKind(Primitive::Kind::Circle);
    auto points = d.canvas.OfKind(Primitive::Kind::Point);
    ASSERT_EQ(circles.size(), 3u);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].color, kToolPos);
    EXPECT_EQ(circles[0].color, lBrightness(kToolPos, 0.5));
    EXPECT_EQ(circles[0].mode, DrawMode::Xor);
    EXPECT_EQ(circles[0].radius, 3);
    EXPECT_EQ(d.canvas.Mode(), DrawMode::Copy);
  }
}

TEST(ForwardPlate, LensProbeBodyExitAndSlots) {
  ParameterSet p = MakeProbe();
  p.XtalType = {1, 0, 0};
  p.Slope = Deg(10);
  p.ExtendRays = 1;
  p.ShowTrans = 1;
  Drawing d;
  Draw(d, p);
  // One lens column per ray, TL long along the probe axis; the outline at 1.0 and 1.2 TL
  // four units wide in the transducer's colour.
  auto columns = d.Lines(kDelay);
  ASSERT_EQ(columns.size(), 3u);
  for (const Primitive& c : columns) {
    EXPECT_NEAR(Length(c), 10, 1e-12);
    EXPECT_NEAR(std::atan2(c.x2 - c.x1, c.y2 - c.y1), p.Slope, 1e-12);
  }
  auto outline = d.Lines(kXtal);
  ASSERT_EQ(outline.size(), 2u);
  EXPECT_EQ(outline[0].width, 4);
  EXPECT_NEAR(outline[0].x1, columns[2].x2, 1e-12);
  EXPECT_NEAR(outline[0].x2, columns[0].x2, 1e-12);
  EXPECT_NEAR(outline[1].y1 - columns[2].y1, 12 * std::cos(p.Slope), 1e-12);

  // Refraction at the curved face: sin(face normal − ray) · Vd = sin(lens ray) · Vc, where
  // the ray runs parallel to the axis inside the lens.
  auto couplant = d.Lines(kCoupling);
  ASSERT_EQ(couplant.size(), 3u);
  const double theta = p.Slope + kAsin02;  // the last ray's sphere angle
  EXPECT_NEAR(std::sin(theta - Direction(couplant[2])) * 2730, std::sin(kAsin02) * 1480, 1e-9);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(d.pts.ShapeX[k], couplant[k].x2 + std::sin(p.Slope) * 50, 1e-12);  // relative to XtalPosXX
    EXPECT_EQ(d.pts.ToolXT[k], 10);
    EXPECT_EQ(d.pts.ToolYT[k], 10);
  }
  // The lens probe's centre transverse straight ray is extended, its longitudinal one not.
  EXPECT_NEAR(Length(d.Lines(kMT)[0]), 3 * 250, 1e-3);
  EXPECT_NEAR(Length(d.Lines(kML)[0]), 250, 1e-4);
}

TEST(ForwardPlate, LensExitBeyondTotalReflectionEndsTheRay) {
  ParameterSet p = MakeProbe();
  p.XtalType = {1, 0, 0};
  p.VelocityDelay = 1000;  // slower than the couplant
  p.XtalDiameter = 90;
  Drawing d;
  d.pts.ShapeX.fill(777);
  d.pts.ToolX.fill(777);
  Draw(d, p);
  EXPECT_EQ(d.Lines(kDelay).size(), 3u);     // every column is drawn
  EXPECT_EQ(d.Lines(kCoupling).size(), 1u);  // only the centre ray leaves the lens
  EXPECT_EQ(d.pts.ShapeX[0], 777);
  EXPECT_EQ(d.pts.ToolX[2], 777);
  EXPECT_NE(d.pts.ShapeX[1], 777);
}

TEST(ForwardPlate, LastTypeTracedLeavesItsSlots) {
  ParameterSet p = MakeProbe();
  p.XtalType = {1, 1, 0};
  Drawing both, curved;
  Draw(both, p);
  ParameterSet q = MakeProbe();
  q.XtalType = {0, 1, 0};
  Draw(curved, q);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(both.pts.ShapeX[k], curved.pts.ShapeX[k]);
    EXPECT_EQ(both.pts.ToolX[k], curved.pts.ToolX[k]);
    EXPECT_EQ(both.pts.ToolXT[k], 0);
  }
}

TEST(ForwardPlate, PrefixesComeFromTheStringTable) {
  ParameterSet p = MakeProbe();
  p.XtalType = {0, 1, 0};
  p.ShowTrans = 1;
  ForwardInput in = MakeInput();
  in.text = JapaneseText;
  Drawing d;
  Draw(d, p, in);
  EXPECT_EQ(d.labels.Label6, "縦波中心屈折角=000.0");
  EXPECT_EQ(d.labels.Label7, "横波中心屈折角=000.0");
}
