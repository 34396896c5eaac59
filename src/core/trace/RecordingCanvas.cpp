/*
 * Keeps a drawing as a flat list of primitives instead of pixels. Each hook turns one canvas call
 * into a record holding its geometry and the pen in force, and appends it, so the list order is
 * the drawing order. Replay walks that list and issues the same calls on a second canvas.
 */
#include "core/trace/RecordingCanvas.h"

namespace kavrel {

// Geometry starts at zero and the caller fills in what its kind uses. Width, style and mode are
// read at the moment of the call, so later pen changes don't touch earlier records.
Primitive RecordingCanvas::Make(Primitive::Kind kind, Color color) const {
  Primitive p{};
  p.kind = kind;
  p.color = color;
  p.width = DrawWidth();
  p.style = Style();
  p.mode = Mode();
  return p;
}

// Takes the scale from the accessors, so they must already return the new values when this runs.
// The colour 0 is only a filler.
void RecordingCanvas::DoSetScale() {
  Primitive p = Make(Primitive::Kind::Scale, 0);
  p.x1 = ScaleLeft(); p.y1 = ScaleTop(); p.x2 = ScaleWidth(); p.y2 = ScaleHeight();
  prims_.push_back(p);
}

void RecordingCanvas::DoClear(Color background) { prims_.push_back(Make(Primitive::Kind::Clear, background)); }

void RecordingCanvas::DoLine(double x1, double y1, double x2, double y2, Color color) {
  Primitive p = Make(Primitive::Kind::Line, color);
  p.x1 = x1; p.y1 = y1; p.x2 = x2; p.y2 = y2;
  prims_.push_back(p);
}

void RecordingCanvas::DoPoint(double x, double y, Color color) {
  Primitive p = Make(Primitive::Kind::Point, color);
  p.x1 = x; p.y1 = y;
  prims_.push_back(p);
}

void RecordingCanvas::DoCircle(double cx, double cy, double radius, Color color) {
  Primitive p = Make(Primitive::Kind::Circle, color);
  p.x1 = cx; p.y1 = cy; p.radius = radius;
  prims_.push_back(p);
}

void RecordingCanvas::DoArc(double cx, double cy, double radius, Color color, double start, double end) {
  Primitive p = Make(Primitive::Kind::Arc, color);
  p.x1 = cx; p.y1 = cy; p.radius = radius; p.start = start; p.end = end;
  prims_.push_back(p);
}

// Returns copies, which stay valid after the recording is reset or grows.
std::vector<Primitive> RecordingCanvas::OfKind(Primitive::Kind kind) const {
  std::vector<Primitive> out;
  for (const Primitive& p : prims_)
    if (p.kind == kind) out.push_back(p);
  return out;
}

void RecordingCanvas::Replay(Canvas& target) const {
  for (const Primitive& p : prims_) {
    // Scale and clear records skip the pen settings below, as replaying them needs none.
    if (p.kind == Primitive::Kind::Scale) { target.SetScale(p.x1, p.y1, p.x2, p.y2); continue; }
    if (p.kind == Primitive::Kind::Clear) { target.Clear(p.color); continue; }
    // The pen is set only where it differs: widths 1, 1, 2 on a target at 1 cause one change. The
    // target is left with the last primitive's pen.
    if (target.DrawWidth() != p.width) target.SetDrawWidth(p.width);
    if (target.Style() != p.style) target.SetLineStyle(p.style);
    if (target.Mode() != p.mode) target.SetDrawMode(p.mode);
    switch (p.kind) {
      case Primitive::Kind::Line: target.Line(p.x1, p.y1, p.x2, p.y2, p.color); break;
      case Primitive::Kind::Point: target.Point(p.x1, p.y1, p.color); break;
      case Primitive::Kind::Circle: target.Circle(p.x1, p.y1, p.radius, p.color); break;
      case Primitive::Kind::Arc: target.Arc(p.x1, p.y1, p.radius, p.color, p.start, p.end); break;
      default: break;
    }
  }
}

}  // namespace kavrel
