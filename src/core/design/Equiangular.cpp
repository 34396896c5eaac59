// The equiangular wavefront on a cylinder: sources in equal angular steps on a circle
// concentric with the pipe (or on a virtual-point arc), every ray leaving its source at the
// same start angle to the radius. The designed surface begins at the end of the first ray
// and then crosses every following couplant ray at right angles.
//
// Positions are held with x measured from the pipe axis; the drawing adds FocalX, the point
// arrays do not.
#include <cmath>

#include "core/design/RevTrace.h"
#include "core/design/SurfaceReadouts.h"
#include "core/model/Numbers.h"
#include "core/trace/Angles.h"
#include "core/trace/Halving.h"

namespace kavrel {
namespace {

struct EquiPass {
  bool trans;
  Vec Q;  // previous surface point; moves only when a ray reaches the couplant
};

struct Pipe {
  bool concave;
  double R, Rin;
  bool InCouplant(const HalvingPoint& a) const {
    return concave ? a.x * a.x + (R - a.y) * (R - a.y) < R * R : a.x * a.x + (a.y + R) * (a.y + R) > R * R;
  }
};

Vec ArcSource(const RevContext& ctx, int j) {
  const ParameterSet& p = ctx.p;
  double phi = kPi / 2 - ctx.CentreAngle - j * p.RMLy2 * kPi / 180 / 2 / ctx.NN;
  return {p.Excentric + p.RMLx1 - p.RMLx2 * std::cos(phi), ctx.FocalY + p.RMLy1 - p.RMLx2 * std::sin(phi)};
}

Vec CircleSource(const Pipe& pipe, double psi) {
  return pipe.concave ? Vec{-pipe.Rin * std::sin(psi), pipe.R - pipe.Rin * std::cos(psi)}
                      : Vec{pipe.Rin * std::sin(psi), pipe.Rin * std::cos(psi) - pipe.R};
}

void EquiRay(RevContext& ctx, const Pipe& pipe, EquiPass& pass, int j) {
  const ParameterSet& p = ctx.p;
  Canvas& cv = ctx.canvas;
  const ColorSet& set = ctx.in.set;
  const int NN = ctx.NN;
  const double fx = ctx.FocalX, delta = ctx.h / NN;
  const double R = pipe.R;
  const double V = pass.trans ? p.VelocityTrans : p.VelocityMaterial, Vc = p.VelocityCouplant;
  const bool arc = IsWavefrontKind(p.LayMode, WavefrontKind::PipeEquiangular);
  const Color matColor = pass.trans ? set.ColorMatTrans : set.ColorMatLong;

  double psi = delta * j - ctx.CentreAngle;
  AdjustAngle(psi);
  Vec S = arc ? ArcSource(ctx, j) : CircleSource(pipe, psi);
  if (j < NN) {
    Vec next = arc ? ArcSource(ctx, j + 1) : CircleSource(pipe, psi + delta);
    cv.Line(S.x + fx, S.y, next.x + fx, next.y, set.ColorRevRay);
  }

  double th = psi + p.SlopeOfDelay;
  AdjustAngle(th);
  double rad = pipe.concave ? pipe.Rin * pipe.Rin - R * R : R * R - pipe.Rin * pipe.Rin;
  double s0 = (!pipe.concave && pipe.Rin > R) || rad <= 0 ? 0 : std::sqrt(rad) / 2 * std::fabs(std::cos(th));

  // Where the ray meets the pipe surface, by halving on y.
  Vec K;
  if (std::fabs(th) == kPi / 2) {
    double w = pipe.concave ? pipe.Rin - R : R - pipe.Rin;
    K = {th > 0 ? S.x + w : S.x - w, S.y};
  } else {
    int kept = 0;
    HalvingPoint hit = HalvingOnRay(RayAtHeight{S.x, S.y, std::tan(th)}, S.y, std::fabs(th) < kPi / 2 ? s0 : -s0,
                                    kHalvingMoves, [&](const HalvingPoint& a) {
                                      bool across = pipe.InCouplant(a);
                                      if (!across) ++kept;
                                      return across;
                                    });
    if (kept == 0) hit.y = S.y;  // every move taken back: still at the source's height
    K = {hit.x, hit.y};
  }

  // Incidence angle X in the material and the couplant-side normal G at K.
  const bool moved = K.y != S.y;
  double N, X, G;
  if (pipe.concave) {
    N = AtanRatio(K.x, R - K.y);
    X = moved ? std::atan((K.x - S.x) / (K.y - S.y)) + N : N;
    if (!pass.trans) Adjust1_2PI(X);
    G = -N;
  } else {
    N = AtanRatio(K.x, K.y + R);
    double ratio = R == 0 ? 0 : K.x / R;
    double asinRatio = R == 0 ? 0 : Arcsin(ratio);
    if (pass.trans)
      X = moved ? std::atan((K.x - S.x) / (K.y - S.y)) - N : -N;
    else
      X = moved ? std::atan((K.x - S.x) / std::fabs(K.y - S.y)) - N : -asinRatio;
    Adjust1_2PI(X);
    G = asinRatio;
  }

  cv.Line(S.x + fx, S.y, K.x + fx, K.y, matColor);
  auto deg = [](double a) { return FormatNumber(std::fabs(a) * 180 / kPi, "##.00"); };
  if (j == -NN) {
    if (pass.trans) {
      ctx.labels.Label6Fore = matColor;
      ctx.labels.Label6 = ctx.Text(1296) + deg(X);
    } else {
      ctx.labels.Label7Fore = matColor;
      ctx.labels.Label7 = ctx.Text(1294) + deg(X);
    }
  }

  double t = TimeLeft(ctx.RevTime, S, K, V);
  double M = std::sin(X) * Vc / V;
  if (M >= 1 || M <= -1) return;  // the ray ends at the pipe surface
  double Xc = std::atan(M / std::sqrt(1 - M * M));
  if (j == -NN) {
    ctx.labels.Label8Fore = matColor;
    ctx.labels.Label8 = ctx.Text(pass.trans ? 1297 : 1295) + deg(Xc);
  }

  Vec P = K + (Vc * t / 1000) * Dir(Xc + G);
  cv.Line(K.x + fx, K.y, P.x + fx, P.y, ctx.c().ColorCoupling);

  // Surface point: the first ray's end, then the foot of the perpendicular from the
  // previous surface point onto this couplant ray.
  Vec Q = pass.Q, F;
  if (j == -NN) {
    F = P;
  } else {
    double dx = P.x - K.x, dy = P.y - K.y;
    double x0 = dy != 0 ? K.x + (Q.y - K.y) * dx / dy : P.x;
    double a = Q.x - x0;
    double l2 = dx * dx + dy * dy;
    F = l2 != 0 ? Vec{Q.x - a * dy * dy / l2, Q.y + a * dx * dy / l2} : Q;
    cv.SetDrawWidth(2);
    cv.Line(Q.x + fx, Q.y, F.x + fx, F.y, ctx.c().ColorXtal);
    cv.SetDrawWidth(1);
  }

  if (j == 1 - NN || j == 0 || j == NN) {
    std::string wave = !pass.trans ? ctx.Text(1291) : pipe.concave ? ctx.Text(1293) : std::string("横波 ");
    CalDistanceGap(wave, j, NN, Q.x, F.x, Q.y, F.y, ctx.in, ctx.state, ctx.labels);
  }
  const int slot = NN + j;
  (pass.trans ? ctx.pts.ShapeXT : ctx.pts.ShapeX)[slot] = F.x;
  (pass.trans ? ctx.pts.ShapeYT : ctx.pts.ShapeY)[slot] = F.y;

  Vec W = ctx.ToolCentre(F, K);
  if (p.ShowToolPath == 1) {
    cv.Point(W.x + fx, W.y, set.ColorToolPos);
    cv.Circle(W.x + fx, W.y, std::fabs(p.ToolDia) / 2, lBrightness(set.ColorToolPos, 0.5));
    cv.SetDrawMode(DrawMode::Copy);
  }
  (pass.trans ? ctx.pts.ToolXT : ctx.pts.ToolX)[slot] = W.x;
  (pass.trans ? ctx.pts.ToolYT : ctx.pts.ToolY)[slot] = W.y;
  pass.Q = F;
}

}  // namespace

bool EquiangularDrawable(const RevContext& ctx) {
  const ParameterSet& p = ctx.p;
  const bool concave = p.IsConcave != 0;
  const bool lon = p.ShowLong == 1;
  // The convex transverse pass divides by the radius: with a radius of 0 it is left out.
  const bool tra = p.ShowTrans == 1 && (concave || p.PipeRadius != 0);
  if (lon && p.VelocityMaterial == 0) return false;
  if (tra && p.VelocityTrans == 0) return false;
  return true;
}

bool EquiangularSourcesInBore(const RevContext& ctx) {
  const ParameterSet& p = ctx.p;
  // The search step would be the root of a negative number.
  return p.IsConcave != 0 && (p.ShowLong == 1 || p.ShowTrans == 1) &&
         p.PipeInnerRadius * p.PipeInnerRadius - p.PipeRadius * p.PipeRadius < 0;
}

void EquiangularLoop(RevContext& ctx) {
  const ParameterSet& p = ctx.p;
  Pipe pipe{p.IsConcave != 0, p.PipeRadius, p.PipeInnerRadius};
  const bool tra = p.ShowTrans == 1 && (pipe.concave || pipe.R != 0);
  EquiPass lon{false, {}}, trans{true, {}};
  for (int j = -ctx.NN; j <= ctx.NN; ++j) {
    if (p.ShowLong == 1) EquiRay(ctx, pipe, lon, j);
    if (tra) EquiRay(ctx, pipe, trans, j);
  }
}

}  // namespace kavrel
