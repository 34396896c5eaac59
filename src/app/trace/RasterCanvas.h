#pragma once
// The picture's persistent image, drawn in millimetres through QPainter without antialiasing.
#include <QImage>
#include <QPainter>
#include <memory>
#include <unordered_map>

#include "trace/Canvas.h"

namespace kavrel {

QColor ToQColor(Color c);
Color FromQColor(const QColor& c);

class RasterCanvas : public Canvas {
 public:
  RasterCanvas(int pixelWidth = 1, int pixelHeight = 1);
  ~RasterCanvas() override;

  int PixelWidth() const override { return image_.width(); }
  int PixelHeight() const override { return image_.height(); }
  // A new size keeps nothing of the old image: the next redraw paints it anew.
  void Resize(int pixelWidth, int pixelHeight);

  // Ends the painting in progress so the image can be shown or saved.
  const QImage& Image();

  // Pixel position of a point in user coordinates.
  QPointF PixelOf(double x, double y) const;

 protected:
  void DoClear(Color background) override;
  void DoStateChanged() override;
  void DoLine(double x1, double y1, double x2, double y2, Color color) override;
  void DoPoint(double x, double y, Color color) override;
  void DoCircle(double cx, double cy, double radius, Color color) override;
  void DoArc(double cx, double cy, double radius, Color color, double start, double end) override;

 private:
  QPainter& Painter();
  void ApplyPen(Color color);
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  Color penColor_ = 0xFFFFFFFF;
  bool penDirty_ = true;
  // Pens by colour, width and style: a picture uses a few dozen, and reusing them keeps a
  // redraw from allocating a pen for every change of colour.
  std::unordered_map<std::uint64_t, QPen> pens_;
};

}  // namespace kavrel
