#pragma once
// The main window's colour set and the nine colours the tracers draw with.
#include "trace/Canvas.h"

namespace kavrel {

struct ColorSet {
  Color ColorB = 0;
  Color ColorMatLong = 0;
  Color ColorMatTrans = 0;
  Color ColorDelayX = 0;
  Color ColorThicknessX = 0;
  Color ColorCouplingX = 0;
  Color ColorAxis = 0;
  Color ColorScaleS = 0;
  Color ColorScaleL = 0;
  Color ColorScaleDot = 0;
  Color ColorLongC = 0;
  Color ColorTranC = 0;
  Color ColorToolPos = 0;
  Color ColorComment = 0;
  Color ColorComment1 = 0;
  Color ColorComment2 = 0;
  Color ColorComment3 = 0;
  Color ColorComment4 = 0;
  Color ColorComment5 = 0;
  Color ColorComment6 = 0;
  Color ColorCom12 = 0;
  Color ColorRevRay = 0;
  Color ColorPipe = 0;
  Color ColorXtalX = 0;

  bool operator==(const ColorSet&) const = default;
};

// The colours handed to both tracers, in their parameter order.
struct TracerColors {
  Color ColorCircle = 0;
  Color ColorML = 0;
  Color ColorMT = 0;
  Color ColorXtal = 0;
  Color ColorDelay = 0;
  Color ColorCoupling = 0;
  Color ColorMaterial = 0;
  Color ColorMaterialT = 0;
  Color ColorThickness = 0;
};

// The nine tracer colours made from the set with one brightness factor.
TracerColors MakeTracerColors(const ColorSet& set, double brightness);

// The twenty non-scale colours of the light (DefaultColors) or dark (DefaultColors1) set.
void ApplyDefaultColors(ColorSet& set, bool dark);
// The four scale colours.
void ApplyDefaultScaleColors(ColorSet& set);

inline constexpr double kDefaultBrightnessA = 0.85;
inline constexpr double kDefaultBrightnessB = 0.7;

}  // namespace kavrel
