/*
 * Builds, tests and paints primitives already in pixels. MakeEllipse and MakeArc fill in only
 * shape and geometry, so the caller sets colour, width, style and mode, and skips painting when
 * they return false. OutlineReaches reads that geometry back to rule out rectangles the outline
 * misses. PaintPrim takes its pen from the caller's PenCache and changes painter state only where
 * it differs.
 */
#include "app/painting/PainterPrim.h"

#include <algorithm>
#include <cmath>

#include "core/model/Numbers.h"

namespace kavrel {

// Red is in the low byte, then green, then blue: 0x0000FF is pure red.
QColor ToQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
Color FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

bool MakeEllipse(double cx, double cy, double rx, double ry, PainterPrim& prim) {
  if (rx > kLargestRadius || ry > kLargestRadius) return false;
  prim.shape = PainterPrim::Shape::Ellipse;
  prim.x1 = cx;
  prim.y1 = cy;
  prim.x2 = rx;
  prim.y2 = ry;
  return true;
}

bool MakeArc(double cx, double cy, double rx, double ry, double start, double end, PainterPrim& prim) {
  if (rx > kLargestRadius || ry > kLargestRadius) return false;
  double span = end - start;
  // An end below the start runs on through angle zero: from 3*pi/2 to pi/2, the span of -pi
  // becomes pi, stored as 2880 sixteenths. At most one turn is added.
  if (span < 0) span += 2 * kPi;
  constexpr double toSixteenths = 180.0 / 3.14159265358979 * 16.0;
  prim.shape = PainterPrim::Shape::Arc;
  prim.x1 = cx - rx;
  prim.y1 = cy - ry;
  prim.x2 = 2 * rx;
  prim.y2 = 2 * ry;
  prim.start16 = static_cast<int>(std::lround(start * toSixteenths));
  prim.span16 = static_cast<int>(std::lround(span * toSixteenths));
  return true;
}

bool OutlineReaches(const PainterPrim& prim, double x0, double y0, double x1, double y1) {
  double cx = prim.x1, cy = prim.y1, rx = prim.x2, ry = prim.y2;
  if (prim.shape == PainterPrim::Shape::Arc) {
    rx = prim.x2 / 2;
    ry = prim.y2 / 2;
    cx = prim.x1 + rx;
    cy = prim.y1 + ry;
  } else if (prim.shape != PainterPrim::Shape::Ellipse) {
    return true;
  }
  const double small = std::min(rx, ry);
  // Radii that are zero, negative or not finite are answered before the divisions below, and with
  // true, so a doubtful outline is painted rather than dropped.
  if (!(small > 0) || !std::isfinite(cx + cy + rx + ry)) return true;
  // In units of the radii the outline is the unit circle, and a point within m pixels of it
  // lies within m / small of radius 1. The margin holds half the pen, its ends and the
  // straight pieces QPainter draws a curve with, many times over.
  const double m = prim.width + 4.0 + 1e-3 * std::max(rx, ry);
  const double u0 = (x0 - cx) / rx, u1 = (x1 - cx) / rx, v0 = (y0 - cy) / ry, v1 = (y1 - cy) / ry;
  // Clamping 0 finds the rectangle's point nearest the centre; it needs x0 <= x1 and y0 <= y1. For
  // centre (100, 100), radii 50, width 1 and a rectangle from 90 to 110 both ways, farthest is
  // 0.28 and ring 0.10: the rectangle lies wholly inside the outline, so the result is false.
  const double nu = std::clamp(0.0, u0, u1), nv = std::clamp(0.0, v0, v1);
  const double fu = std::max(std::fabs(u0), std::fabs(u1)), fv = std::max(std::fabs(v0), std::fabs(v1));
  const double nearest = std::hypot(nu, nv), farthest = std::hypot(fu, fv), ring = m / small;
  return nearest <= 1 + ring && farthest >= 1 - ring;
}

const QPen& PenCache::Pen(Color color, int width, LineStyle style) {
  const std::uint64_t key = static_cast<std::uint64_t>(color) | (static_cast<std::uint64_t>(width) << 32) |
                            (static_cast<std::uint64_t>(style) << 48);
  auto it = pens_.find(key);
  if (it == pens_.end()) {
    QPen pen(ToQColor(color));
    pen.setCosmetic(true);
    pen.setWidth(width);
    pen.setCapStyle(Qt::FlatCap);
    switch (style) {
      case LineStyle::Solid: pen.setStyle(Qt::SolidLine); break;
      case LineStyle::Dot: pen.setStyle(Qt::DotLine); break;
      case LineStyle::DashDot: pen.setStyle(Qt::DashDotLine); break;
    }
    // Clearing before the insertion keeps the new pen, but it invalidates references returned
    // earlier, so a caller must not hold one across another call.
    if (pens_.size() > 4096) pens_.clear();
    it = pens_.emplace(key, pen).first;
  }
  return it->second;
}

void PaintPrim(QPainter& painter, PenCache& pens, const PainterPrim& prim) {
  const QPen& pen = pens.Pen(prim.color, prim.width, prim.style);
  if (painter.pen() != pen) painter.setPen(pen);
  const auto mode =
      prim.mode == DrawMode::Xor ? QPainter::RasterOp_SourceXorDestination : QPainter::CompositionMode_SourceOver;
  if (painter.compositionMode() != mode) painter.setCompositionMode(mode);
  switch (prim.shape) {
    case PainterPrim::Shape::Line: painter.drawLine(QPointF(prim.x1, prim.y1), QPointF(prim.x2, prim.y2)); break;
    case PainterPrim::Shape::Point: painter.drawPoint(QPointF(prim.x1, prim.y1)); break;
    case PainterPrim::Shape::Ellipse: painter.drawEllipse(QPointF(prim.x1, prim.y1), prim.x2, prim.y2); break;
    case PainterPrim::Shape::Arc:
      painter.drawArc(QRectF(prim.x1, prim.y1, prim.x2, prim.y2), prim.start16, prim.span16);
      break;
  }
}

}  // namespace kavrel
