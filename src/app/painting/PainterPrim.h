#pragma once
// The primitives the picture leaves to QPainter (circles, arcs, and lines and points drawn
// wider than one pixel), in pixels, and the one way they are painted: the canvas that paints
// straight through QPainter and the picture's own canvas both go through PaintPrim, so the
// two give the same pixels for them.
#include <QColor>
#include <QPainter>
#include <QPen>
#include <cstdint>
#include <unordered_map>

#include "core/trace/Canvas.h"

namespace kavrel {

QColor ToQColor(Color c);
Color FromQColor(const QColor& c);

struct PainterPrim {
  enum class Shape : std::uint8_t { Line, Point, Ellipse, Arc };
  Shape shape = Shape::Line;
  DrawMode mode = DrawMode::Copy;
  LineStyle style = LineStyle::Solid;
  int width = 1;
  Color color = 0;
  // Line: the ends; Point: x1, y1; Ellipse: centre in x1, y1, radii in x2, y2; Arc: the
  // bounding rectangle's left, top, width and height.
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int start16 = 0, span16 = 0;  // arc angles in sixteenths of a degree
};

// A circle or arc this much wider than any picture is not drawn: none of it can be seen.
inline constexpr double kLargestRadius = 1e6;

// Ellipse and arc primitives from a circle or arc in pixels (centre, radii), false when the
// radii are too large to be drawn. Angles in radians, counter-clockwise as seen.
bool MakeEllipse(double cx, double cy, double rx, double ry, PainterPrim& prim);
bool MakeArc(double cx, double cy, double rx, double ry, double start, double end, PainterPrim& prim);

// Whether an ellipse's or arc's outline, as wide as its pen, can paint a pixel of the
// rectangle [x0, x1) x [y0, y1): false where it passes wholly outside the rectangle, as the
// pipe's outlines do that round the whole picture or pass beside it while their bounding
// rectangles reach it. An arc is taken as its whole ellipse. Other shapes: true.
bool OutlineReaches(const PainterPrim& prim, double x0, double y0, double x1, double y1);

// The cosmetic pens of one painter by colour, width and style: a picture uses a few dozen,
// and reusing them keeps a redraw from allocating a pen for every change of colour.
class PenCache {
 public:
  const QPen& Pen(Color color, int width, LineStyle style);

 private:
  std::unordered_map<std::uint64_t, QPen> pens_;
};

// Paints one primitive; the painter's pen and composition mode follow the primitive.
void PaintPrim(QPainter& painter, PenCache& pens, const PainterPrim& prim);

}  // namespace kavrel
