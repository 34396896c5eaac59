#pragma once
// Window measures are kept in twips (1/1440 inch); this is the one place they become pixels.
#include <cmath>

namespace kavrel {

struct Twips {
  double dpi = 96.0;
  int ToPx(double twips) const { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }
  double FromPx(double px) const { return px * 1440.0 / dpi; }
};

}  // namespace kavrel
