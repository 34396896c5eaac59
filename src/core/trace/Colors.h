#pragma once
// The nine colours the tracers draw with, made from the main window's colour set.
#include "core/model/ColorSet.h"
#include "core/trace/Canvas.h"

namespace kavrel {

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
