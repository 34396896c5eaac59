#pragma once
// A drawing kept in millimetres as it was drawn, lines unclipped, so that it can be drawn
// again on a canvas in another view: what that canvas then holds is what drawing it there in
// the first place gives. The redraw keeps a fan's rays this way while the view moves.
//
// Of the one-pixel lines and points it keeps those that reach the view it starts in, widened
// by half its size on every side: it stands for the drawing in every view inside that.
#include <cstdint>
#include <vector>

#include "core/trace/Canvas.h"

namespace kavrel {

class KeptDrawing : public Canvas {
 public:
  int PixelWidth() const override { return 1; }
  int PixelHeight() const override { return 1; }

  // Empties the drawing (keeping its memory); it starts in the state and the view `from` is in.
  void Start(const Canvas& from);
  // Whether it stands for the drawing on a canvas in the view that one is in.
  bool Covers(const Canvas& canvas) const;
  // Draws it on another canvas, which starts in the state this one started in.
  void DrawOn(Canvas& canvas) const;

 protected:
  bool ClipsLines() const override { return false; }
  void DoClear(Color) override {}
  void DoLine(double x1, double y1, double x2, double y2, Color color) override;
  void DoPoint(double x, double y, Color color) override;
  void DoCircle(double cx, double cy, double radius, Color color) override;
  void DoArc(double cx, double cy, double radius, Color color, double start, double end) override;

 private:
  void NoteState();
  // A state item holds the pen's width in `color`; an arc takes two items, the second
  // holding its end angle in x1.
  enum class Kind : std::uint8_t { State, Line, Point, Circle, Arc, ArcEnd };
  struct Item {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Color color = 0;
    Kind kind = Kind::Line;
    LineStyle style = LineStyle::Solid;
    DrawMode mode = DrawMode::Copy;
  };
  std::vector<Item> items_;
  // The state the items drawn so far are in.
  int width_ = 1;
  LineStyle style_ = LineStyle::Solid;
  DrawMode mode_ = DrawMode::Copy;
  // Where the one-pixel lines and points it keeps reach (x0 < x1, y0 < y1).
  double x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

}  // namespace kavrel
