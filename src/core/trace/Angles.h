#pragma once
// Arc functions that never fail at the ends of their domain, angle reductions by steps of
// pi, and colour dimming. The angle helpers write a clamped or reduced value back into X.
#include "core/trace/Canvas.h"

namespace kavrel {

double Arcsin(double& X);
double Arccos(double& X);
double Adjust1_2PI(double& X);  // into (-pi/2, pi/2]
double AdjustAngle(double& X);  // into (-pi, pi]
// Scales each channel by the factor (half to even), held to 0..255.
Color lBrightness(Color ColorOrg, double Brightness);

}  // namespace kavrel
