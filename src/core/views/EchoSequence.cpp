/*
 * Works out the echo sticks from impedances, velocities and distances, then draws them over a time
 * axis. EchoSequence does the arithmetic without a canvas, and AScope calls it first and draws
 * from its result. The drawn and axesOnly flags tell whether the picture is touched and whether it
 * gets sticks.
 */
#include "core/views/EchoSequence.h"

#include <cmath>

namespace kavrel {
namespace {

constexpr Color kAxisGrey = RGB(100, 100, 100);

void Add(EchoDiagram& d, double time, double height, Color color, int width, LineStyle style) {
  // Extreme impedances or variations can overflow; such a stick has no place on the picture.
  if (std::isfinite(time) && std::isfinite(height)) d.sticks.push_back({time, height, color, width, style});
}

// An echo with its two variation copies before it: dotted F later, dash-dot F earlier.
void AddEcho(EchoDiagram& d, double time, double height, Color color, int width, int copyWidth) {
  // With F = 0 the copies would coincide with the echo, so they are left out. The solid stick is
  // added last and so is drawn after its copies.
  if (d.F != 0) {
    Add(d, time + d.F, height, color, copyWidth, LineStyle::Dot);
    Add(d, time - d.F, height, color, copyWidth, LineStyle::DashDot);
  }
  Add(d, time, height, color, width, LineStyle::Solid);
}

}  // namespace

EchoDiagram EchoSequence(const EchoInput& in, const ColorSet& colors) {
  EchoDiagram d;
  if (in.ProbeType != "Curve") return d;
  const double Zc = in.ImpedanceCouplant, Zm = in.ImpedanceLong;
  const double sum = Zc + Zm;
  // Written as a negated comparison so that NaN is turned away as well as zero and negative
  // values.
  if (!(sum > 0)) return d;
  if (!(in.VelocityCouplant > 0) || !(in.VelocityMaterial > 0)) return d;
  d.drawn = true;
  d.G = std::pow(10.0, in.Gain / 20.0);
  // With Zc = 1 and Zm = 3, R is 0.5 and T is 1.5. R turns negative when Zm is below Zc.
  d.R = (Zm - Zc) / sum;
  d.T = 2 * Zm / sum;
  // Millimetres times 1000 over m/s gives microseconds: 14.8 mm at 1480 m/s is 10 us.
  d.A = in.XtalPosY * 1000 / in.VelocityCouplant;
  d.B = in.RefPosition * 1000 / in.VelocityMaterial;
  d.F = in.Variation * 1000 / in.VelocityCouplant;
  // The factors above are already filled in and drawn is true, so AScope still clears the picture
  // and draws the axes.
  if (std::fabs(in.Tilt) >= 10) {
    d.axesOnly = true;
    return d;
  }
  Add(d, 0, d.G, colors.ColorDelayX, 2, LineStyle::Solid);
  // Each couplant echo is followed by its back-wall trains, longitudinal before transverse;
  // both trains take the longitudinal factors and times.
  struct Train {
    bool shown;
    Color color;
  };
  const Train trains[2] = {{in.ShowLong, colors.ColorMatLong}, {in.ShowTrans, colors.ColorMatTrans}};
  for (int j = 1; j <= kEchoCount; ++j) {
    // A negative R makes the sign alternate with j, so those sticks point down and up in turn.
    const double surface = d.G * std::pow(d.R, j);
    const int w = j == 1 ? 2 : 1;
    AddEcho(d, j * d.A, surface, colors.ColorCouplingX, w, w);
    for (const Train& t : trains) {
      if (!t.shown) continue;
      // With G = 1, R = 0.5 and T = 1.5, the stick for j = 1, k = 2 stands at A + 2B with height
      // 0.5 * 1.5 * 0.125 = 0.09375.
      for (int k = 1; k <= kEchoCount; ++k)
        AddEcho(d, j * d.A + k * d.B, surface * d.T * std::pow(d.R, 2 * k - 1), t.color, k == 1 ? 2 : 1, 1);
    }
  }
  return d;
}

void SetEchoScale(Canvas& c, int timeWidth, int timeOffset) {
  // An offset of 50 starts the window at 5 us, and a width setting of 100 makes it 2^5 = 32 us
  // wide. The negative height makes amplitude grow upwards.
  const double left = timeOffset / 10.0;
  c.SetScale(left, 100, std::pow(2.0, timeWidth / 20.0), -105);
}

EchoDiagram AScope(Canvas& c, const EchoInput& in, const ColorSet& colors) {
  EchoDiagram d = EchoSequence(in, colors);
  // Must come before Clear, so that input without a diagram leaves the old picture standing.
  if (!d.drawn) return d;
  c.Clear(colors.ColorB);
  c.SetDrawWidth(1);
  c.SetLineStyle(LineStyle::Solid);
  c.Line(-100, 0, 200, 0, kAxisGrey);
  c.Line(0, 100, 0, -5, kAxisGrey);
  for (int t = -200; t <= 200; t += 10) c.Line(t, 3, t, -2, kAxisGrey);
  for (const EchoStick& s : d.sticks) {
    // Pen changes are made only where a stick differs from the one before it.
    if (c.DrawWidth() != s.width) c.SetDrawWidth(s.width);
    if (c.Style() != s.style) c.SetLineStyle(s.style);
    c.Line(s.time, 0, s.time, s.height, s.color);
  }
  c.SetDrawWidth(1);
  c.SetLineStyle(LineStyle::Solid);
  return d;
}

}  // namespace kavrel
