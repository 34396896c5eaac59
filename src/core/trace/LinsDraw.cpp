// Rays inside the cylinder wall. Both circles share the centre C; the material lies between
// the entry circle (PipeRadius) and the second circle (PipeInnerRadius). The first leg of
// each wave is found by a halving search along its line; all legs of a wave then have the
// same polar step about C, so every later reflection point follows from the first chord.
// Polar angles are measured from the upward vertical through C, growing toward +x.
#include <cmath>

#include "core/model/Numbers.h"
#include "core/trace/Angles.h"
#include "core/trace/ForwardTrace.h"

namespace kavrel::forward {
namespace {

constexpr double kHalfPi = 1.570796326794895;

struct Chord {
  double step = 0;      // polar step of one leg
  bool missed = false;  // a convex chord that misses the bore: every leg ends on the entry circle
};

}  // namespace

void LinsDraw(Trace& t, int i, double X1, double Y1, double Xd, double X, double Xt) {
  const ParameterSet& p = t.p;
  const TracerColors& col = t.col;
  const double Rp = p.PipeRadius, Rs = p.PipeInnerRadius, MaxL = t.MaxL;
  const bool concave = p.IsConcave != 0;
  const double Cx = t.ExcenX, Cy = concave ? Rp : -Rp;

  if (i == 0) ExcenDisp(t, X1 - Cx);

  auto polar = [&](double px, double py, double r) {
    double c = (py - Cy) / r;
    const double a = Arccos(c);
    return px > Cx ? a : -a;
  };
  auto dist2 = [&](const HalvingPoint& q) { return (q.x - Cx) * (q.x - Cx) + (q.y - Cy) * (q.y - Cy); };
  const double theta = polar(X1, Y1, Rp);  // the entry point on the entry circle

  // The first chord of a wave leaving the entry point in direction Alfa.
  auto firstChord = [&](double Alfa) {
    const RayAtHeight ray{X1, Y1, std::tan(Alfa)};
    Chord c;
    HalvingPoint hit;
    if (!concave) {
      hit = HalvingOnRay(ray, Y1, -MaxL / 2, kHalvingMoves - 1, [&](const HalvingPoint& q) { return dist2(q) < Rs * Rs; });
      const double dx = hit.x - X1, dy = hit.y - Y1;
      if (dx * dx + dy * dy >= MaxL * MaxL) {
        // The chord misses the bore: follow it to the far side of the entry circle.
        c.missed = true;
        hit = HalvingOnRay(ray, Y1, -Rp, kHalvingMoves, [&](const HalvingPoint& q) { return dist2(q) > Rp * Rp; });
      }
    } else {
      // A ray that runs upward in the wall is searched upward.
      const bool up = std::fabs(Alfa) >= kHalfPi;
      hit = HalvingOnRay(ray, Y1, up ? MaxL : -MaxL, kHalvingMoves, [&](const HalvingPoint& q) { return dist2(q) > Rs * Rs; });
    }
    c.step = polar(hit.x, hit.y, c.missed ? Rp : Rs) - theta;
    return c;
  };

  const int n = static_cast<int>(RoundHalfEven(t.RefNo));
  const bool ext = p.ExtendRays != 0;
  // The legs of one wave, in drawing coordinates. Odd legs end on the second circle, even
  // legs on the entry circle (all on the entry circle when the chord misses the bore);
  // the converted leg of leg c runs from its start by the other wave's polar step.
  auto legs = [&](const Chord& self, const Chord& other, bool otherRefracted, Color legColor, Color convColor,
                  bool skipEvenConv) {
    const double ox = t.XtalPosXX + Cx;
    double sx = t.XtalPosXX + X1, sy = Y1;
    for (int c = 1; c <= n; ++c) {
      const bool odd = c % 2 == 1;
      const double phi = c * self.step + theta;
      const double rc = odd && !self.missed ? Rs : Rp;
      const double ex = ox + rc * std::sin(phi), ey = Cy + rc * std::cos(phi);
      const double psi = (c - 1) * self.step + theta + other.step;
      const double ro = odd && !other.missed ? Rs : Rp;
      if (c >= 2 && p.ModeConv == 1 && otherRefracted && !(skipEvenConv && !odd))
        t.ExtendedLine(sx, sy, ox + ro * std::sin(psi), Cy + ro * std::cos(psi), convColor, ext);
      t.ExtendedLine(sx, sy, ex, ey, legColor, ext);
      sx = ex;
      sy = ey;
    }
  };

  double a;
  Chord conv, lng;
  const bool xRefracted = X > -1 && X < 1, xtRefracted = Xt > -1 && Xt < 1;
  if (p.ModeConv == 1 && Refract(Xt, a)) conv = firstChord(a + Xd);
  if (Refract(X, a)) {
    lng = firstChord(a + Xd);
    if (p.ShowLong == 1)
      legs(lng, conv, xtRefracted, i == 0 ? col.ColorML : col.ColorMaterial, i == 0 ? col.ColorMT : col.ColorMaterialT,
           false);
  }
  if (p.ShowTrans != 1 || !Refract(Xt, a)) return;
  const Chord trn = firstChord(a + Xd);
  // The converted (longitudinal) legs of the transverse pass: the centre ray's colour only on
  // a convex cylinder; on a convex cylinder none at even legs when the longitudinal chord
  // misses the bore.
  const Color convColor = i == 0 && !concave ? col.ColorML : col.ColorMaterial;
  legs(trn, lng, xRefracted, i == 0 ? col.ColorMT : col.ColorMaterialT, convColor, !concave && lng.missed);
}

}  // namespace kavrel::forward
