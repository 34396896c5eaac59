// The reverse tracer on a plate: the frame, the wavefront markers and the fan of rays
// from the wavefront through the material, the couplant and, with a lens, the lens plane.
#include <cmath>

#include "core/design/RevTrace.h"
#include "core/design/SurfaceReadouts.h"
#include "core/model/Numbers.h"
#include "core/trace/Angles.h"

namespace kavrel {
namespace {

bool LensOnly(const ParameterSet& p) { return p.XtalType[1] != 1 && p.XtalType[2] == 1; }

struct PlatePass {
  bool trans;
  Vec Q, K1;  // previous surface point and the first ray's last-leg start
};

void PlateRay(RevContext& ctx, PlatePass& pass, int j, Vec S, double th) {
  const ParameterSet& p = ctx.p;
  const TracerColors& col = ctx.c();
  Canvas& cv = ctx.canvas;
  const int NN = ctx.NN;
  const bool below = ctx.FocalY < 0;
  const double T = ctx.RevTime, D = ctx.DelayPos;
  const double V = pass.trans ? p.VelocityTrans : p.VelocityMaterial;
  const double Vc = p.VelocityCouplant;

  // Material leg for the whole time, stopped where it crosses the surface y = 0.
  Vec P = S + (V * T / 1000) * Dir(th);
  if (P.y > 0) P = {S.x + (0 - S.y) * std::tan(th), 0};
  Vec E = S;
  if (p.ExtendRays != 0) E = S - (pass.trans ? 2.0 : 3.0) * (P - S);

  double t, M;
  if (below) {
    t = TimeLeft(T, S, P, V);  // 0 when the time runs out in the material
    Color leg = pass.trans ? (j == 0 ? col.ColorMT : col.ColorMaterialT) : (j == 0 ? col.ColorML : col.ColorMaterial);
    cv.Line(E.x, E.y, P.x, P.y, leg);
    M = std::sin(th) * Vc / V;
  } else {
    // A focus in the couplant: the ray runs from it down to the surface.
    t = TimeLeft(T, S, P, Vc);
    cv.Line(S.x, S.y, P.x, P.y, col.ColorCoupling);
    M = std::sin(th);
  }

  Vec K = S;
  bool refracted = M > -1 && M < 1;
  if (refracted) {
    double th1 = std::atan(M / std::sqrt(1 - M * M));
    K = P;
    double d = Vc * t / 1000;
    // Above the surface the leg leaves it mirrored.
    P = below ? Vec{K.x + d * std::sin(th1), K.y + d * std::cos(th1)}
              : Vec{K.x - d * std::sin(th1), K.y + d * std::cos(th1)};
    auto deg = [](double a) { return FormatNumber(a * 180 / kPi, "000.0"); };
    if (p.XtalType[1] == 1) {
      cv.Line(K.x, K.y, P.x, P.y, col.ColorCoupling);
      if (j == 0) {
        if (pass.trans)
          ctx.labels.Label7 = ctx.Text(1287) + deg(th1);
        else
          ctx.labels.Label6 = ctx.Text(1289) + deg(th1);
      }
    } else if (p.XtalType[2] == 1) {
      if (P.y < D) {
        cv.Line(K.x, K.y, P.x, P.y, col.ColorCoupling);
        if (j == 0) ctx.labels.Label6 = ctx.Text(pass.trans ? 1286 : 1289) + deg(th1);
      } else {
        // The leg reaches the lens face y = D: it ends there and goes on into the lens.
        P.y = D;
        if (below) {
          P.x = K.x + (D - K.y) * std::tan(th1);
        } else {
          P.x = K.x - (D - K.y) * std::tan(th1);
          th1 = -th1;
        }
        t = TimeLeft(t, K, P, Vc);
        cv.Line(K.x, K.y, P.x, P.y, col.ColorCoupling);
        if (j == 0) ctx.labels.Label6 = ctx.Text(1289) + deg(th1);
        ctx.IntoLens(K, P, th1, t, j);
      }
    }
  }

  // A transverse ray that cannot enter the couplant adds no outline segment and no pitch.
  if (refracted || !pass.trans) {
    Vec Q = pass.Q;
    if ((p.XtalType[1] == 1 || p.XtalType[2] == 1) && j != -NN) {
      cv.SetDrawWidth(2);
      cv.Line(Q.x, Q.y, P.x, P.y, pass.trans ? lBrightness(col.ColorXtal, 0.75) : col.ColorXtal);
      cv.SetDrawWidth(1);
      if (ctx.rev && !pass.trans) {
        // Reference line from Q at right angles to the segment, t / 5 mm long. A segment
        // standing upright gives a level line; two points in one place an upright one.
        double dx = Q.x - P.x, dy = Q.y - P.y;
        double a = dx != 0 ? std::atan(dy / dx) : dy > 0 ? -kPi / 2 : dy < 0 ? kPi / 2 : 0.0;
        double phi = a + kPi / 2;
        cv.Line(Q.x, Q.y, Q.x - (t / 5) * std::cos(phi), Q.y - (t / 5) * std::sin(phi), col.ColorXtal);
      }
    }
    if (j == 1 - NN || j == 0 || j == NN)
      CalDistanceGap(ctx.Text(pass.trans ? 1293 : 1291), j, NN, Q.x, P.x, Q.y, P.y, ctx.in, ctx.state, ctx.labels);
  }

  if (j == -NN) pass.K1 = K;
  if (j == NN) ctx.labels.Label8 += (pass.trans ? std::string(" T長=") : ctx.Text(1292)) + FormatNumber(Dist(P, pass.K1), "###.#");

  pass.Q = P;
  const int slot = NN + j;
  (pass.trans ? ctx.pts.ShapeXT : ctx.pts.ShapeX)[slot] = P.x;
  (pass.trans ? ctx.pts.ShapeYT : ctx.pts.ShapeY)[slot] = P.y;

  P = ctx.ToolCentre(P, K);
  if (p.ShowToolPath == 1) {
    Color tp = ctx.in.set.ColorToolPos;
    if (pass.trans)
      ctx.ToolMark(P, lBrightness(tp, 0.7), lBrightness(tp, 0.35), true);
    else
      ctx.ToolMark(P, tp, lBrightness(tp, 0.5), true);
  }
  (pass.trans ? ctx.pts.ToolXT : ctx.pts.ToolX)[slot] = P.x;
  (pass.trans ? ctx.pts.ToolYT : ctx.pts.ToolY)[slot] = P.y;
}

}  // namespace

bool PlateDrawable(const RevContext& ctx) {
  const ParameterSet& p = ctx.p;
  const bool below = ctx.FocalY < 0;
  const bool lon = p.ShowLong == 1, tra = p.ShowTrans == 1;
  if (lon && (below ? p.VelocityMaterial : p.VelocityCouplant) == 0) return false;
  if (tra && (below ? p.VelocityTrans : p.VelocityCouplant) == 0) return false;
  if ((lon || tra) && LensOnly(p) && p.VelocityCouplant == 0) return false;
  return true;
}

void PlateFan(RevContext& ctx) {
  const ParameterSet& p = ctx.p;
  Canvas& cv = ctx.canvas;
  const double fx = ctx.FocalX;

  ctx.FocusCross(fx);
  Color delay = lBrightness(ctx.c().ColorDelay, p.XtalType[2] == 1 ? 1.0 : 0.5);
  cv.Line(cv.ScaleLeft(), ctx.DelayPos, cv.ScaleLeft() + cv.ScaleWidth(), ctx.DelayPos, delay);
  if (IsWavefrontKind(p.LayMode, WavefrontKind::Line)) {
    ctx.LineMarker(fx, ctx.Text(1288));
  } else if (IsWavefrontKind(p.LayMode, WavefrontKind::VirtualPoint)) {
    ctx.VirtualMarker(fx, ctx.Text(1288));
  }

  PlatePass lon{false, {}, {}}, tra{true, {}, {}};
  for (int j = -ctx.NN; j <= ctx.NN; ++j) {
    if (j == 0) ctx.labels.Label6.clear();
    Vec S = ctx.Source(j, fx);
    double th = ctx.Theta(j);
    if (p.ShowLong == 1) PlateRay(ctx, lon, j, S, th);
    if (p.ShowTrans == 1) PlateRay(ctx, tra, j, S, th);
  }
  ctx.ClearToolTail();
}

}  // namespace kavrel
