#pragma once
// A canvas that keeps every primitive, for tests and for replaying a drawing elsewhere.
#include <vector>

#include "core/trace/Canvas.h"

namespace kavrel {

struct Primitive {
  enum class Kind { Clear, Scale, Line, Point, Circle, Arc };
  Kind kind;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // line ends; point/centre in x1, y1; scale: left, top, width, height
  double radius = 0, start = 0, end = 0;
  Color color = 0;
  int width = 1;
  LineStyle style = LineStyle::Solid;
  DrawMode mode = DrawMode::Copy;
};

class RecordingCanvas : public Canvas {
 public:
  RecordingCanvas(int pixelWidth = 800, int pixelHeight = 600) : pw_(pixelWidth), ph_(pixelHeight) {}
  int PixelWidth() const override { return pw_; }
  int PixelHeight() const override { return ph_; }
  void Resize(int pixelWidth, int pixelHeight) { pw_ = pixelWidth; ph_ = pixelHeight; }

  const std::vector<Primitive>& Primitives() const { return prims_; }
  void Reset() { prims_.clear(); }
  // Primitives of one kind, in drawing order.
  std::vector<Primitive> OfKind(Primitive::Kind kind) const;
  // Draws the recorded primitives again on another canvas.
  void Replay(Canvas& target) const;

 protected:
  void DoSetScale() override;
  void DoClear(Color background) override;
  void DoLine(double x1, double y1, double x2, double y2, Color color) override;
  void DoPoint(double x, double y, Color color) override;
  void DoCircle(double cx, double cy, double radius, Color color) override;
  void DoArc(double cx, double cy, double radius, Color color, double start, double end) override;

 private:
  Primitive Make(Primitive::Kind kind, Color color) const;
  int pw_, ph_;
  std::vector<Primitive> prims_;
};

// A canvas that draws nothing (for measuring the tracers alone).
class NullCanvas : public Canvas {
 public:
  NullCanvas(int pixelWidth = 1920, int pixelHeight = 1200) : pw_(pixelWidth), ph_(pixelHeight) {}
  int PixelWidth() const override { return pw_; }
  int PixelHeight() const override { return ph_; }

 protected:
  void DoClear(Color) override {}
  void DoLine(double, double, double, double, Color) override {}
  void DoPoint(double, double, Color) override {}
  void DoCircle(double, double, double, Color) override {}
  void DoArc(double, double, double, Color, double, double) override {}

 private:
  int pw_, ph_;
};

}  // namespace kavrel
