#include "core/trace/Angles.h"

#include <cmath>

#include "core/model/Numbers.h"

namespace kavrel {

double Arcsin(double& X) {
  if (X >= 1) X = 0.99999999999999;
  if (X <= -1) X = -0.99999999999999;
  if (std::isnan(X)) X = 0;
  return std::atan(X / std::sqrt(1 - X * X));
}

double Arccos(double& X) {
  if (X >= 1) X = 0.99999999999999;
  if (X <= -1) X = -0.999999999999999;
  if (std::isnan(X)) X = 0;
  return std::atan(-X / std::sqrt(1 - X * X)) + 2 * std::atan(1.0);
}

// Stepping by pi, as the drawings expect; a value so large that subtracting pi no longer
// changes it (or that is not finite) is first brought near the range with fmod, so the
// loops always end.
namespace {
void Precondition(double& X, double limit) {
  if (!std::isfinite(X)) {
    X = 0;
    return;
  }
  if (std::fabs(X) > limit) X = std::fmod(X, kPi);
}
}  // namespace

double Adjust1_2PI(double& X) {
  Precondition(X, 1e6);
  while (X > kPi / 2) X -= kPi;
  while (X <= -kPi / 2) X += kPi;
  return X;
}

double AdjustAngle(double& X) {
  Precondition(X, 1e6);
  while (X > kPi || X <= -kPi) {
    if (X > kPi) X -= kPi;
    if (X <= -kPi) X += kPi;
  }
  return X;
}

Color lBrightness(Color ColorOrg, double Brightness) {
  if (!std::isfinite(Brightness)) Brightness = 1.0;
  auto channel = [&](int shift) {
    double v = RoundHalfEven(static_cast<double>((ColorOrg >> shift) & 0xFF) * Brightness);
    if (v > 255) v = 255;
    if (v < 0) v = 0;
    return static_cast<Color>(v);
  };
  return channel(0) | (channel(8) << 8) | (channel(16) << 16);
}

}  // namespace kavrel
