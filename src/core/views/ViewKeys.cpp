#include "core/views/ViewKeys.h"

#include <algorithm>
#include <cmath>

#include "core/model/Numbers.h"
#include "core/trace/Axis.h"

namespace kavrel {

const ViewKey* FindViewKey(int keyCode) {
  for (const ViewKey& k : kViewKeys)
    if (k.keyCode == keyCode) return &k;
  return nullptr;
}

int KeyStep(const ViewKey& key, int value, int end, bool shift) {
  const int remaining = key.sign * (end - value);
  const int step = shift ? 10 : 1;
  return remaining > (shift ? 10 : 0) ? key.sign * step : 0;
}

int ZoomLargeChange(int zoom) { return static_cast<int>(RoundHalfEven(zoom / 20.0 + 1)); }

int CentreBarValue(double x, int barMin, int barMax) {
  // The view's centre moves in proportion to the bar: read the proportion off the scale rule
  // at two bar values rather than repeat it.
  constexpr int kProbe = 1000;
  auto centre = [](int bar) {
    const ViewScale v = ScaleFromBars(100, 0, bar, 1, 1);
    return v.left + v.width / 2;
  };
  const double c0 = centre(0), c1 = centre(kProbe);
  double bar = RoundHalfEven((x - c0) * kProbe / (c1 - c0));
  if (!std::isfinite(bar)) bar = 0;
  const double lo = std::min(barMin, barMax), hi = std::max(barMin, barMax);
  return static_cast<int>(std::clamp(bar, lo, hi));
}

}  // namespace kavrel
