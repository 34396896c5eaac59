/*
 * Checks and conditions the arguments of the public drawing calls, then passes them to the virtual
 * Do functions that a concrete canvas implements. SetScale stores the view and derives the clip
 * box from it, and Line relies on that box while the pixel mappings rely on the view. Setters
 * store their value before notifying the implementation, so it can read the new state back through
 * the accessors.
 */
#include "core/trace/Canvas.h"

#include <algorithm>
#include <cmath>

#include "core/model/Numbers.h"

namespace kavrel {
namespace {

bool Finite(double a) { return std::isfinite(a); }

}  // namespace

bool ClipToBox(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
               double ymax) {
  double dx = x2 - x1, dy = y2 - y1;
  // The part kept runs from t0 to t1 as fractions of the segment. For (-10, 0) to (10, 0) and a
  // box from -4 to 4, the left edge raises t0 to 0.3 and the right edge lowers t1 to 0.7, leaving
  // x from -4 to 4.
  double t0 = 0.0, t1 = 1.0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge, so it is either wholly beyond it or not limited by
    // it; dividing by p would fail.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
    } else {
      double r = q[i] / p[i];
      // A negative p means the segment enters across this edge, a positive one that it leaves.
      if (p[i] < 0.0) {
        if (r > t1) return false;
        t0 = std::max(t0, r);
      } else {
        if (r < t0) return false;
        t1 = std::min(t1, r);
      }
    }
  }
  // Both ends are worked out before either is written back, and a rejected segment leaves the
  // caller's values untouched.
  double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
  double nx2 = x1 + t1 * dx, ny2 = y1 + t1 * dy;
  x1 = nx1; y1 = ny1; x2 = nx2; y2 = ny2;
  return true;
}

double NormalizeArcAngle(double a) {
  if (!Finite(a)) return a;
  const double twoPi = 2.0 * kPi;
  // A full turn stays 2 pi instead of folding to 0, so an arc from 0 to 2 pi does not shrink to
  // nothing.
  if (a >= 0.0 && a <= twoPi) return a;
  double r = std::fmod(a, twoPi);
  // fmod keeps the sign of its argument: -pi/2 stays negative and becomes 3 pi/2 here.
  if (r < 0.0) r += twoPi;
  return r;
}

void Canvas::SetScale(double left, double top, double width, double height) {
  // The previous scale stays in force, since ToPixel divides by width and height.
  if (!Finite(left) || !Finite(top) || !Finite(width) || !Finite(height) || width == 0.0 || height == 0.0)
    return;
  left_ = left; top_ = top; width_ = width; height_ = height;
  // For a view of 20 x 10 the box reaches 80 from the centre in each direction, on both axes.
  double m = 4.0 * std::max(std::fabs(width), std::fabs(height));
  double cx = left + width / 2, cy = top + height / 2;
  clipMinX_ = cx - m; clipMaxX_ = cx + m;
  clipMinY_ = cy - m; clipMaxY_ = cy + m;
  DoSetScale();
}

void Canvas::ToPixel(double x, double y, double& px, double& py) const {
  px = (x - left_) / width_ * PixelWidth();
  py = (y - top_) / height_ * PixelHeight();
}

void Canvas::FromPixel(double px, double py, double& x, double& y) const {
  // A surface without pixels counts as one pixel, which avoids a division by zero.
  const int w = PixelWidth() > 0 ? PixelWidth() : 1;
  const int h = PixelHeight() > 0 ? PixelHeight() : 1;
  x = left_ + px / w * width_;
  y = top_ + py / h * height_;
}

void Canvas::Clear(Color background) { DoClear(background); }

void Canvas::SetDrawWidth(int pixels) {
  drawWidth_ = std::clamp(pixels, 1, 32767);
  DoStateChanged();
}

void Canvas::SetLineStyle(LineStyle style) {
  style_ = style;
  DoStateChanged();
}

void Canvas::SetDrawMode(DrawMode mode) {
  mode_ = mode;
  DoStateChanged();
}

void Canvas::Line(double x1, double y1, double x2, double y2, Color color) {
  if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2)) return;
  // A ray near 90 degrees can reach millions of millimetres: keep what lies within a box
  // of a few view sizes around the view, so the painter never walks a huge line.
  auto inside = [this](double x, double y) {
    return x >= clipMinX_ && x <= clipMaxX_ && y >= clipMinY_ && y <= clipMaxY_;
  };
  // A line with both ends in the box skips clipping and keeps its exact coordinates.
  if (ClipsLines() && !(inside(x1, y1) && inside(x2, y2)) &&
      !ClipToBox(x1, y1, x2, y2, clipMinX_, clipMinY_, clipMaxX_, clipMaxY_))
    return;
  DoLine(x1, y1, x2, y2, color);
}

void Canvas::Point(double x, double y, Color color) {
  if (!Finite(x) || !Finite(y)) return;
  DoPoint(x, y, color);
}

void Canvas::Circle(double cx, double cy, double radius, Color color) {
  if (!Finite(cx) || !Finite(cy) || !Finite(radius)) return;
  DoCircle(cx, cy, std::fabs(radius), color);
}

void Canvas::Arc(double cx, double cy, double radius, Color color, double start, double end) {
  // Each angle is reduced on its own, so start may exceed end: -pi/2 to pi/2 reaches DoArc as 3
  // pi/2 to pi/2, an arc across the +x direction.
  start = NormalizeArcAngle(start);
  end = NormalizeArcAngle(end);
  if (!Finite(cx) || !Finite(cy) || !Finite(radius) || !Finite(start) || !Finite(end)) return;
  DoArc(cx, cy, std::fabs(radius), color, start, end);
}

}  // namespace kavrel
