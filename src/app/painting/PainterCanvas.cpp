/*
 * Lines, points, circles and arcs arrive in canvas units, become pixel primitives carrying the
 * current mode, style and width, and go to PaintPrim. The first primitive opens a QPainter on the
 * image, and later ones reuse it. Clearing or reading the image ends that painter, and the next
 * primitive opens another.
 */
#include "app/painting/PainterCanvas.h"

#include <algorithm>
#include <cmath>

namespace kavrel {

PainterCanvas::PainterCanvas(int w, int h) : image_(std::max(1, w), std::max(1, h), QImage::Format_RGB32) {
  image_.fill(Qt::white);
}

// painter_ is declared after image_, so it is destroyed first, while the image it paints on still
// exists.
PainterCanvas::~PainterCanvas() = default;

const QImage& PainterCanvas::Image() {
  painter_.reset();
  return image_;
}

PainterPrim PainterCanvas::Prim(Color color) const {
  PainterPrim p;
  p.mode = Mode();
  p.style = Style();
  p.width = DrawWidth();
  p.color = color;
  return p;
}

void PainterCanvas::Paint(const PainterPrim& prim) {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setBrush(Qt::NoBrush);
  }
  PaintPrim(*painter_, pens_, prim);
}

void PainterCanvas::DoClear(Color background) {
  painter_.reset();
  image_.fill(ToQColor(background));
}

void PainterCanvas::DoLine(double x1, double y1, double x2, double y2, Color color) {
  PainterPrim p = Prim(color);
  p.shape = PainterPrim::Shape::Line;
  ToPixel(x1, y1, p.x1, p.y1);
  ToPixel(x2, y2, p.x2, p.y2);
  Paint(p);
}

void PainterCanvas::DoPoint(double x, double y, Color color) {
  PainterPrim p = Prim(color);
  p.shape = PainterPrim::Shape::Point;
  ToPixel(x, y, p.x1, p.y1);
  Paint(p);
}

void PainterCanvas::DoCircle(double cx, double cy, double radius, Color color) {
  PainterPrim p = Prim(color);
  double px = 0, py = 0;
  ToPixel(cx, cy, px, py);
  // A scale may be negative, hence fabs. Radius 1 on a scale width of 4 over 800 pixels gives 200
  // pixels; y is scaled separately, so the circle can become an ellipse.
  if (MakeEllipse(px, py, radius / std::fabs(ScaleWidth()) * PixelWidth(), radius / std::fabs(ScaleHeight()) * PixelHeight(), p))
    Paint(p);
}

void PainterCanvas::DoArc(double cx, double cy, double radius, Color color, double start, double end) {
  PainterPrim p = Prim(color);
  double px = 0, py = 0;
  ToPixel(cx, cy, px, py);
  if (MakeArc(px, py, radius / std::fabs(ScaleWidth()) * PixelWidth(), radius / std::fabs(ScaleHeight()) * PixelHeight(),
              start, end, p))
    Paint(p);
}

}  // namespace kavrel
