#pragma once
// The picture's millimetre scale from the zoom and view-position bars, the axes, the dot
// grid, the ticks and the scale read-out.
#include <string>

#include "core/trace/Canvas.h"
#include "core/trace/Colors.h"

namespace kavrel {

struct AxisInput {
  int VScroll2 = 220;  // zoom, 40..400
  int VScroll1 = 0;    // vertical view position
  int HScroll1 = 0;    // horizontal view position
  std::string Label5;  // the scale read-out as it stands
};

// The picture's scale from the zoom bar and the two view-position bars on a surface of the
// given pixels: the visible height is 0.1 x 10^(zoom / 100) mm, y points up, and the view's
// centre lies at x = -HScroll1 / 5, y = VScroll1 / 5 at every zoom. A surface without
// height keeps a square view.
struct ViewScale {
  double left = 0, top = 0, width = 1, height = -1;
};
ViewScale ScaleFromBars(int vScroll2, int vScroll1, int hScroll1, int pixelWidth, int pixelHeight);

// Sets the canvas scale, draws the background and returns the new caption of Label5.
std::string Axis(Canvas& canvas, const ColorSet& colors, const AxisInput& in);

// The three pitches for a scale width: dot, small tick, large tick.
struct AxisPitch {
  double dot, small, large;
};
AxisPitch AxisPitchFor(double scaleWidth);

}  // namespace kavrel
