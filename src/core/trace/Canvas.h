#pragma once
// The drawing surface the tracers and the axes draw on: millimetres, y up.
// The public calls check their arguments once here (non-finite coordinates are dropped,
// very long lines are clipped to a generous box around the view, arc angles are brought
// into 0..2 pi) and hand the sound primitive to the implementation.
#include <cstdint>

#include "core/model/ColorSet.h"

namespace kavrel {

enum class LineStyle { Solid, Dot, DashDot };
enum class DrawMode { Copy, Xor };

class Canvas {
 public:
  virtual ~Canvas() = default;

  // User coordinates: x runs from left to left + width, y from top to top + height
  // (height is negative when y grows upwards).
  void SetScale(double left, double top, double width, double height);
  double ScaleLeft() const { return left_; }
  double ScaleTop() const { return top_; }
  double ScaleWidth() const { return width_; }
  double ScaleHeight() const { return height_; }

  // Outer size of the surface in pixels.
  virtual int PixelWidth() const = 0;
  virtual int PixelHeight() const = 0;

  // The one mapping between the scale and the pixels of the surface, both ways: drawing,
  // mouse read-outs, zoom, pan and centring all go through it. Pixel (0, 0) is the top-left
  // corner of the surface; a pixel's centre lies at +0.5.
  void ToPixel(double x, double y, double& px, double& py) const;
  void FromPixel(double px, double py, double& x, double& y) const;

  void Clear(Color background);
  void SetDrawWidth(int pixels);
  int DrawWidth() const { return drawWidth_; }
  void SetLineStyle(LineStyle style);
  LineStyle Style() const { return style_; }
  void SetDrawMode(DrawMode mode);
  DrawMode Mode() const { return mode_; }

  void Line(double x1, double y1, double x2, double y2, Color color);
  void Point(double x, double y, Color color);
  void Circle(double cx, double cy, double radius, Color color);
  // Arc counter-clockwise (as seen on the picture) from start to end, radians from +x.
  void Arc(double cx, double cy, double radius, Color color, double start, double end);

 protected:
  // A canvas that keeps a drawing to draw it again in another view takes its lines as drawn,
  // unclipped: the canvas it is drawn on then clips them to its own view.
  virtual bool ClipsLines() const { return true; }
  virtual void DoSetScale() {}
  virtual void DoClear(Color background) = 0;
  virtual void DoStateChanged() {}
  virtual void DoLine(double x1, double y1, double x2, double y2, Color color) = 0;
  virtual void DoPoint(double x, double y, Color color) = 0;
  virtual void DoCircle(double cx, double cy, double radius, Color color) = 0;
  virtual void DoArc(double cx, double cy, double radius, Color color, double start, double end) = 0;

 private:
  double left_ = 0, top_ = 0, width_ = 1, height_ = -1;
  // The box lines are clipped to: a few view sizes around the view.
  double clipMinX_ = -4, clipMinY_ = -4.5, clipMaxX_ = 4.5, clipMaxY_ = 4;
  int drawWidth_ = 1;
  LineStyle style_ = LineStyle::Solid;
  DrawMode mode_ = DrawMode::Copy;
};

// Restores the drawing mode, width and style a canvas had when the guard was made.
class CanvasStateGuard {
 public:
  explicit CanvasStateGuard(Canvas& canvas)
      : canvas_(canvas), width_(canvas.DrawWidth()), style_(canvas.Style()), mode_(canvas.Mode()) {}
  ~CanvasStateGuard() {
    if (canvas_.DrawWidth() != width_) canvas_.SetDrawWidth(width_);
    if (canvas_.Style() != style_) canvas_.SetLineStyle(style_);
    if (canvas_.Mode() != mode_) canvas_.SetDrawMode(mode_);
  }
  CanvasStateGuard(const CanvasStateGuard&) = delete;
  CanvasStateGuard& operator=(const CanvasStateGuard&) = delete;

 private:
  Canvas& canvas_;
  int width_;
  LineStyle style_;
  DrawMode mode_;
};

// Clips a segment to a box (Liang-Barsky); false when nothing of it is inside.
bool ClipToBox(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax, double ymax);

// Brings an angle into [0, 2 pi]; non-finite angles come back unchanged (the arc is dropped).
double NormalizeArcAngle(double a);

}  // namespace kavrel
