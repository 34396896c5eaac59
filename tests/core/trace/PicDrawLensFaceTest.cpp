// The curved transducer with a lens face.
#include <gtest/gtest.h>

#include "ForwardFixture.h"
#include "core/trace/Angles.h"

using namespace kavrel;
using namespace kavrel::test;

namespace {

const double kStep20 = std::ldexp(1.0, -20);

ParameterSet MakeLensFace() {
  ParameterSet p = MakeProbe();
  p.XtalType = {0, 0, 1};
  return p;
}

// The lines inside the lens (one per ray) and the face (drawn with the last ray).
struct LensLines {
  std::vector<Primitive> rays, face;
};
LensLines Split(const Drawing& d) {
  LensLines out;
  for (const Primitive& l : d.canvas.OfKind(Primitive::Kind::Line)) {
    if (l.color == kDelay && l.width == 1) out.rays.push_back(l);
    if ((l.color == kDelay && l.width == 2) || l.color == RGB(255, 0, 0)) out.face.push_back(l);
  }
  return out;
}

}  // namespace

TEST(LensFace, UntiltedFaceOnAPlate) {
  for (const char* side : {"I", "O"}) {
    ParameterSet p = MakeLensFace();
    p.ToolPos = side;
    Drawing d;
    Draw(d, p);
    LensLines l = Split(d);
    ASSERT_EQ(l.rays.size(), 3u);
    ASSERT_EQ(l.face.size(), 1u);
    // The face is the line y = 30 − TL; the centre ray meets it at (0, 20), never below.
    EXPECT_GE(l.rays[1].y2, 20);
    EXPECT_LT(l.rays[1].y2, 20 + 20 * kStep20);
    EXPECT_EQ(l.face[0].x1, l.rays[2].x2);  // from the last ray's hit to the first ray's
    EXPECT_EQ(l.face[0].x2, l.rays[0].x2);
    EXPECT_EQ(l.face[0].color, kDelay);

    auto couplant = d.Lines(kCoupling);
    ASSERT_EQ(couplant.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      const Primitive& in = l.rays[k];
      const Primitive& c = couplant[k];
      EXPECT_EQ(d.pts.ShapeX[k], in.x2);
      EXPECT_EQ(d.pts.ShapeY[k], in.y2);
      EXPECT_EQ(d.pts.ShapeXT[k], c.x2);
      EXPECT_EQ(d.pts.ShapeYT[k], 0);
      // Along the transducer the tool side counts; along the face it does not, on a plate.
      const double t1 = ((d.pts.ToolX[k] - in.x1) * (in.x2 - in.x1) + (d.pts.ToolY[k] - in.y1) * (in.y2 - in.y1)) /
                        Length(in);
      EXPECT_NEAR(t1, std::string(side) == "O" ? -3 : 3, 1e-9);
      const double t2 = ((d.pts.ToolXT[k] - c.x1) * (c.x2 - c.x1) + (d.pts.ToolYT[k] - c.y1) * (c.y2 - c.y1)) / Length(c);
      EXPECT_NEAR(t2, 3, 1e-9);
    }
  }
}

TEST(LensFace, RefractionAtTheTiltedFace) {
  ParameterSet p = MakeLensFace();
  p.SlopeOfDelay = Deg(-8);
  p.Slope = Deg(5);
  Drawing d;
  Draw(d, p);
  LensLines l = Split(d);
  auto couplant = d.Lines(kCoupling);
  ASSERT_EQ(couplant.size(), 3u);
  const double phi = p.Slope + p.SlopeOfDelay;
  for (int k = 0; k < 3; ++k) {
    // Inside the lens the ray runs along the sphere's radius; at the face it refracts about
    // the face's normal, which is turned by phi from the vertical.
    const double inLens = Direction(l.rays[k]);
    EXPECT_NEAR(std::sin(Direction(couplant[k]) - phi) * 2730, std::sin(inLens - phi) * 1480, 1e-9);
    EXPECT_EQ(couplant[k].x1, l.rays[k].x2);
  }
  // The face hits lie on the tilted face: y = y0 − tan(phi)·x through the point TL below the
  // centre of the transducer along the axis.
  const double H = 30 + (1 - std::cos(p.Slope)) * 50, XX = -std::sin(p.Slope) * 50;
  const double px = 40 * std::sin(p.Slope), py = 40 * std::cos(p.Slope) + H - 50;
  for (const Primitive& r : l.rays) {
    const double faceY = py - std::tan(phi) * (r.x2 - XX - px);
    EXPECT_GE(r.y2, faceY - 1e-12);
    EXPECT_LT(r.y2, faceY + 1e-4);
  }
}

TEST(LensFace, FaceOnTheTransducerIsDrawnRed) {
  // A lens thinner than the transducer's sag at its edge: the edge rays start below the face.
  ParameterSet p = MakeLensFace();
  p.DelayThickness = 0.5;
  Drawing d;
  Draw(d, p);
  LensLines l = Split(d);
  ASSERT_EQ(l.face.size(), 1u);
  EXPECT_EQ(l.face[0].color, RGB(255, 0, 0));
  EXPECT_EQ(l.face[0].width, 3);
  EXPECT_EQ(l.rays[0].y2, l.rays[0].y1);  // the hit is the transducer point itself
  EXPECT_NEAR(l.rays[0].x2, l.rays[0].x1, 1e-4);
  EXPECT_EQ(d.canvas.DrawWidth(), 1);
}

TEST(LensFace, NegativeRadiusOnACylinderSearchesUpward) {
  // 2R + H′ > 0 with R < 0: the moves go up, the face is never met and the hit lies
  // |s|·(2 − 2^−20) above the transducer point.
  ParameterSet p = MakeLensFace();
  p.IsPipe = 1;
  p.XtalRadius = -10;
  p.XtalDiameter = 10;
  Drawing d;
  Draw(d, p);
  LensLines l = Split(d);
  ASSERT_EQ(l.rays.size(), 4u);  // with the chord across the transducer, before the last ray
  EXPECT_EQ(l.rays[1].y1, 30);
  EXPECT_DOUBLE_EQ(l.rays[1].y2, 30 + 10 * (2 - kStep20));
}

TEST(LensFace, RayThatCannotLeaveTheLensEndsAtTheFace) {
  for (int pipe : {0, 1}) {
    ParameterSet p = MakeLensFace();
    p.IsPipe = pipe;
    p.VelocityDelay = 1000;
    p.XtalDiameter = 90;
    p.EchoInDelay = 1;
    Drawing d;
    d.pts.ShapeXT.fill(777);
    Draw(d, p);
    LensLines l = Split(d);
    EXPECT_EQ(l.rays.size(), pipe ? 4u : 3u);
    EXPECT_EQ(d.Lines(lBrightness(kDelay, 0.7)).size(), 3u);  // the echoes in the lens
    EXPECT_EQ(d.Lines(kCoupling).size(), 1u);
    // The edge ray has written its face-hit slots only.
    EXPECT_EQ(d.pts.ShapeXT[0], pipe ? l.rays[0].x2 : 777);
    if (pipe) {
      EXPECT_EQ(d.pts.ToolYT[0], 10);  // as at the start of the ray
    }
  }
}

TEST(LensFace, EchoesAndExtensionsOnAPlate) {
  ParameterSet p = MakeLensFace();
  p.EchoInDelay = 1;
  p.RefNo = 2;
  p.ExtendRays = 1;
  Drawing d;
  Draw(d, p);
  LensLines l = Split(d);
  // In the lens: the ray mirrored about the face, s = 2·(H′ − y0) = 20 long.
  auto lensEcho = d.Lines(lBrightness(kDelay, 0.7));
  ASSERT_EQ(lensEcho.size(), 3u);
  EXPECT_NEAR(Length(lensEcho[2]), 20, 1e-12);
  EXPECT_NEAR(Direction(lensEcho[2]), 3.14159265358979 - std::asin(0.2), 1e-12);  // the last ray's sphere angle
  EXPECT_EQ(lensEcho[2].x1, l.rays[2].x2);
  // In the couplant: mirrored at the surface, four times as long.
  auto couplant = d.Lines(kCoupling);
  auto echo = d.Lines(lBrightness(kCoupling, 0.7));
  ASSERT_EQ(echo.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(echo[k].x1 - echo[k].x2, 4 * (couplant[k].x2 - couplant[k].x1), 1e-9);
    EXPECT_NEAR(echo[k].y1, 4 * couplant[k].y1, 1e-9);
  }
  // The upward longitudinal legs end at the surface; the downward ones are lengthened.
  auto legs = d.Lines(kMaterial);
  ASSERT_EQ(legs.size(), 4u);
  EXPECT_EQ(legs[1].y2, 0);
  EXPECT_NEAR(legs[0].y2, -60, 1e-9);
  // The curved transducer in the same place lengthens both.
  p.XtalType = {0, 1, 0};
  Drawing c;
  Draw(c, p);
  EXPECT_NEAR(c.Lines(kMaterial)[1].y2, 40, 1e-9);
}

TEST(LensFace, CylinderSlotsAndToolSide) {
  for (const char* side : {"I", "O"}) {
    ParameterSet p = MakeLensFace();
    p.IsPipe = 1;
    p.Excentric = 3;
    p.ToolPos = side;
    p.ShowToolPath = 1;
    Drawing d;
    Draw(d, p);
    LensLines l = Split(d);
    auto couplant = d.Lines(kCoupling);
    ASSERT_EQ(couplant.size(), 3u);
    ASSERT_EQ(l.rays.size(), 4u);  // with the chord across the transducer, drawn first at the last ray
    const Primitive& chord = l.rays[2];
    EXPECT_EQ(chord.x1, l.rays[3].x1);
    const std::vector<Primitive> inLens = {l.rays[0], l.rays[1], l.rays[3]};
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(d.pts.ShapeX[k], inLens[k].x1);
      EXPECT_EQ(d.pts.ShapeY[k], inLens[k].y1);
      EXPECT_EQ(d.pts.ShapeXT[k], couplant[k].x2);
      EXPECT_EQ(d.pts.ShapeYT[k], couplant[k].y2);
      const Primitive& c = couplant[k];
      const double t2 = ((d.pts.ToolXT[k] - c.x1) * (c.x2 - c.x1) + (d.pts.ToolYT[k] - c.y1) * (c.y2 - c.y1)) / Length(c);
      EXPECT_NEAR(t2, std::string(side) == "O" ? -3 : 3, 1e-9);
    }
    // The second tool path's marks are dimmed.
    auto points = d.canvas.OfKind(Primitive::Kind::Point);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[1].color, lBrightness(kToolPos, 0.8));
    EXPECT_EQ(d.canvas.OfKind(Primitive::Kind::Circle)[2].color, lBrightness(kToolPos, 0.4));
  }
}
