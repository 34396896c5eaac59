#include "core/design/PicRevDraw.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/design/RevTrace.h"
#include "core/design/SurfaceReadouts.h"
#include "core/trace/XtalLength.h"
#include "core/model/Numbers.h"
#include "core/resources/BuiltinTexts.h"
#include "core/trace/Angles.h"

namespace kavrel {

double AtanRatio(double num, double den) {
  if (den == 0) return num > 0 ? kPi / 2 : num < 0 ? -kPi / 2 : 0.0;
  return std::atan(num / den);
}

double TimeLeft(double t, Vec a, Vec b, double v) {
  const double used = Dist(a, b) * 1000 / v;
  const double left = t - used;
  // A leg that takes the whole time leaves, instead of 0, a difference of rounding errors:
  // a few ulps of the larger of the two times, and the rounding of the coordinates whose
  // difference is the leg's length, up to an ulp of each (for a short leg far from the
  // origin, many ulps of the leg). The next leg would then be some 1e-15 mm long in a
  // direction of rounding noise, and the tool centre would move half a tool diameter along
  // it. Four ulps of both together lie above that rounding and far below any real time
  // left over, which keeps its value. A velocity of 0 is never drawn.
  const double coords = (std::fabs(a.x) + std::fabs(a.y) + std::fabs(b.x) + std::fabs(b.y)) * 1000 / std::fabs(v);
  const double slack = 4 * std::numeric_limits<double>::epsilon() * (std::max(std::fabs(t), std::fabs(used)) + coords);
  return std::isfinite(slack) && std::fabs(left) <= slack ? 0.0 : left;
}

Vec RevContext::Source(int j, double fx) const {
  if (kindLine) {
    return {(p.RMLx1 - p.RMLx2) * j / NN / 2 + (p.RMLx1 + p.RMLx2) / 2 + fx,
            (p.RMLy1 - p.RMLy2) * j / NN / 2 + (p.RMLy1 + p.RMLy2) / 2 + FocalY};
  }
  if (kindVirtual) {
    double phi = kPi / 2 - CentreAngle - j * p.RMLy2 * kPi / 180 / 2 / NN;
    return {p.RMLx1 + fx - p.RMLx2 * std::cos(phi), p.RMLy1 + FocalY - p.RMLx2 * std::sin(phi)};
  }
  return {fx, FocalY};
}

void RevContext::FocusCross(double fx) {
  canvas.Line(fx, FocalY + canvas.ScaleWidth() / 20, fx, FocalY - canvas.ScaleWidth() / 20, c().ColorML);
  canvas.Line(fx + canvas.ScaleHeight() / 20, FocalY, fx - canvas.ScaleHeight() / 20, FocalY, c().ColorML);
}

void RevContext::LineMarker(double fx, const std::string& label) {
  canvas.SetDrawWidth(2);
  canvas.Line(p.RMLx1 + fx, p.RMLy1 + FocalY, p.RMLx2 + fx, p.RMLy2 + FocalY, in.set.ColorRevRay);
  double len = std::sqrt((p.RMLx2 - p.RMLx1) * (p.RMLx2 - p.RMLx1) + (p.RMLy2 - p.RMLy1) * (p.RMLy2 - p.RMLy1));
  labels.Label8 = label + FormatNumber(len, "###.#");
  canvas.SetDrawWidth(1);
}

void RevContext::VirtualMarker(double fx, const std::string& label) {
  canvas.SetDrawWidth(2);
  Vec C{p.RMLx1 + fx, p.RMLy1 + FocalY};
  Color col = in.set.ColorRevRay;
  canvas.Line(C.x + canvas.ScaleWidth() / 40, C.y, C.x - canvas.ScaleWidth() / 40, C.y, col);
  canvas.Line(C.x, C.y + canvas.ScaleHeight() / 40, C.x, C.y - canvas.ScaleHeight() / 40, col);
  double A = p.RMLy2 * kPi / 180;
  double a = p.RMLx2 > 0 ? 3 * kPi / 2 - CentreAngle : kPi / 2 - CentreAngle;
  canvas.Arc(C.x, C.y, std::fabs(p.RMLx2), col, a - A / 2, a + A / 2);  // the canvas brings the limits into 0..2 pi
  canvas.SetDrawWidth(1);
  labels.Label8 = label + FormatNumber(std::fabs(p.RMLx2 * p.RMLy2 * kPi / 180), "###.#");
}

void RevContext::IntoLens(Vec& K, Vec& P, double a, double t, int j) {
  const double Vc = p.VelocityCouplant, Vd = p.VelocityDelay;
  double M2 = std::sin(a) * Vd / Vc;
  if (!(M2 > -1 && M2 < 1)) return;
  double r2 = std::atan(M2 / std::sqrt(1 - M2 * M2));
  K = P;
  P = K + (Vd * t / 1000) * Dir(r2);
  canvas.Line(K.x, K.y, P.x, P.y, c().ColorDelay);
  if (j == 0) labels.Label6 = Text(1290) + FormatNumber(r2 * 180 / kPi, "000.0");
}

Vec RevContext::ToolCentre(Vec P, Vec K) const {
  double O = Dist(P, K);
  if (toolOutside) O = -O;
  if (O != 0) return P - ((p.ToolDia / 2) / O) * (P - K);
  return P;
}

void RevContext::ToolMark(Vec w, Color point, Color circle, bool drawPoint) {
  if (drawPoint) canvas.Point(w.x, w.y, point);
  CanvasStateGuard keep(canvas);
  canvas.SetDrawMode(DrawMode::Xor);
  canvas.Circle(w.x, w.y, std::fabs(p.ToolDia) / 2, circle);
}

void RevContext::ClearToolTail() {
  for (int k = 2 * NN + 1; k <= 1023; ++k) {
    pts.ToolX[k] = 0;
    pts.ToolY[k] = 0;
    pts.ToolXT[k] = 0;
    pts.ToolYT[k] = 0;
  }
}

bool PicRevDraw(ParameterSet& p, const ReverseInput& in, Canvas& canvas, PointArrays& pts, Readouts& labels,
                DesignState& state) {
  RevContext ctx{p, in, canvas, pts, labels, state};
  ctx.toolOutside = p.ToolPos == "O";
  ctx.kindLine = IsWavefrontKind(p.LayMode, WavefrontKind::Line);
  ctx.kindVirtual = IsWavefrontKind(p.LayMode, WavefrontKind::VirtualPoint);
  ctx.rev = in.ReferenceLines != 0;
  labels.Label6.clear();
  labels.Label7.clear();
  labels.Label8.clear();
  labels.Label11.clear();
  p.ToolDia = std::fabs(p.ToolDia);
  ctx.FocalY = p.XtalPosY;
  ctx.FocalX = p.XtalPosX;
  ctx.RevTime = p.XtalRadius;
  ctx.ViewAngle = p.XtalDiameter;
  ctx.CentreAngle = ctx.FocalY >= 0 ? -p.Slope : p.Slope;
  ctx.DelayPos = p.RefPosition;

  // Fewer than 8 rays draw nothing; a count from a file or a memory whose fan would not
  // fit the point arrays is not drawn either.
  double nn = IntFloor(p.RayCount / 2);
  if (!(nn > 3) || nn > (kPointSlots - 1) / 2) return false;
  ctx.NN = static_cast<int>(nn);
  ctx.h = ctx.ViewAngle / 2 / 180 * kPi;

  if (p.IsPipe != 0) {
    bool equiangular = IsEquiangularKind(p.LayMode);
    if (!(equiangular ? EquiangularDrawable(ctx) : CylinderDrawable(ctx))) return false;
    if (p.IsConcave == 0)
      PipeDraw1(p, ctx.FocalX, in.set, canvas);
    else
      PipeDraw2(p, ctx.FocalX, in.set, canvas);
    if (equiangular && EquiangularSourcesInBore(ctx)) {
      labels.Label9 = builtin::kNothingDesigned.In(CurrentLanguage());
      return false;
    }
    if (equiangular)
      EquiangularLoop(ctx);
    else
      CylinderPasses(ctx);
  } else {
    if (!PlateDrawable(ctx)) return false;
    PlateFan(ctx);
  }
  labels.Label9 = CalcXtalLength(p, pts, in.live);
  return true;
}

}  // namespace kavrel
