#include "trace/RasterCanvas.h"

#include <algorithm>
#include <cmath>

#include "model/Numbers.h"

namespace kavrel {

QColor ToQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
Color FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

RasterCanvas::RasterCanvas(int w, int h) : image_(std::max(1, w), std::max(1, h), QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

RasterCanvas::~RasterCanvas() = default;

void RasterCanvas::Resize(int w, int h) {
  w = std::max(1, w);
  h = std::max(1, h);
  if (w == image_.width() && h == image_.height()) return;
  painter_.reset();
  image_ = QImage(w, h, QImage::Format_RGB32);
  image_.fill(Qt::white);
}

const QImage& RasterCanvas::Image() {
  painter_.reset();
  return image_;
}

QPainter& RasterCanvas::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setBrush(Qt::NoBrush);
    penDirty_ = true;
  }
  return *painter_;
}

void RasterCanvas::DoStateChanged() { penDirty_ = true; }

void RasterCanvas::ApplyPen(Color color) {
  QPainter& p = Painter();
  if (!penDirty_ && color == penColor_) return;
  std::uint64_t key = static_cast<std::uint64_t>(color) | (static_cast<std::uint64_t>(DrawWidth()) << 32) |
                      (static_cast<std::uint64_t>(Style()) << 48);
  auto it = pens_.find(key);
  if (it == pens_.end()) {
    QPen pen(ToQColor(color));
    pen.setCosmetic(true);
    pen.setWidth(DrawWidth());
    pen.setCapStyle(Qt::FlatCap);
    switch (Style()) {
      case LineStyle::Solid: pen.setStyle(Qt::SolidLine); break;
      case LineStyle::Dot: pen.setStyle(Qt::DotLine); break;
      case LineStyle::DashDot: pen.setStyle(Qt::DashDotLine); break;
    }
    if (pens_.size() > 4096) pens_.clear();
    it = pens_.emplace(key, pen).first;
  }
  p.setPen(it->second);
  p.setCompositionMode(Mode() == DrawMode::Xor ? QPainter::RasterOp_SourceXorDestination
                                               : QPainter::CompositionMode_SourceOver);
  penColor_ = color;
  penDirty_ = false;
}

QPointF RasterCanvas::PixelOf(double x, double y) const {
  double px = 0, py = 0;
  ToPixel(x, y, px, py);
  return QPointF(px, py);
}

void RasterCanvas::DoClear(Color background) {
  painter_.reset();
  image_.fill(ToQColor(background));
}

void RasterCanvas::DoLine(double x1, double y1, double x2, double y2, Color color) {
  ApplyPen(color);
  Painter().drawLine(PixelOf(x1, y1), PixelOf(x2, y2));
}

void RasterCanvas::DoPoint(double x, double y, Color color) {
  ApplyPen(color);
  Painter().drawPoint(PixelOf(x, y));
}

void RasterCanvas::DoCircle(double cx, double cy, double radius, Color color) {
  ApplyPen(color);
  double rx = radius / std::fabs(ScaleWidth()) * image_.width();
  double ry = radius / std::fabs(ScaleHeight()) * image_.height();
  if (rx > 1e6 || ry > 1e6) return;  // far larger than any picture: nothing of it is visible
  Painter().drawEllipse(PixelOf(cx, cy), rx, ry);
}

void RasterCanvas::DoArc(double cx, double cy, double radius, Color color, double start, double end) {
  ApplyPen(color);
  double rx = radius / std::fabs(ScaleWidth()) * image_.width();
  double ry = radius / std::fabs(ScaleHeight()) * image_.height();
  if (rx > 1e6 || ry > 1e6) return;
  double span = end - start;
  if (span < 0) span += 2 * kPi;
  QPointF c = PixelOf(cx, cy);
  QRectF rect(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
  constexpr double toSixteenths = 180.0 / 3.14159265358979 * 16.0;
  Painter().drawArc(rect, static_cast<int>(std::lround(start * toSixteenths)),
                    static_cast<int>(std::lround(span * toSixteenths)));
}

}  // namespace kavrel
