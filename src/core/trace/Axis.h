#pragma once
// The picture's millimetre scale from the zoom and view-position bars, the axes, the dot
// grid, the ticks and the scale read-out.
#include <string>

#include "trace/Canvas.h"
#include "trace/Colors.h"

namespace kavrel {

struct AxisInput {
  int VScroll2 = 220;  // zoom, 40..400
  int VScroll1 = 0;    // vertical view position
  int HScroll1 = 0;    // horizontal view position
  std::string Label5;  // the scale read-out as it stands
};

// Sets the canvas scale, draws the background and returns the new caption of Label5.
std::string Axis(Canvas& canvas, const ColorSet& colors, const AxisInput& in);

// The three pitches for a scale width: dot, small tick, large tick.
struct AxisPitch {
  double dot, small, large;
};
AxisPitch AxisPitchFor(double scaleWidth);

}  // namespace kavrel
