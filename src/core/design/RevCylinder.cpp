// The reverse tracer on a cylinder: rays from a focal point, a focal line or a virtual-point
// arc through the wall to the cylinder surface, refracted there into the couplant and, with
// a lens, once more at the lens plane. The cylinder touches y = 0 at FocalX; the
// eccentricity moves the focus and the wavefront, not the cylinder.
#include <cmath>

#include "core/design/RevTrace.h"
#include "core/design/SurfaceReadouts.h"
#include "core/model/Numbers.h"
#include "core/trace/Angles.h"
#include "core/trace/Halving.h"

namespace kavrel {
namespace {

// Drawing limits of the convex longitudinal pass.
constexpr double kLineLimit = 1e7;
constexpr double kPointLimit = 1e5;

bool Within(Vec a, double limit) { return std::fabs(a.x) < limit && std::fabs(a.y) < limit; }

struct CylPass {
  bool trans;
  Vec Q, K1;  // previous end point and the first ray's last-leg start
};

struct Cylinder {
  bool concave;
  double R;      // radius of the surface
  double axisX;  // x where the cylinder touches y = 0
  double s0;     // first step of the concave search

  // Angle of the surface normal at a (pointing into the couplant for the convex bar; its
  // reverse for the bore).
  double Normal(Vec a) const { return concave ? AtanRatio(a.x - axisX, R - a.y) : AtanRatio(a.x - axisX, a.y + R); }
  // Whether a lies across the surface, in the couplant.
  bool InCouplant(const HalvingPoint& a) const {
    double dx = a.x - axisX;
    return concave ? dx * dx + (R - a.y) * (R - a.y) < R * R : dx * dx + (a.y + R) * (a.y + R) > R * R;
  }
};

void CylinderRay(RevContext& ctx, const Cylinder& cyl, CylPass& pass, int j, double fx) {
  const ParameterSet& p = ctx.p;
  const TracerColors& col = ctx.c();
  Canvas& cv = ctx.canvas;
  const int NN = ctx.NN;
  const double T = ctx.RevTime, D = ctx.DelayPos;
  const double V = pass.trans ? p.VelocityTrans : p.VelocityMaterial;
  const double Vc = p.VelocityCouplant;
  // Only the convex longitudinal pass leaves out lines and points far off the picture.
  const bool limited = !cyl.concave && !pass.trans;

  Vec S = ctx.Source(j, fx);
  double th = ctx.Theta(j);

  // Surface point: where the ray, climbing from its source, leaves the material.
  Vec P;
  double t, H, N;
  if (ctx.FocalY < 0) {
    int kept = 0;
    HalvingPoint hit = HalvingOnRay(RayAtHeight{S.x, S.y, std::tan(th)}, S.y, cyl.concave ? cyl.s0 : cyl.R,
                                    kHalvingMoves, [&](const HalvingPoint& a) {
                                      bool across = cyl.InCouplant(a);
                                      if (!across) ++kept;
                                      return across;
                                    });
    // Every move taken back: the search stands where it started (not a rounding off it).
    if (kept == 0) hit.y = S.y;
    P = {hit.x, hit.y};
    t = TimeLeft(T, S, P, V);
    Color leg = pass.trans ? (j == 0 ? col.ColorMT : col.ColorMaterialT) : (j == 0 ? col.ColorML : col.ColorMaterial);
    if (j == 0 || !limited || Within(P, kLineLimit)) cv.Line(P.x, P.y, S.x, S.y, leg);
    // A search that never moved (a source on the couplant side, or no room to search)
    // refracts the ray where it starts, in its own direction.
    H = P.y == S.y ? th : std::atan((P.x - S.x) / (P.y - S.y));
    N = cyl.Normal(P);
  } else {
    // A focus at or above the surface: the ray is refracted at its source with the whole time.
    P = S;
    t = T;
    H = th;
    N = cyl.Normal(S);
  }

  const Vec surface = P;
  Vec K = S;
  double M = (cyl.concave ? std::sin(N + kPi + H) : std::sin(N - H)) * Vc / V;
  bool refracted = M > -1 && M < 1;
  if (refracted) {
    double r = std::atan(M / std::sqrt(1 - M * M));
    K = surface;
    double d = Vc * t / 1000;
    double c;
    if (cyl.concave) {
      c = N + r;
      P = {K.x - d * std::sin(c), K.y + d * std::cos(c)};
    } else {
      c = N - r;
      P = {K.x + d * std::sin(c), K.y + d * std::cos(c)};
    }
    auto deg = [](double a) { return FormatNumber(a * 180 / kPi, "000.0"); };
    if (p.XtalType[1] == 1) {
      if (!limited || Within(P, kLineLimit)) cv.Line(K.x, K.y, P.x, P.y, col.ColorCoupling);
      if (j == 0) {
        if (pass.trans)
          ctx.labels.Label7 = ctx.Text(cyl.concave ? 1287 : 1299) + deg(c);
        else
          ctx.labels.Label6 = ctx.Text(1289) + deg(c);
      }
    } else if (p.XtalType[2] == 1) {
      if (P.y < D) {
        if (!limited || Within(P, kLineLimit)) cv.Line(K.x, K.y, P.x, P.y, col.ColorCoupling);
        if (j == 0) ctx.labels.Label6 = ctx.Text(pass.trans && cyl.concave ? 1286 : 1289) + deg(c);
      } else {
        // The couplant leg ends on the lens plane y = D, where it crossed it.
        Vec C;
        if (cyl.concave) {
          C = {K.x - (D - K.y) * std::tan(c), D};
          c = -c;
        } else {
          C = {K.x + (D - K.y) * std::tan(c), D};
        }
        t = TimeLeft(t, K, C, Vc);
        P = C;
        cv.Line(K.x, K.y, C.x, C.y, col.ColorCoupling);
        if (j == 0) ctx.labels.Label6 = ctx.Text(1289) + deg(c);
        ctx.IntoLens(K, P, c, t, j);
      }
    }
  } else {
    // No couplant leg: the ray ends on the surface, its tool centre on the material leg.
    P = surface;
  }

  if (refracted || !pass.trans) {
    Vec Q = pass.Q;
    if ((p.XtalType[1] == 1 || p.XtalType[2] == 1) && j != -NN) {
      cv.SetDrawWidth(2);
      if (!limited || (Within(P, kLineLimit) && Within(Q, kLineLimit)))
        cv.Line(Q.x, Q.y, P.x, P.y, pass.trans ? lBrightness(col.ColorXtal, 0.75) : col.ColorXtal);
      cv.SetDrawWidth(1);
    }
    if (j == 1 - NN || j == 0 || j == NN) {
      std::string wave = pass.trans ? ctx.Text(1293) : cyl.concave ? ctx.Text(1291) : std::string("縦波 ");
      CalDistanceGap(wave, j, NN, Q.x, P.x, Q.y, P.y, ctx.in, ctx.state, ctx.labels);
    }
  }

  if (j == -NN) pass.K1 = K;
  if (j == NN)
    ctx.labels.Label8 += (pass.trans ? ctx.Text(1298) : std::string(" L長=")) + FormatNumber(Dist(P, pass.K1), "###.#");

  pass.Q = P;
  const int slot = NN + j;
  (pass.trans ? ctx.pts.ShapeXT : ctx.pts.ShapeX)[slot] = P.x;
  (pass.trans ? ctx.pts.ShapeYT : ctx.pts.ShapeY)[slot] = P.y;

  Vec W = ctx.ToolCentre(P, K);
  if (p.ShowToolPath == 1) {
    Color tp = ctx.in.set.ColorToolPos;
    if (pass.trans)
      ctx.ToolMark(W, lBrightness(tp, 0.7), lBrightness(tp, 0.35), true);
    else
      ctx.ToolMark(W, tp, lBrightness(tp, 0.5), !limited || Within(W, kPointLimit));
  }
  // The convex transverse pass shares the longitudinal tool arrays when that wave is off.
  bool toolT = pass.trans && (cyl.concave || p.ShowLong == 1);
  (toolT ? ctx.pts.ToolXT : ctx.pts.ToolX)[slot] = W.x;
  (toolT ? ctx.pts.ToolYT : ctx.pts.ToolY)[slot] = W.y;
}

}  // namespace

bool CylinderDrawable(const RevContext& ctx) {
  const ParameterSet& p = ctx.p;
  const bool lon = p.ShowLong == 1, tra = p.ShowTrans == 1;
  if (lon && p.VelocityMaterial == 0) return false;
  if (tra && p.VelocityTrans == 0) return false;
  if ((lon || tra) && p.XtalType[1] != 1 && p.XtalType[2] == 1 && p.VelocityCouplant == 0) return false;
  return true;
}

void CylinderPasses(RevContext& ctx) {
  const ParameterSet& p = ctx.p;
  Cylinder cyl;
  cyl.concave = p.IsConcave != 0;
  cyl.R = p.PipeRadius;
  cyl.axisX = ctx.FocalX;
  // The concave search starts with half the distance from the focus to its tangent point
  // on the bore.
  double rad = (cyl.R - ctx.FocalY) * (cyl.R - ctx.FocalY) + p.Excentric * p.Excentric - cyl.R * cyl.R;
  cyl.s0 = rad > 0 ? std::sqrt(rad) / 2 : 0;
  const double fx = ctx.FocalX + p.Excentric;

  const bool line = IsWavefrontKind(p.LayMode, WavefrontKind::Line), virt = IsWavefrontKind(p.LayMode, WavefrontKind::VirtualPoint);
  if (cyl.concave || line) ctx.FocusCross(fx);
  if (line) ctx.LineMarker(fx, cyl.concave ? ctx.Text(1288) : std::string("波面長="));
  if (virt) ctx.VirtualMarker(fx, ctx.Text(1288));

  CylPass lon{false, {}, {}}, tra{true, {}, {}};
  for (int j = -ctx.NN; j <= ctx.NN; ++j) {
    if (j == 0) ctx.labels.Label6.clear();
    if (p.ShowLong == 1) CylinderRay(ctx, cyl, lon, j, fx);
    if (p.ShowTrans == 1) CylinderRay(ctx, cyl, tra, j, fx);
  }
  ctx.ClearToolTail();
}

}  // namespace kavrel
