#pragma once
// Outlines of the forward view: the transducer (or the lens face of a lens probe) and the
// cylinder with its centre line.
#include "core/model/ParameterSet.h"
#include "core/trace/Canvas.h"

namespace kavrel {

// The transducer arc about (XtalPosXX, p.XtalPosY − R), radius |R|, over the half aperture
// MaxAngle about the probe axis (the top of the sphere for R > 0, the bottom for R < 0).
// The lens probe's face is drawn in the line width in force, a curved transducer four units
// wide; nothing for R = 0. Leaves the line width at 1.
void XtalDraw(Canvas& canvas, const ParameterSet& p, Color ColorXtal, double XtalPosXX, double MaxAngle);

// The cylinder touching y = 0 at x = XtalPosXX + ExcenX (centre below for a convex, above
// for a concave one), its centre line, a short cross through the centre and, when
// p.ShowInOut is 1, the second surface. Leaves the line width at 1.
void PipeDraw3(Canvas& canvas, const ParameterSet& p, double XtalPosXX, double ExcenX, Color ColorCircle,
               Color ColorThickness);

}  // namespace kavrel
