#pragma once
// A canvas that paints every primitive at once through QPainter into a QImage. It gives the
// pictures the picture's own canvas is held to, and the cost of painting them this way.
#include <QImage>
#include <QPainter>
#include <memory>

#include "core/trace/Canvas.h"
#include "app/painting/PainterPrim.h"

namespace kavrel {

class PainterCanvas : public Canvas {
 public:
  PainterCanvas(int pixelWidth = 1, int pixelHeight = 1);
  ~PainterCanvas() override;

  int PixelWidth() const override { return image_.width(); }
  int PixelHeight() const override { return image_.height(); }

  // Ends the painting in progress so the image can be read.
  const QImage& Image();

 protected:
  void DoClear(Color background) override;
  void DoLine(double x1, double y1, double x2, double y2, Color color) override;
  void DoPoint(double x, double y, Color color) override;
  void DoCircle(double cx, double cy, double radius, Color color) override;
  void DoArc(double cx, double cy, double radius, Color color, double start, double end) override;

 private:
  PainterPrim Prim(Color color) const;
  void Paint(const PainterPrim& prim);
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  PenCache pens_;
};

}  // namespace kavrel
