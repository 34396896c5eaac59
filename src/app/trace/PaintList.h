#pragma once
// A redraw's primitives in pixels, in drawing order, as the picture keeps them until it is
// painted. One-pixel lines and points are placed on the pixel grid as they are added, for our
// own rasterizer; circles, arcs and wider pens are kept for QPainter. A primitive that cannot
// reach the picture is never added.
//
// The one-pixel rules are QPainter's, found by drawing against it: a line is clipped to the
// picture widened by one pixel, its ends are cut to 1/64 pixel (towards zero), and it is walked
// along its longer axis from the left or top: pixel i is drawn when the line's start rounds
// to at most i and its end to more than i; the row (or column) is that of the line at
// the pixel's centre, or at its near edge when the line falls, with the slope cut to 16 bits.
// Dots and dash-dots count pixels from the end the line was drawn from. A line whose ends are
// (nearly) the same point paints that point; a point paints the pixel its coordinates round to.
#include <cstdint>
#include <vector>

#include "trace/PainterPrim.h"

namespace kavrel {

struct PaintItem {
  enum class Kind : std::uint8_t { Line, Point, Painter };
  std::int32_t row0 = 0, row1 = 0;  // the rows it can touch (inclusive), inside the picture
  Kind kind = Kind::Line;
  bool xMajor = true;     // Line: walked along x
  bool fromEnd = false;   // Line: drawn from its right (or bottom) end
  bool xorMode = false;
  LineStyle style = LineStyle::Solid;
  std::uint32_t pixel = 0;       // the value stored, or exclusive-ored in
  std::int32_t a = 0, b = 0;     // Line: pixels [a, b) along the major axis; Point: x, y; Painter: index
  std::int32_t dash0 = 0;        // Line: the pixel the dash pattern starts at
  std::int64_t y0 = 0, step = 0; // Line: minor coordinate at pixel a and per pixel, in 2^-22 pixels
};

inline constexpr int kMinorShift = 22;

class PaintList {
 public:
  // Empties the list (keeping its memory) for a picture of the given size.
  void Reset(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return items_.empty(); }
  std::size_t Size() const { return items_.size(); }

  // Coordinates in pixels of the picture.
  void AddLine(double x1, double y1, double x2, double y2, Color color, int width, LineStyle style, DrawMode mode);
  void AddPoint(double x, double y, Color color, int width, LineStyle style, DrawMode mode);
  void AddEllipse(double cx, double cy, double rx, double ry, Color color, int width, LineStyle style, DrawMode mode);
  void AddArc(double cx, double cy, double rx, double ry, double start, double end, Color color, int width,
              LineStyle style, DrawMode mode);
  // Adds another list's primitives (of a picture of the same size) after these.
  void Append(const PaintList& other);

  const std::vector<PaintItem>& Items() const { return items_; }
  const std::vector<PainterPrim>& PainterPrims() const { return painter_; }
  // Per painter primitive, the index of its item.
  const std::vector<std::int32_t>& PainterItems() const { return painterItems_; }

 private:
  void AddPainter(PainterPrim prim, double top, double bottom);
  std::vector<PaintItem> items_;
  std::vector<PainterPrim> painter_;
  std::vector<std::int32_t> painterItems_;
  int width_ = 1, height_ = 1;
};

// One band of rows of the picture: where the band painter writes.
struct Band {
  unsigned char* bits = nullptr;  // the picture's first row
  std::int64_t bytesPerLine = 0;
  int width = 0;
  int row0 = 0, row1 = 0;  // [row0, row1)
};

// Paints the one-pixel line or point into the rows of the band.
void PaintOwnItem(const PaintItem& item, const Band& band);

}  // namespace kavrel
