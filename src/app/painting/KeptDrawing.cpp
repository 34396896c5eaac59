#include "app/painting/KeptDrawing.h"

#include <algorithm>
#include <cmath>

namespace kavrel {
namespace {

struct Box {
  double x0, y0, x1, y1;
};

// The view of a canvas in millimetres, widened by `margin` times its size on every side and
// by `pixels` of its pixels.
Box ViewOf(const Canvas& c, double margin, double pixels) {
  const double w = std::fabs(c.ScaleWidth()), h = std::fabs(c.ScaleHeight());
  const double dx = margin * w + pixels * w / std::max(1, c.PixelWidth());
  const double dy = margin * h + pixels * h / std::max(1, c.PixelHeight());
  const double left = std::min(c.ScaleLeft(), c.ScaleLeft() + c.ScaleWidth());
  const double top = std::min(c.ScaleTop(), c.ScaleTop() + c.ScaleHeight());
  return {left - dx, top - dy, left + w + dx, top + h + dy};
}

}  // namespace

void KeptDrawing::Start(const Canvas& from) {
  SetScale(from.ScaleLeft(), from.ScaleTop(), from.ScaleWidth(), from.ScaleHeight());
  SetDrawWidth(from.DrawWidth());
  SetLineStyle(from.Style());
  SetDrawMode(from.Mode());
  items_.clear();
  width_ = DrawWidth();
  style_ = Style();
  mode_ = Mode();
  const Box b = ViewOf(from, 0.5, 0);
  x0_ = b.x0;
  y0_ = b.y0;
  x1_ = b.x1;
  y1_ = b.y1;
}

bool KeptDrawing::Covers(const Canvas& c) const {
  // A one-pixel line or point paints nothing that misses the picture widened by a pixel;
  // what was left out lies beyond the kept box, which the view must keep clear of by more
  // than the rounding of the test.
  const Box v = ViewOf(c, 0.01, 2);
  return x0_ <= v.x0 && y0_ <= v.y0 && v.x1 <= x1_ && v.y1 <= y1_;
}

void KeptDrawing::NoteState() {
  if (DrawWidth() == width_ && Style() == style_ && Mode() == mode_) return;
  width_ = DrawWidth();
  style_ = Style();
  mode_ = Mode();
  Item s;
  s.kind = Kind::State;
  s.color = static_cast<Color>(width_);
  s.style = style_;
  s.mode = mode_;
  items_.push_back(s);
}

void KeptDrawing::DoLine(double x1, double y1, double x2, double y2, Color color) {
  if (DrawWidth() == 1) {
    double a = x1, b = y1, c = x2, d = y2;
    if (!ClipToBox(a, b, c, d, x0_, y0_, x1_, y1_)) return;
  }
  NoteState();
  items_.push_back(Item{x1, y1, x2, y2, color, Kind::Line});
}

void KeptDrawing::DoPoint(double x, double y, Color color) {
  if (DrawWidth() == 1 && !(x >= x0_ && x <= x1_ && y >= y0_ && y <= y1_)) return;
  NoteState();
  items_.push_back(Item{x, y, 0, 0, color, Kind::Point});
}

void KeptDrawing::DoCircle(double cx, double cy, double radius, Color color) {
  NoteState();
  items_.push_back(Item{cx, cy, radius, 0, color, Kind::Circle});
}

void KeptDrawing::DoArc(double cx, double cy, double radius, Color color, double start, double end) {
  NoteState();
  items_.push_back(Item{cx, cy, radius, start, color, Kind::Arc});
  items_.push_back(Item{end, 0, 0, 0, 0, Kind::ArcEnd});
}

void KeptDrawing::DrawOn(Canvas& c) const {
  for (std::size_t k = 0; k < items_.size(); ++k) {
    const Item& it = items_[k];
    switch (it.kind) {
      case Kind::State:
        if (c.DrawWidth() != static_cast<int>(it.color)) c.SetDrawWidth(static_cast<int>(it.color));
        if (c.Style() != it.style) c.SetLineStyle(it.style);
        if (c.Mode() != it.mode) c.SetDrawMode(it.mode);
        break;
      case Kind::Line: c.Line(it.x1, it.y1, it.x2, it.y2, it.color); break;
      case Kind::Point: c.Point(it.x1, it.y1, it.color); break;
      case Kind::Circle: c.Circle(it.x1, it.y1, it.x2, it.color); break;
      case Kind::Arc: c.Arc(it.x1, it.y1, it.x2, it.color, it.y2, items_[++k].x1); break;
      case Kind::ArcEnd: break;
    }
  }
  // The state the drawing ended in, though nothing was drawn in it.
  if (c.DrawWidth() != DrawWidth()) c.SetDrawWidth(DrawWidth());
  if (c.Style() != Style()) c.SetLineStyle(Style());
  if (c.Mode() != Mode()) c.SetDrawMode(Mode());
}

}  // namespace kavrel
