// Entry into a cylinder. The entry circle of radius PipeRadius touches y = 0 at x = ExcenX;
// its centre lies below the line on a convex cylinder (the probe outside) and above it on a
// concave one (the probe inside a bore).
#include <cmath>

#include "core/model/Numbers.h"
#include "core/trace/ForwardTrace.h"

namespace kavrel::forward {
namespace {

// arctan(num / den), taking its limit where the entry point lies level with the centre.
double AtanOfRatio(double num, double den) {
  if (den == 0) return num > 0 ? kPi / 2 : num < 0 ? -kPi / 2 : 0;
  return std::atan(num / den);
}

}  // namespace

void CylinderBlock(Trace& t, int i, ProbeKind kind, double X1, double Y1, double Alfa) {
  const ParameterSet& p = t.p;
  const TracerColors& col = t.col;
  const int k = i + t.N;
  const double Rp = p.PipeRadius;
  const bool concave = p.IsConcave != 0;

  // Entry search from the level of the surface line: down toward the first crossing with a
  // convex cylinder, up through the material toward the bore's lower arc on a concave one.
  auto inside = [&](const HalvingPoint& q) {
    const double dx = t.ExcenX - q.x, dy = concave ? Rp - q.y : q.y + Rp;
    return dx * dx + dy * dy < Rp * Rp;
  };
  const double s0 = concave ? Y1 : kind == ProbeKind::Curved ? Rp : 0.7 * Rp;
  const HalvingPoint e =
      HalvingOnRay(RayAtHeight{X1, Y1, std::tan(Alfa)}, 0, concave ? s0 : -s0, kHalvingMoves, inside);
  const double X2 = e.x, Y2 = e.y;

  const bool outside = p.ToolPos == "O";
  const HalvingPoint tool = ToolPoint(X1, Y1, X2, Y2, p.ToolDia, outside);
  if (kind == ProbeKind::LensFace) {
    t.pts.ShapeXT[k] = X2;
    t.pts.ShapeYT[k] = Y2;
    t.pts.ToolXT[k] = tool.x;
    t.pts.ToolYT[k] = tool.y;
    if (p.ShowToolPath == 1) t.ToolMark2(t.pts.ToolXT[k], t.pts.ToolYT[k]);
  } else {
    t.pts.ShapeX[k] = X2;
    t.pts.ShapeY[k] = Y2;
    t.pts.ToolX[k] = tool.x + t.XtalPosXX;
    t.pts.ToolY[k] = tool.y;
    if (kind == ProbeKind::Curved) {
      t.pts.ToolXT[k] = t.XtalPosXX;
      t.pts.ToolYT[k] = 0;
    }
    if (p.ShowToolPath == 1) t.ToolMark1(t.pts.ToolX[k], t.pts.ToolY[k]);
  }

  t.Line(X1, Y1, X2, Y2, col.ColorCoupling);
  if (i == 0) ExcenDisp(t, X2 - t.ExcenX);

  // The normal into the material at the entry point, and the two refraction sines.
  const double Gamma = concave ? AtanOfRatio(X2 - t.ExcenX, Rp - Y2) : AtanOfRatio(X2 - t.ExcenX, Y2 + Rp);
  const double Xd = concave ? -Gamma : Gamma;
  const double X = std::sin(Alfa - Xd) * p.VelocityMaterial / p.VelocityCouplant;
  const double Xt = std::sin(Alfa - Xd) * p.VelocityTrans / p.VelocityCouplant;

  double a;
  if (t.RefNo != 0) {
    if (i == 0) {
      if (p.ShowLong == 1)
        t.labels.Label6 = Refract(X, a) ? t.text1299 + FormatNumber(a * 180 / kPi, "000.0") : std::string();
      if (p.ShowTrans == 1)
        t.labels.Label7 = Refract(Xt, a) ? t.text1300 + FormatNumber(a * 180 / kPi, "000.0") : std::string();
    }
    LinsDraw(t, i, X2, Y2, Xd, X, Xt);
    return;
  }

  // Without reflections: straight rays of length RayDiag. The lens probe shows its rays'
  // directions, the other types the angles to the normal.
  const double shown = kind == ProbeKind::Lens ? 0 : Gamma;
  auto straight = [&](int show, double s, std::string& label, const std::string& text, Color centre, Color other) {
    if (show != 1 || !Refract(s, a)) return;
    const double dir = a + Xd;
    const double length = t.StraightLength();
    const double Xe = X2 - length * std::sin(dir), Ye = Y2 - length * std::cos(dir);
    if (i == 0) label = text + FormatNumber((dir - shown) * 180 / kPi, "000.0");
    t.Line(X2, Y2, Xe, Ye, i == 0 ? centre : other);
  };
  straight(p.ShowLong, X, t.labels.Label6, t.text1286, col.ColorML, col.ColorMaterial);
  straight(p.ShowTrans, Xt, t.labels.Label7, t.text1287, col.ColorMT, col.ColorMaterialT);
}

}  // namespace kavrel::forward
