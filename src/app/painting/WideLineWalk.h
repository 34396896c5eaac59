#pragma once
// Solid lines drawn with a pen wider than one pixel, with our own rasterizer, pixel for pixel
// what QPainter's aliased cosmetic pen with flat caps gives them, so that the picture's bands
// can each paint their own rows of one without waiting for each other.
//
// The rules are QPainter's. The line is the parallelogram of the pen's width about it (a line
// within 1/64 pixel of level is taken as a vertical one of the pen's width, turned), its
// corners cut down to 1/64 pixel; a row is filled between its left and right edges at the
// row's centre, each edge stepped in 16.16 fixed point from its top, the left edge rounded
// half a pixel in, the right half a pixel out. A line within 1/64 pixel of upright is a
// rectangle of whole pixels, its sides rounded to the nearest pixel edge.
#include <cstdint>

#include "app/painting/PaintList.h"

namespace kavrel {

// Whether WideLineWalk paints this line (ends in pixels, pen width in pixels) in a picture of
// the given size: one that lies inside the picture by a pixel and is at least half a pixel
// long.
bool WalksWideLine(double x1, double y1, double x2, double y2, int width, int pictureWidth, int pictureHeight);

// Writes the line into the band's rows: stores the pixel value, or exclusive-ors it in.
void WalkWideLine(double x1, double y1, double x2, double y2, int width, std::uint32_t pixel, bool xorMode,
                  const Band& band);

}  // namespace kavrel
