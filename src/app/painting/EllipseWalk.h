#pragma once
// The one-pixel outline of a circle or ellipse with our own rasterizer, pixel for pixel what
// QPainter's aliased, solid, one-pixel cosmetic pen gives it. The tool marks are hundreds of
// small circles a fan, which QPainter takes microseconds each to stroke.
//
// The rules are QPainter's. The outline is the path of four cubic quarters QPainter makes for
// an ellipse (its control points a factor 0.5522847498 of the radii out along the tangents),
// each halved at its middle while a control point lies a quarter of the chord's |dx| + |dy| or
// more off the chord (the cross product against the chord), at most six times. Each piece is
// walked as a one-pixel line is, in 1/64 pixel cut towards zero, along its longer axis from
// the end with the smaller coordinate, and joined to the piece before: the pixel it would
// start on is left out when the last piece ended there; a pixel is added before it when the
// two are walked in different directions and leave a gap (or a corner, both walked nearly
// along their axes); a piece that turns back along its axis starts half a pixel earlier; a
// piece that goes on the same way but starts more than a row away moves half a step across.
// The first piece is joined to the last leg of the path's control polygon, as a closed path.
#include <cstdint>

#include "app/painting/PaintList.h"

namespace kavrel {

// Whether the outline of this ellipse (centre and radii in pixels) is one EllipseWalk paints:
// one neither tiny nor huge whose bounding rectangle is not on whole pixels (QPainter paints
// that one another way). The pieces are cut to the picture widened by a pixel, as QPainter
// cuts them, and only the picture's pixels are written.
bool WalksEllipse(double cx, double cy, double rx, double ry);

// Writes the outline into the band's rows: stores the pixel value, or exclusive-ors it in, at
// each pixel as often as QPainter does.
void WalkEllipse(double cx, double cy, double rx, double ry, std::uint32_t pixel, bool xorMode, const Band& band);

}  // namespace kavrel
