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
#include <memory>
#include <vector>

#include "app/painting/PainterPrim.h"

namespace kavrel {

struct PaintItem {
  // Keep: the picture as painted up to here is copied (RasterCanvas::KeepPicture). Ref:
  // another list's items, painted in its place (PaintList::AddRef).
  enum class Kind : std::uint8_t { Line, Point, Painter, Keep, Ref };
  std::int32_t row0 = 0, row1 = 0;  // the rows it can touch (inclusive), inside the picture
  Kind kind = Kind::Line;
  bool xMajor = true;     // Line: walked along x
  bool fromEnd = false;   // Line: drawn from its right (or bottom) end
  bool xorMode = false;
  LineStyle style = LineStyle::Solid;
  std::uint32_t pixel = 0;       // the value stored, or exclusive-ored in
  // Line: pixels [a, b) along the major axis; Point: x, y; Painter: the primitive's index and,
  // when set by the painting, the slot that orders it between bands; Ref: the list's index.
  std::int32_t a = 0, b = 0;
  std::int32_t dash0 = 0;        // Line: the pixel the dash pattern starts at
  std::int64_t y0 = 0, step = 0; // Line: minor coordinate at pixel a and per pixel, in 2^-22 pixels
};

inline constexpr int kMinorShift = 22;

// The items live in chunks that never move, so that the painting can read what is already
// added while more is added.
class PaintList {
 public:
  static constexpr std::size_t kChunk = 1024;
  // Painter primitives are few: they come in smaller chunks, so that the many small lists of
  // a fan's ranges keep little memory.
  static constexpr std::size_t kPainterChunk = 128;

  PaintList();
  // Empties the list (keeping its memory) for a picture of the given size.
  void Reset(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return size_ == 0; }
  std::size_t Size() const { return size_; }
  const PaintItem& Item(std::size_t k) const { return chunks_[k / kChunk][k % kChunk]; }
  PaintItem& Item(std::size_t k) { return chunks_[k / kChunk][k % kChunk]; }
  // The rows an item can touch, kept beside the items, first rows and last rows apart, so
  // that a band finds its items without reading the others, many items at a time.
  struct RowChunk {
    std::int32_t first[kChunk];
    std::int32_t last[kChunk];
  };
  // The rows of items [k, k + n) that lie in one chunk: k / kChunk == (k + n - 1) / kChunk.
  const std::int32_t* FirstRows(std::size_t k) const { return &rowChunks_[k / kChunk]->first[k % kChunk]; }
  const std::int32_t* LastRows(std::size_t k) const { return &rowChunks_[k / kChunk]->last[k % kChunk]; }
  std::size_t PainterCount() const { return painterItems_.size(); }
  const PainterPrim& Painter(std::size_t k) const { return painterChunks_[k / kPainterChunk][k % kPainterChunk]; }
  // Per painter primitive, the index of its item.
  std::int32_t PainterItem(std::size_t k) const { return painterItems_[k]; }
  // Whether the next item may move the table of chunks (which the painting must not see),
  // and whether another list's items fit without.
  bool Full() const;
  bool Fits(const PaintList& other) const;

  // Coordinates in pixels of the picture.
  void AddLine(double x1, double y1, double x2, double y2, Color color, int width, LineStyle style, DrawMode mode);
  void AddPoint(double x, double y, Color color, int width, LineStyle style, DrawMode mode);
  void AddEllipse(double cx, double cy, double rx, double ry, Color color, int width, LineStyle style, DrawMode mode);
  void AddArc(double cx, double cy, double rx, double ry, double start, double end, Color color, int width,
              LineStyle style, DrawMode mode);
  // Adds another list's primitives (of a picture of the same size) after these; what it
  // refers to is copied in its place.
  void Append(const PaintList& other);
  // Refers to another list's primitives (a list of the same size, which may refer to others
  // in turn) after these, without copying them: that list must stay as it is while this one
  // refers to it. Nothing is added for an empty list.
  void AddRef(const PaintList* other);
  const PaintList& Ref(std::size_t k) const { return *refs_[k]; }
  std::size_t RefCount() const { return refs_.size(); }
  void AddKeep();
  // What painting the items costs row by row, roughly (pixels written), as differences from
  // row to row: the sum up to a row is that row's cost. Without the lists referred to.
  const std::vector<std::int64_t>& RowCost() const { return rowCost_; }

 private:
  void Push(const PaintItem& item);
  void AddPainter(PainterPrim prim, double top, double bottom);
  // Stores a painter primitive and adds its item, which takes the primitive's index.
  void PushPainter(const PainterPrim& prim, PaintItem item);
  std::vector<std::unique_ptr<PaintItem[]>> chunks_;
  std::vector<std::unique_ptr<RowChunk>> rowChunks_;
  std::size_t size_ = 0;
  std::vector<std::unique_ptr<PainterPrim[]>> painterChunks_;
  std::vector<std::int32_t> painterItems_;
  std::vector<const PaintList*> refs_;
  std::vector<std::int64_t> rowCost_;  // height + 1 differences
  void AddCost(const PaintItem& item);
  // The rows the items touch, all together.
  std::int32_t rowMin_ = 0, rowMax_ = -1;
  int width_ = 1, height_ = 1;
};

// One band of rows of the picture: where the band painter writes.
struct Band {
  unsigned char* bits = nullptr;  // the picture's first row
  std::int64_t bytesPerLine = 0;
  int width = 0, height = 0;  // the picture's
  int row0 = 0, row1 = 0;     // [row0, row1)
};

// Cuts a one-pixel piece to the picture widened by a pixel (a pixel more to the right and
// below), along x first, as QPainter cuts it; false when none of it is left. `endCut` is set
// when its second end was cut.
bool ClipToWidenedPicture(double& x1, double& y1, double& x2, double& y2, int width, int height,
                          bool* endCut = nullptr);

// Of `count` items with these first and last rows, the indices of those that reach rows
// [row0, row1), in order, into `picked`; returns how many.
std::size_t PickInRows(const std::int32_t* first, const std::int32_t* last, std::size_t count, int row0, int row1,
                       std::uint16_t* picked);

// Paints the one-pixel line or point into the rows of the band.
void PaintOwnItem(const PaintItem& item, const Band& band);

// Whether our own rasterizer paints this painter primitive in a picture of the given size:
// a one-pixel, solid circle or ellipse that EllipseWalk takes, or a solid line of a wider
// pen that WideLineWalk takes. Each band paints its own rows of one.
bool OwnPainterPrim(const PainterPrim& prim, int width, int height);
// Paints such a primitive into the rows of the band.
void PaintOwnPrim(const PainterPrim& prim, const Band& band);

}  // namespace kavrel
