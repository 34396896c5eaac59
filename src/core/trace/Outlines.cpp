/*
 * Draws the outlines the ray fan is laid over and writes the centre ray's offset read-out. The arc
 * fits the rays' start points because the fan's setup puts the tilt-corrected height in XtalPosY
 * first.
 */
#include "core/trace/Outlines.h"

#include <cmath>

#include "core/model/Numbers.h"
#include "core/trace/Angles.h"
#include "core/trace/ForwardTrace.h"

namespace kavrel {

void XtalDraw(Canvas& canvas, const ParameterSet& p, Color ColorXtal, double XtalPosXX, double MaxAngle) {
  const double R = p.XtalRadius;
  const double cy = p.XtalPosY - R;
  // A ray at Theta from the vertical starts at π/2 − Theta on the circle: with no slope, MaxAngle
  // 0.2 gives 1.37 to 1.77.
  const double top0 = kPi / 2 - MaxAngle - p.Slope, top1 = kPi / 2 + MaxAngle - p.Slope;
  const double threeHalves = 9.42477796076937 / 2;
  // MaxAngle is negative when R is, so the swapped signs keep the start angle below the end.
  const double bottom0 = threeHalves + MaxAngle - p.Slope, bottom1 = threeHalves - MaxAngle - p.Slope;
  auto arc = [&] {
    if (R > 0) canvas.Arc(XtalPosXX, cy, std::fabs(R), ColorXtal, top0, top1);
    if (R < 0) canvas.Arc(XtalPosXX, cy, std::fabs(R), ColorXtal, bottom0, bottom1);
  };
  if (p.XtalType[0] == 1) arc();
  if (p.XtalType[1] == 1 || p.XtalType[2] == 1) {
    canvas.SetDrawWidth(4);
    arc();
  }
  canvas.SetDrawWidth(1);
}

void PipeDraw3(Canvas& canvas, const ParameterSet& p, double XtalPosXX, double ExcenX, Color ColorCircle,
               Color ColorThickness) {
  const double cx = XtalPosXX + ExcenX;
  const double r = p.PipeRadius;
  // Concave: the probe is inside a bore, the centre above the surface; convex: mirrored.
  const double sign = p.IsConcave != 0 ? 1.0 : -1.0;
  const double cy = sign * r;
  canvas.SetDrawWidth(2);
  canvas.Circle(cx, cy, r, ColorCircle);
  canvas.SetDrawWidth(1);
  // The centre line: 10 mm beyond the surface on the probe's side, through the cylinder.
  if (p.IsConcave != 0)
    canvas.Line(cx, 2 * r, cx, -10, ColorCircle);
  else
    canvas.Line(cx, 10, cx, -2 * r, ColorCircle);
  // This width also holds for the second circle.
  canvas.SetDrawWidth(2);
  canvas.Line(cx + r / 4, cy, cx - r / 4, cy, ColorThickness);
  if (p.ShowInOut == 1) canvas.Circle(cx, cy, p.PipeInnerRadius, lBrightness(ColorCircle, 0.8));
  canvas.SetDrawWidth(1);
}

namespace forward {

// Xa is the entry point's x minus the cylinder centre's; −3.2 and 3.2 read alike.
void ExcenDisp(Trace& t, double Xa) {
  t.labels.Label8 = t.text1282 + FormatNumber(std::fabs(Xa), "000.0") + "mm";
}

}  // namespace forward
}  // namespace kavrel
