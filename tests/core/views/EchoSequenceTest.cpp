/*
 * Checks the echo diagram computed from probe, couplant and material values, and how it reaches a
 * canvas. EchoSequence turns an EchoInput into sticks in drawing order; AScope clears the canvas
 * and draws axes and sticks, in the window that SetEchoScale sets beforehand. The tests of the
 * sequence start from one water-over-steel input and vary a few fields. Several of them address
 * sticks by index, so a change to the drawing order or to the number of copies shows up in more
 * than one test.
 */
#include "core/views/EchoSequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/trace/RecordingCanvas.h"

using namespace kavrel;

namespace {

// The five colours must stay different from each other: the tests tell the pulse, the couplant
// echoes and the two back-wall trains apart by colour alone.
constexpr Color kBack = RGB(1, 1, 1), kDelay = RGB(2, 0, 0), kCoupling = RGB(0, 3, 0), kLong = RGB(0, 0, 4),
                kTrans = RGB(5, 5, 0);

ColorSet Colors() {
  ColorSet c;
  c.ColorB = kBack;
  c.ColorDelayX = kDelay;
  c.ColorCouplingX = kCoupling;
  c.ColorMatLong = kLong;
  c.ColorMatTrans = kTrans;
  return c;
}

// Water (1500 m/s, density 1.0) over steel (5920 m/s, density 7): the transducer 10 mm
// above a 10 mm plate, variation 1 mm, gain 40 dB.
EchoInput Water() {
  EchoInput in;
  in.ProbeType = "Curve";
  in.XtalPosY = 10;
  in.RefPosition = 10;
  in.VelocityCouplant = 1500;
  in.VelocityMaterial = 5920;
  // The impedances are density times velocity, 1500 and 41440, and the expected values below are
  // worked out from these two numbers.
  in.ImpedanceCouplant = 1.0 * 1500;
  in.ImpedanceLong = 7 * 5920;
  in.ShowLong = true;
  in.Gain = 40;
  in.Variation = 1;
  return in;
}

// Keeps the drawing order, so the results can be indexed by echo number. The default style leaves
// out the dotted and dash-dot copies, which share the colour of their echo.
std::vector<EchoStick> OfColor(const EchoDiagram& d, Color c, LineStyle style = LineStyle::Solid) {
  std::vector<EchoStick> out;
  for (const EchoStick& s : d.sticks)
    if (s.color == c && s.style == style) out.push_back(s);
  return out;
}

}  // namespace

TEST(EchoSequence, WaterOverSteel) {
  const EchoDiagram d = EchoSequence(Water(), Colors());
  ASSERT_TRUE(d.drawn);
  EXPECT_FALSE(d.axesOnly);
  // R = (41440 - 1500) / (41440 + 1500) = 39940 / 42940 and T = 1 + R. The times are in
  // microseconds: A = 10 / 1500 * 1000, B = 10 / 5920 * 1000, and F = 1 / 1500 * 1000 for the
  // variation of 1 mm. G = 10^(40/20) = 100.
  EXPECT_NEAR(d.R, 0.93014, 5e-6);
  EXPECT_NEAR(d.T, 1.93014, 5e-6);
  EXPECT_NEAR(d.A, 6.667, 5e-4);
  EXPECT_NEAR(d.B, 1.689, 5e-4);
  EXPECT_NEAR(d.F, 0.667, 5e-4);
  EXPECT_DOUBLE_EQ(d.G, 100);

  // The initial pulse reaches the top edge exactly.
  ASSERT_FALSE(d.sticks.empty());
  const EchoStick& pulse = d.sticks.front();
  EXPECT_EQ(pulse.time, 0);
  EXPECT_DOUBLE_EQ(pulse.height, 100);
  EXPECT_EQ(pulse.color, kDelay);
  EXPECT_EQ(pulse.width, 2);

  // Ten couplant echoes at j A with G R^j, the first one wide.
  const auto surface = OfColor(d, kCoupling);
  ASSERT_EQ(surface.size(), 10u);
  for (int j = 1; j <= 10; ++j) {
    EXPECT_NEAR(surface[j - 1].time, j * d.A, 1e-12);
    EXPECT_NEAR(surface[j - 1].height, 100 * std::pow(d.R, j), 1e-12);
    EXPECT_EQ(surface[j - 1].width, j == 1 ? 2 : 1);
  }
  // Behind each, ten back-wall echoes at j A + k B with G R^j T R^(2k-1), the first wide.
  const auto wall = OfColor(d, kLong);
  ASSERT_EQ(wall.size(), 100u);
  EXPECT_NEAR(wall[0].time, d.A + d.B, 1e-12);
  EXPECT_NEAR(wall[0].height, 100 * d.R * d.T * d.R, 1e-12);
  EXPECT_EQ(wall[0].width, 2);
  EXPECT_NEAR(wall[1].time, d.A + 2 * d.B, 1e-12);
  EXPECT_NEAR(wall[1].height, 100 * d.R * d.T * std::pow(d.R, 3), 1e-12);
  EXPECT_EQ(wall[1].width, 1);
  // The back-wall echoes are stored train by train, so echo k behind couplant echo j has index 10
  // (j - 1) + k - 1. Index 19 is j = 2, k = 10, with 2k - 1 = 19 as the second exponent.
  EXPECT_NEAR(wall[19].time, 2 * d.A + 10 * d.B, 1e-12);
  EXPECT_NEAR(wall[19].height, 100 * std::pow(d.R, 2) * d.T * std::pow(d.R, 19), 1e-12);
  EXPECT_TRUE(OfColor(d, kTrans).empty());

  // Every echo has a dotted copy F later and a dash-dot copy F earlier, drawn just before
  // it; only the first couplant echo's copies are wide.
  ASSERT_EQ(d.sticks.size(), 1u + 10 * (3 + 10 * 3));
  // Stick 0 is the pulse. Sticks 1 to 3 are the first couplant echo's dotted copy, dash-dot copy
  // and the echo itself; the first back-wall echo follows as sticks 4 to 6 in the same order.
  const EchoStick* first = &d.sticks[1];
  EXPECT_EQ(first[0].style, LineStyle::Dot);
  EXPECT_NEAR(first[0].time, d.A + d.F, 1e-12);
  EXPECT_EQ(first[1].style, LineStyle::DashDot);
  EXPECT_NEAR(first[1].time, d.A - d.F, 1e-12);
  EXPECT_EQ(first[0].width, 2);
  EXPECT_EQ(first[1].width, 2);
  EXPECT_EQ(first[0].height, surface[0].height);
  EXPECT_EQ(first[2].color, kCoupling);
  const EchoStick* wallCopy = &d.sticks[4];
  EXPECT_EQ(wallCopy[0].color, kLong);
  EXPECT_EQ(wallCopy[0].style, LineStyle::Dot);
  EXPECT_NEAR(wallCopy[0].time, d.A + d.B + d.F, 1e-12);
  EXPECT_EQ(wallCopy[0].width, 1);
  EXPECT_EQ(wallCopy[1].width, 1);
  EXPECT_EQ(OfColor(d, kCoupling, LineStyle::Dot)[1].width, 1);
}

TEST(EchoSequence, GainExtremes) {
  struct Case {
    int gain;
    double G;
  } cases[] = {{1, 1.12202}, {40, 100}, {100, 100000}};
  // G = 10^(gain/20): 1 dB gives 1.12202 and 100 dB gives 100000. The tolerance is scaled with G
  // because the expected values span five decades.
  for (const Case& c : cases) {
    EchoInput in = Water();
    in.Gain = c.gain;
    const EchoDiagram d = EchoSequence(in, Colors());
    EXPECT_NEAR(d.G, c.G, c.G * 1e-5) << c.gain;
    EXPECT_NEAR(d.sticks.front().height, d.G, 1e-9) << c.gain;
  }
}

TEST(EchoSequence, VariationCopies) {
  struct Case {
    double variation;
    size_t copies;  // per couplant echo train of one echo
  } cases[] = {{0, 0}, {1, 2}, {-1, 2}};
  for (const Case& c : cases) {
    EchoInput in = Water();
    in.ShowLong = false;
    in.Variation = c.variation;
    const EchoDiagram d = EchoSequence(in, Colors());
    // With the back-wall trains off, only the pulse and ten couplant echoes remain: 11 sticks
    // without copies, 31 with two copies each. Variation 0 must drop the copies altogether, not
    // draw them on top of their echoes.
    EXPECT_EQ(d.sticks.size(), 1 + 10 * (1 + c.copies)) << c.variation;
    if (c.variation < 0) {
      // A negative variation puts the dotted copies before their echoes.
      const auto dotted = OfColor(d, kCoupling, LineStyle::Dot);
      const auto dashDot = OfColor(d, kCoupling, LineStyle::DashDot);
      EXPECT_LT(dotted[0].time, d.A);
      EXPECT_GT(dashDot[0].time, d.A);
    }
  }
}

TEST(EchoSequence, ImpedanceOrders) {
  // Couplant above the material: a negative R, the odd couplant echoes point downwards.
  EchoInput in = Water();
  // R = (41440 - 50000) / (41440 + 50000), about -0.094, so R^j changes sign with each j.
  in.ImpedanceCouplant = 50000;
  EchoDiagram d = EchoSequence(in, Colors());
  const auto surface = OfColor(d, kCoupling);
  EXPECT_LT(d.R, 0);
  EXPECT_LT(surface[0].height, 0);
  EXPECT_GT(surface[1].height, 0);
  EXPECT_LT(surface[2].height, 0);

  // Equal impedances: R = 0, only the initial pulse stands up.
  in.ImpedanceCouplant = in.ImpedanceLong;
  d = EchoSequence(in, Colors());
  EXPECT_EQ(d.R, 0);
  EXPECT_EQ(d.T, 1);
  // The echoes are kept as sticks of height 0 rather than left out, so the count is the full 1 +
  // 10 * 33 = 331.
  ASSERT_EQ(d.sticks.size(), 331u);
  for (size_t i = 1; i < d.sticks.size(); ++i) EXPECT_EQ(d.sticks[i].height, 0) << i;
}

TEST(EchoSequence, TransverseTrainFollowsTheLongitudinalOne) {
  EchoInput in = Water();
  const EchoDiagram longOnly = EchoSequence(in, Colors());
  in.ShowLong = false;
  in.ShowTrans = true;
  const EchoDiagram transOnly = EchoSequence(in, Colors());
  ASSERT_EQ(transOnly.sticks.size(), longOnly.sticks.size());
  // The transverse train has the same times and heights as the longitudinal one, and only its
  // colour differs.
  for (size_t i = 0; i < longOnly.sticks.size(); ++i) {
    EXPECT_EQ(transOnly.sticks[i].time, longOnly.sticks[i].time);
    EXPECT_EQ(transOnly.sticks[i].height, longOnly.sticks[i].height);
    EXPECT_EQ(transOnly.sticks[i].color, longOnly.sticks[i].color == kLong ? kTrans : longOnly.sticks[i].color);
  }
  // Both: behind each couplant echo the longitudinal train first, the transverse on top.
  in.ShowLong = true;
  const EchoDiagram both = EchoSequence(in, Colors());
  // One train of ten echoes with two copies each takes 30 sticks. The transverse train therefore
  // starts at 34, and the second couplant echo's group at 64.
  EXPECT_EQ(both.sticks[4].color, kLong);
  EXPECT_EQ(both.sticks[4 + 30].color, kTrans);
  EXPECT_EQ(both.sticks[4 + 60].color, kCoupling);
}

TEST(EchoSequence, NothingToDraw) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    void (*change)(EchoInput&);
  } cases[] = {
      {"lens probe", [](EchoInput& in) { in.ProbeType = "Lens"; }},
      {"lens face", [](EchoInput& in) { in.ProbeType = "Lens+Curve"; }},
      {"before the first reading", [](EchoInput& in) { in.ProbeType = ""; }},
      {"densities 0", [](EchoInput& in) { in.ImpedanceCouplant = in.ImpedanceLong = 0; }},
      {"negative sum", [](EchoInput& in) { in.ImpedanceCouplant = -50000; }},
      {"couplant velocity 0", [](EchoInput& in) { in.VelocityCouplant = 0; }},
      {"material velocity 0", [](EchoInput& in) { in.VelocityMaterial = 0; }},
      {"negative velocity", [](EchoInput& in) { in.VelocityCouplant = -1500; }},
  };
  // Each change alone must stop the drawing before the canvas is touched: not even the clearing of
  // the background may be recorded. The negative sum is -50000 + 41440 = -8560, and the velocities
  // are divisors of the echo times.
  for (const Case& c : cases) {
    EchoInput in = Water();
    c.change(in);
    RecordingCanvas canvas;
    EXPECT_FALSE(AScope(canvas, in, Colors()).drawn) << c.name;
    EXPECT_TRUE(canvas.Primitives().empty()) << c.name;
  }
  EchoInput in = Water();
  // NaN compares false with every number, so a guard that only rejects sums <= 0 would let it
  // through.
  in.ImpedanceLong = nan;
  EXPECT_FALSE(EchoSequence(in, Colors()).drawn);
}

TEST(EchoSequence, OnlyFiniteSticks) {
  const double big = 1e308, inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double Zc, Zm, variation, height;
  } cases[] = {
      {"sum just above 0", -41439.999999, 41440, 1, 10},
      {"huge couplant impedance", big, 41440, 1, 10},
      {"infinite material impedance", 1500, inf, 1, 10},
      {"huge variation", 1500, 41440, big, 10},
      {"huge height", 1500, 41440, 1, big},
  };
  // The values push the arithmetic past the range of a double. A sum of about 1e-6 makes R about
  // 8e10, whose 29th power in the last echo overflows; an infinite impedance gives inf / inf,
  // which is NaN; a height of 1e308 puts the tenth couplant echo near 6.7e308. Such sticks must
  // not appear in the list.
  for (const Case& c : cases) {
    EchoInput in = Water();
    in.ShowTrans = true;
    in.ImpedanceCouplant = c.Zc;
    in.ImpedanceLong = c.Zm;
    in.Variation = c.variation;
    in.XtalPosY = c.height;
    in.Gain = 100;
    const EchoDiagram d = EchoSequence(in, Colors());
    for (const EchoStick& s : d.sticks) {
      EXPECT_TRUE(std::isfinite(s.time)) << c.name;
      EXPECT_TRUE(std::isfinite(s.height)) << c.name;
    }
  }
}

TEST(EchoSequence, TiltedProbeShowsTheAxesOnly) {
  struct Case {
    double tilt;
    bool axesOnly;
  } cases[] = {{10, true}, {-10, true}, {9.9, false}, {-9.9, false}};
  // The limit is 10 in either direction and belongs to the tilted side: 10 already hides the
  // sticks, 9.9 does not.
  for (const Case& c : cases) {
    EchoInput in = Water();
    in.Tilt = c.tilt;
    RecordingCanvas canvas;
    SetEchoScale(canvas, 100, 1);
    const EchoDiagram d = AScope(canvas, in, Colors());
    EXPECT_EQ(d.axesOnly, c.axesOnly) << c.tilt;
    const size_t lines = canvas.OfKind(Primitive::Kind::Line).size();
    // Two axis lines and 41 tick marks are drawn in both cases; the sticks come on top of these
    // 43.
    EXPECT_EQ(lines, 2u + 41u + (c.axesOnly ? 0u : d.sticks.size())) << c.tilt;
  }
}

TEST(EchoSequence, DrawsAxesThenSticks) {
  RecordingCanvas canvas(600, 200);
  SetEchoScale(canvas, 100, 1);
  canvas.Reset();
  // A foreign pen width and style are set first, so the test fails if AScope relies on the pen it
  // finds instead of setting its own for the axes.
  canvas.SetDrawWidth(3);
  canvas.SetLineStyle(LineStyle::Dot);
  const EchoDiagram d = AScope(canvas, Water(), Colors());
  const auto& prims = canvas.Primitives();
  ASSERT_EQ(prims.front().kind, Primitive::Kind::Clear);
  EXPECT_EQ(prims.front().color, kBack);
  const auto lines = canvas.OfKind(Primitive::Kind::Line);
  ASSERT_EQ(lines.size(), 43 + d.sticks.size());
  const Color grey = RGB(100, 100, 100);
  auto is = [](const Primitive& p, double x1, double y1, double x2, double y2) {
    return p.x1 == x1 && p.y1 == y1 && p.x2 == x2 && p.y2 == y2;
  };
  EXPECT_TRUE(is(lines[0], -100, 0, 200, 0));
  EXPECT_TRUE(is(lines[1], 0, 100, 0, -5));
  // The tick marks run from -200 to 200, each from 3 above the time axis to 2 below it, and are
  // drawn after both axes.
  EXPECT_TRUE(is(lines[2], -200, 3, -200, -2));
  EXPECT_TRUE(is(lines[42], 200, 3, 200, -2));
  for (int i = 0; i < 43; ++i) {
    EXPECT_EQ(lines[i].color, grey);
    EXPECT_EQ(lines[i].width, 1);
    EXPECT_EQ(lines[i].style, LineStyle::Solid);
  }
  for (size_t i = 0; i < d.sticks.size(); ++i) {
    const EchoStick& s = d.sticks[i];
    const Primitive& p = lines[43 + i];
    EXPECT_TRUE(is(p, s.time, 0, s.time, s.height)) << i;
    EXPECT_EQ(p.color, s.color);
    EXPECT_EQ(p.width, s.width);
    EXPECT_EQ(p.style, s.style);
  }
  EXPECT_EQ(canvas.DrawWidth(), 1);
  EXPECT_EQ(canvas.Style(), LineStyle::Solid);
}

TEST(EchoSequence, TimeWindowFromTheBars) {
  struct Case {
    int width, offset;
    double left, span;
  } cases[] = {{100, 1, 0.1, 32}, {2, -5, -0.5, std::pow(2.0, 0.1)}, {200, 1000, 100, 1024}};
  // The left edge is offset / 10 and the span is 2^(width/20): width 100 gives 2^5 = 32 and width
  // 200 gives 2^10 = 1024.
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    SetEchoScale(canvas, c.width, c.offset);
    EXPECT_NEAR(canvas.ScaleLeft(), c.left, 1e-12);
    EXPECT_NEAR(canvas.ScaleWidth(), c.span, 1e-12);
    EXPECT_EQ(canvas.ScaleTop(), 100);
    // The height is negative because the scale grows upwards: from 100 at the top it ends at -5,
    // where the vertical axis ends too.
    EXPECT_EQ(canvas.ScaleHeight(), -105);
  }
}
