// The plate: entry surface y = 0, back wall y = −RefPosition.
#include <cmath>

#include "core/model/Numbers.h"
#include "core/trace/Angles.h"
#include "core/trace/ForwardTrace.h"

namespace kavrel::forward {
namespace {

struct Wave {
  int show;              // the wave's switch
  double s;              // sine of its refraction angle
  Color material, centre;
  std::string* label;    // the centre ray's read-out
  const std::string* text;
};

std::string AngleText(const std::string& prefix, double angle) {
  return prefix + FormatNumber(angle * 180 / kPi, "000.0");
}

// Zig-zag legs between surface and back wall, each leg crossing the plate at the wave's
// refraction angle; from the second leg on, optionally one converted leg of the other wave
// from the reflection point to the opposite face.
void Walk(Trace& t, int i, double entryX, const Wave& w, const Wave& other, bool extendUp) {
  double a;
  if (w.show != 1 || !Refract(w.s, a)) return;
  const ParameterSet& p = t.p;
  const double T = p.RefPosition;
  const bool ext = p.ExtendRays != 0;
  double X1 = entryX, Y1 = 0, X2 = entryX, Y2 = 0;
  const int n = static_cast<int>(RoundHalfEven(t.RefNo));
  for (int j = 1; j <= n; ++j) {
    const bool down = j % 2 == 1;
    X1 = X2;
    Y1 = Y2;
    Y2 = down ? Y2 - T : Y2 + T;
    X2 = X1 - std::tan(a) * T;
    if (!t.WithinLen50(X2)) continue;
    if (i == 0) *w.label = AngleText(*w.text, a);
    t.Leg(X1, Y1, X2, Y2, i != 0 ? w.material : w.centre, ext && (down || extendUp));
    double b;
    if (p.ModeConv == 1 && j >= 2 && Refract(other.s, b))
      t.Leg(X1, Y1, X1 - std::tan(b) * T, down ? Y1 - T : Y1 + T, i != 0 ? other.material : other.centre, ext);
  }
}

// Without reflections: one straight ray of length RayDiag from the entry point.
void Straight(Trace& t, int i, double entryX, const Wave& w, bool extend) {
  double a;
  if (w.show != 1 || !Refract(w.s, a)) return;
  const double X1 = entryX, Y1 = 0;
  const double length = t.StraightLength();
  const double X2 = X1 - std::sin(a) * length, Y2 = Y1 - std::cos(a) * length;
  if (!t.WithinLen50(X2)) return;
  if (i == 0) *w.label = AngleText(*w.text, a);
  t.Leg(X1, Y1, X2, Y2, i != 0 ? w.material : w.centre, extend);
}

}  // namespace

void PlateMaterial(Trace& t, int i, double entryX, double X, double Xt, PlateStyle style) {
  const ParameterSet& p = t.p;
  const TracerColors& c = t.col;
  const Wave lng{p.ShowLong, X, c.ColorMaterial, c.ColorML, &t.labels.Label6, &t.text1286};
  const Wave trn{p.ShowTrans, Xt, c.ColorMaterialT, c.ColorMT, &t.labels.Label7, &t.text1287};
  if (t.RefNo != 0) {
    Walk(t, i, entryX, lng, trn, style.extendUpLong);
    Walk(t, i, entryX, trn, lng, true);
  } else {
    Straight(t, i, entryX, lng, false);
    Straight(t, i, entryX, trn, style.extendCentreTransStraight && i == 0 && p.ExtendRays != 0);
  }
}

void PlateBlock(Trace& t, int i, ProbeKind kind, double X1, double Y1, double Alfa) {
  const ParameterSet& p = t.p;
  const int k = i + t.N;
  const double X2 = X1 - std::tan(Alfa) * Y1, Y2 = 0;  // the entry point

  t.pts.ShapeX[k] = X2;
  t.pts.ShapeY[k] = 0;
  const HalvingPoint tool = ToolPoint(X1, Y1, X2, Y2, p.ToolDia, p.ToolPos == "O");
  t.pts.ToolX[k] = tool.x + t.XtalPosXX;
  t.pts.ToolY[k] = tool.y;
  const double tt = kind == ProbeKind::Lens ? p.DelayThickness : 0;
  t.pts.ToolXT[k] = tt;
  t.pts.ToolYT[k] = tt;
  if (p.ShowToolPath == 1) t.ToolMark1(t.pts.ToolX[k], t.pts.ToolY[k]);

  t.Line(X1, Y1, X2, 0, t.col.ColorCoupling);
  if (p.EchoInDelay == 1) {
    // The couplant echo: the segment mirrored about the surface, twice its length.
    t.Line(X1 + 3 * (X2 - X1), Y1 - 1 * (Y2 - Y1), X2, Y2, lBrightness(t.col.ColorCoupling, 0.7));
  }
  const double X = std::sin(Alfa) * p.VelocityMaterial / p.VelocityCouplant;
  const double Xt = std::sin(Alfa) * p.VelocityTrans / p.VelocityCouplant;
  PlateMaterial(t, i, X2, X, Xt, PlateStyle{kind == ProbeKind::Lens, true});
}

}  // namespace kavrel::forward
