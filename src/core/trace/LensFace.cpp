// The curved transducer with a lens: the ray runs along the sphere's radius through the lens
// to its flat face, which may be tilted against the probe axis, and refracts there.
#include <cmath>

#include "core/trace/Angles.h"
#include "core/trace/ForwardTrace.h"

namespace kavrel::forward {

void LensFaceBlock(Trace& t, int i, bool cylinder) {
  const ParameterSet& p = t.p;
  const TracerColors& col = t.col;
  const int k = i + t.N;
  const double R = p.XtalRadius, TL = p.DelayThickness, H = t.H;

  const double Theta = t.MaxAngle / t.N * i + p.Slope;
  double X1 = R * std::sin(Theta);
  double Y1 = (std::cos(Theta) - 1) * R + H;

  // The face passes through the point TL beyond the centre of the transducer along the probe
  // axis, tilted by phi: y = y0 − tan(phi)·x.
  const double phi = p.SlopeOfDelay + p.Slope;
  const double P0x = (R - TL) * std::sin(p.Slope);
  const double P0y = (R - TL) * std::cos(p.Slope) + H - R;
  const double tanPhi = std::tan(phi);
  const double y0 = P0y + tanPhi * P0x;
  auto belowFace = [&](const HalvingPoint& q) { return q.y < y0 - tanPhi * q.x; };

  // Face search along the ray inside the lens, on its height.
  const double s = cylinder ? 2 * R + H : 2 * (H - y0);
  const double firstStep = cylinder && R < 0 ? s : -s;
  const HalvingPoint f = HalvingOnRay(RayAtHeight{X1, Y1, std::tan(Theta)}, Y1, firstStep, kHalvingMoves, belowFace);
  const double X2 = f.x, Y2 = f.y;

  if (std::fabs(Y1 - Y2) < 0.01 && std::fabs(X1 - X2) < 0.01) t.FaceOnXtal = true;
  if (i == -t.N) t.firstHit = f;
  if (i == t.N) {
    // The face, from the last ray's hit to the first's; red where it meets the transducer.
    const bool onXtal = t.FaceOnXtal;
    t.canvas.SetDrawWidth(onXtal ? 3 : 2);
    t.Line(f.x, f.y, t.firstHit.x, t.firstHit.y, onXtal ? RGB(255, 0, 0) : col.ColorDelay);
    t.canvas.SetDrawWidth(1);
  }

  if (cylinder) {
    t.pts.ShapeX[k] = X1 + t.XtalPosXX;
    t.pts.ShapeY[k] = Y1;
    t.pts.ShapeXT[k] = X2 + t.XtalPosXX;
    t.pts.ShapeYT[k] = Y2;
  } else {
    t.pts.ShapeY[k] = Y2;
    t.pts.ShapeX[k] = X2;
  }

  // The tool path along the transducer.
  const HalvingPoint tool = ToolPoint(X1, Y1, X2, Y2, p.ToolDia, p.ToolPos == "O");
  t.pts.ToolX[k] = tool.x + t.XtalPosXX;
  t.pts.ToolY[k] = tool.y;
  if (p.ShowToolPath == 1) t.ToolMark1(t.pts.ToolX[k], t.pts.ToolY[k]);

  t.Line(X1, Y1, X2, Y2, col.ColorDelay);
  if (p.EchoInDelay == 1) {
    // The echo inside the lens: the ray mirrored about the face.
    const double a = 2 * phi - Theta;
    t.Line(X2, Y2, X2 + s * std::sin(a), Y2 + s * std::cos(a), lBrightness(col.ColorDelay, 0.7));
  }
  X1 = X2;
  Y1 = Y2;

  double bend;
  if (!Refract(std::sin(Theta - p.Slope - p.SlopeOfDelay) * p.VelocityCouplant / p.VelocityDelay, bend)) return;
  const double Alfa = bend + p.Slope + p.SlopeOfDelay;

  if (cylinder) {
    CylinderBlock(t, i, ProbeKind::LensFace, X1, Y1, Alfa);
    return;
  }

  // Plate: the couplant down to the surface.
  const double Xe = X1 - Y1 * std::tan(Alfa), Ye = 0;
  t.Line(X1, Y1, Xe, 0, col.ColorCoupling);
  t.pts.ShapeYT[k] = 0;
  t.pts.ShapeXT[k] = Xe;
  // The tool path along the face lies on the couplant ray, whatever the tool side.
  const HalvingPoint tool2 = ToolPoint(X1, Y1, Xe, Ye, p.ToolDia, false);
  t.pts.ToolXT[k] = tool2.x;
  t.pts.ToolYT[k] = tool2.y;
  if (p.ShowToolPath == 1) t.ToolMark2(t.pts.ToolXT[k], t.pts.ToolYT[k]);
  if (p.EchoInDelay == 1) {
    // The couplant echo: the segment mirrored at the surface, four times as long.
    t.Line(X1 + 5 * (Xe - X1), Y1 - 3 * (Ye - Y1), Xe, Ye, lBrightness(col.ColorCoupling, 0.7));
  }
  const double X = std::sin(Alfa) * p.VelocityMaterial / p.VelocityCouplant;
  const double Xt = std::sin(Alfa) * p.VelocityTrans / p.VelocityCouplant;
  PlateMaterial(t, i, Xe, X, Xt, PlateStyle{false, false});
}

}  // namespace kavrel::forward
