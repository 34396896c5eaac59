/*
 * Turns drawing calls into pixel items clipped to the picture, and paints one-pixel lines, points
 * and some painter primitives into a band of rows. The drawing calls drop what misses the picture,
 * work out the rows the rest can touch and end in Push, which also files those rows and the cost.
 * PickInRows selects a band's items from the filed rows; PaintOwnItem and PaintOwnPrim then write
 * into that band. Clipping relies on the size given to Reset, so Reset comes before the drawing
 * calls.
 */
#include "app/painting/PaintList.h"

#include "app/painting/EllipseWalk.h"
#include "app/painting/RedrawPath.h"
#include "app/painting/WideLineWalk.h"

#include <QPointF>
#include <QtGlobal>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kavrel {
namespace {

// C++ division cuts towards zero, so a negative quotient with a remainder is lowered by one: -7 /
// 2 gives -3 and becomes -4. Pixel indices left of or above the picture need this.
std::int64_t FloorDiv(std::int64_t p, std::int64_t q) {
  std::int64_t r = p / q;
  if (p % q != 0 && ((p < 0) != (q < 0))) --r;
  return r;
}

std::int64_t CeilDiv(std::int64_t p, std::int64_t q) { return -FloorDiv(-p, q); }

// Swaps the lowest and third bytes of the colour. The top byte is set to 0xFF for a plain store
// but left 0 for exclusive-or, so that the picture's own top byte does not change.
std::uint32_t PixelValue(Color c, bool xorMode) {
  const std::uint32_t rgb = ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
  return xorMode ? rgb : 0xFF000000u | rgb;
}


// The pixels t = i - a of a line (0 <= t < count) whose minor coordinate lies in [lo, hi).
std::pair<std::int64_t, std::int64_t> StepsWithMinorIn(std::int64_t y0, std::int64_t step, std::int64_t count,
                                                       std::int64_t lo, std::int64_t hi) {
  // Both limits are taken relative to y0, so the test becomes L <= t * step < U.
  const std::int64_t L = (lo << kMinorShift) - y0, U = (hi << kMinorShift) - y0;
  std::int64_t t0 = 0, t1 = count;
  if (step > 0) {
    t0 = CeilDiv(L, step);
    t1 = CeilDiv(U, step);
  } else if (step < 0) {
    // For a falling line the bounds change places: t must exceed -U / -step and may equal -L /
    // -step, hence the + 1 on both. With L = -10, U = -2 and step = -3 the steps are [1, 4), at
    // -3, -6 and -9.
    t0 = FloorDiv(-U, -step) + 1;
    t1 = FloorDiv(-L, -step) + 1;
  } else if (!(L <= 0 && 0 < U)) {
    return {0, 0};
  }
  // The range can come out empty or reversed, so callers test t0 >= t1.
  return {std::max<std::int64_t>(t0, 0), std::min(t1, count)};
}

// Which pixels of the pattern are on, from the pixel the line starts at.
struct Dashes {
  int period;
  unsigned mask;
};
// Indexed by the numeric value of LineStyle, so the order must follow that enum. Bit 0 of a mask
// is the first pixel of the pattern.
constexpr Dashes kDashes[3] = {{1, 0x1u}, {3, 0x1u}, {9, 0x4Fu}};  // solid, "#..", "####..#.."

template <bool Xor>
inline void Put(std::uint32_t* p, std::uint32_t v) {
  if constexpr (Xor)
    *p ^= v;
  else
    *p = v;
}

// The mode, pattern and axis are template parameters, so the loop carries no test of them for each
// pixel. Along x the band limits the minor coordinate and the steps must be solved for; along y
// the step itself is the row and a plain clamp will do.
template <bool Xor, bool Solid, bool XMajor>
void WalkLine(const PaintItem& it, const Band& band) {
  const std::int64_t count = it.b - it.a;
  std::int64_t t0 = 0, t1 = 0;
  if constexpr (XMajor) {
    std::tie(t0, t1) = StepsWithMinorIn(it.y0, it.step, count, band.row0, band.row1);
  } else {
    t0 = std::max<std::int64_t>(band.row0 - it.a, 0);
    t1 = std::min<std::int64_t>(band.row1 - it.a, count);
  }
  if (t0 >= t1) return;
  const Dashes d = kDashes[static_cast<int>(it.style)];
  int phase = 0;
  if constexpr (!Solid) {
    const std::int64_t i0 = it.a + t0;
    // Neither difference is negative, since dash0 is the end pixel before clipping and i0 lies on
    // the line's side of it. The remainder is therefore a valid phase, and every band finds the
    // same pattern wherever it enters the line.
    phase = static_cast<int>((it.fromEnd ? it.dash0 - i0 : i0 - it.dash0) % d.period);
  }
  // Adding period - 1 and wrapping steps back by one. With period 3 the phases run 0, 2, 1, 0, as
  // a line drawn from its far end needs.
  const int dir = it.fromEnd ? d.period - 1 : 1;  // the next phase, modulo the period
  std::int64_t y = it.y0 + t0 * it.step;
  // The minor coordinate stays inside the band (along x) or the picture (along y) by
  // construction; the check keeps a slip from writing elsewhere.
  const std::uint64_t minorLo = XMajor ? band.row0 : 0, minorSpan = XMajor ? band.row1 - band.row0 : band.width;
  unsigned char* const bits = band.bits;
  const std::int64_t bpl = band.bytesPerLine;
  // Held apart from the item, which the stores could otherwise reach for all the compiler
  // knows, so that the walk reads nothing of it again.
  const std::int64_t a = it.a, step = it.step;
  const std::uint32_t pixel = it.pixel;
  // Along y the walk steps a row at a time.
  unsigned char* row = XMajor ? nullptr : bits + (a + t0) * bpl;
  for (std::int64_t t = t0; t < t1; ++t, y += step, row += XMajor ? 0 : bpl) {
    if constexpr (!Solid) {
      const bool on = (d.mask >> phase) & 1u;
      phase += dir;
      if (phase >= d.period) phase -= d.period;
      if (!on) continue;
    }
    const std::int64_t minor = y >> kMinorShift;
    // One unsigned comparison covers both ends: a value below minorLo wraps round to a huge one.
    if (static_cast<std::uint64_t>(minor) - minorLo >= minorSpan) continue;
    std::uint32_t* p;
    if constexpr (XMajor) {
      p = reinterpret_cast<std::uint32_t*>(bits + minor * bpl) + (a + t);
    } else {
      p = reinterpret_cast<std::uint32_t*>(row) + minor;
    }
    Put<Xor>(p, pixel);
  }
}

template <bool Xor, bool Solid>
void Walk(const PaintItem& it, const Band& band) {
  if (it.xMajor)
    WalkLine<Xor, Solid, true>(it, band);
  else
    WalkLine<Xor, Solid, false>(it, band);
}

PainterPrim MakePrim(PainterPrim::Shape shape, Color color, int width, LineStyle style, DrawMode mode) {
  PainterPrim p;
  p.shape = shape;
  p.mode = mode;
  p.style = style;
  p.width = width;
  p.color = color;
  return p;
}

}  // namespace

// Full and Fits measure against these capacities. Reserving the tables up front lets chunks be
// added without moving them: 1024 chunks hold 1,048,576 items, or 131,072 painter primitives.
PaintList::PaintList() {
  chunks_.reserve(1024);
  rowChunks_.reserve(1024);
  refs_.reserve(16);
  rowCost_.assign(static_cast<std::size_t>(height_) + 1, 0);
  painterChunks_.reserve(1024);
}

// True only when the last chunk is filled and its table has no spare slot, the point where the
// next push_back would reallocate the table.
bool PaintList::Full() const {
  const bool items = size_ == chunks_.size() * kChunk && chunks_.size() == chunks_.capacity();
  const bool prims =
      painterItems_.size() == painterChunks_.size() * kPainterChunk && painterChunks_.size() == painterChunks_.capacity();
  return items || prims;
}

bool PaintList::Fits(const PaintList& other) const {
  auto chunks = [](std::size_t n, std::size_t chunk) { return (n + chunk - 1) / chunk; };
  return chunks(size_ + other.size_, kChunk) <= chunks_.capacity() &&
         chunks(painterItems_.size() + other.painterItems_.size(), kPainterChunk) <= painterChunks_.capacity();
}

// Chunks outlive Reset, so a new one is made only when size_ has passed all those at hand. Item
// chunks and row chunks are added in pairs, which lets one index serve both.
void PaintList::Push(const PaintItem& item) {
  if (size_ == chunks_.size() * kChunk) {
    chunks_.push_back(std::make_unique<PaintItem[]>(kChunk));
    rowChunks_.push_back(std::make_unique<RowChunk>());
  }
  RowChunk& rows = *rowChunks_[size_ / kChunk];
  rows.first[size_ % kChunk] = item.row0;
  rows.last[size_ % kChunk] = item.row1;
  Item(size_++) = item;
  // rowMin_ > rowMax_ marks an empty list (0 and -1). Without that test a first item at row 5
  // would leave rowMin_ at 0. It has to come before rowMax_ is raised.
  if (item.row0 < rowMin_ || rowMin_ > rowMax_) rowMin_ = item.row0;
  if (item.row1 > rowMax_) rowMax_ = item.row1;
  AddCost(item);
}

// Spreads an item's estimated pixels evenly over its rows and stores only the two changes. For a
// Painter item the primitive must already be stored, because its shape is read here.
void PaintList::AddCost(const PaintItem& item) {
  std::int64_t pixels = 0;
  switch (item.kind) {
    case PaintItem::Kind::Line: pixels = item.b - item.a; break;
    case PaintItem::Kind::Point: pixels = 1; break;
    case PaintItem::Kind::Painter: {
      const PainterPrim& prim = Painter(static_cast<std::size_t>(item.a));
      if (OwnPainterPrim(prim, width_, height_)) {
        // About the pixels, and the walk's own work: halving an outline's curves costs as much
        // as a few hundred pixels, however small the circle (a tool mark is a few pixels wide).
        pixels = prim.shape == PainterPrim::Shape::Line
                     ? 64 + static_cast<std::int64_t>(prim.width * std::hypot(prim.x2 - prim.x1, prim.y2 - prim.y1))
                     : 160 + static_cast<std::int64_t>(
                                 7 * std::min(std::max(prim.x2, prim.y2), static_cast<double>(width_ + height_)));
        break;
      }
      // QPainter takes about as long for a small circle as for several hundred pixels of ours.
      pixels = 768 + 4 * (item.row1 - item.row0 + 1);
      break;
    }
    case PaintItem::Kind::Keep:
    case PaintItem::Kind::Ref: return;
  }
  const std::int64_t rows = item.row1 - item.row0 + 1;
  // Held with 8 fractional bits, so that steep or sparse items do not round to nothing. A line of
  // 100 pixels in rows 10 to 19 gives 25600 / 10 + 1 = 2561, added at row 10 and taken off at row
  // 20.
  const std::int64_t perRow = (pixels << 8) / rows + 1;
  rowCost_[static_cast<std::size_t>(item.row0)] += perRow;
  // An item that ends in the last row writes at index height_, which is why the table has one
  // entry more than there are rows.
  rowCost_[static_cast<std::size_t>(item.row1) + 1] -= perRow;
}

void PaintList::AddRef(const PaintList* other) {
  if (other->Empty()) return;
  PaintItem it;
  it.kind = PaintItem::Kind::Ref;
  it.a = static_cast<std::int32_t>(refs_.size());
  // The other list's range already includes the lists it refers to, as their items widened it when
  // they were pushed.
  it.row0 = other->rowMin_;
  it.row1 = other->rowMax_;
  refs_.push_back(other);
  Push(it);
}

void PaintList::AddKeep() {
  PaintItem it;
  it.kind = PaintItem::Kind::Keep;
  // Spans the whole picture so that every band picks it up, at its place in the order.
  it.row0 = 0;
  it.row1 = height_ - 1;
  Push(it);
}

void PaintList::Reset(int width, int height) {
  size_ = 0;
  painterItems_.clear();
  refs_.clear();
  rowMin_ = 0;
  rowMax_ = -1;
  // Uses the parameter, as height_ still holds the old size here. The minimum of 1 keeps height_ -
  // 1 a valid row for the clamps elsewhere.
  rowCost_.assign(static_cast<std::size_t>(std::max(1, height)) + 1, 0);
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void PaintList::AddLine(double x1, double y1, double x2, double y2, Color color, int width, LineStyle style,
                        DrawMode mode) {
  // NaN would pass the comparisons below, and turning a non-finite value into an integer is
  // undefined.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  if (width > 1) {
    const double m = width + 2.0;
    // Copies are clipped to find the rows; the primitive keeps its full ends, so its direction and
    // length stay as drawn.
    double cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
    if (!ClipToBox(cx1, cy1, cx2, cy2, -m, -m, width_ + m, height_ + m)) return;
    PainterPrim p = MakePrim(PainterPrim::Shape::Line, color, width, style, mode);
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    AddPainter(p, std::min(cy1, cy2) - m, std::max(cy1, cy2) + m);
    return;
  }
  // Most lines of a heavy picture miss it: drop them first. A line that misses the picture
  // widened by a pixel paints nothing, even as a point.
  const double xmin = -1, xmax = width_ + 1.0, ymin = -1, ymax = height_ + 1.0;
  if ((x1 < xmin && x2 < xmin) || (x1 > xmax && x2 > xmax) || (y1 < ymin && y2 < ymin) || (y1 > ymax && y2 > ymax))
    return;
  if (QPointF(x1, y1) == QPointF(x2, y2)) {
    AddPoint(x1, y1, color, width, style, mode);
    return;
  }
  // Besides cutting the line, this bounds the coordinates, so the fixed-point products below stay
  // far inside 64 bits.
  if (!ClipToWidenedPicture(x1, y1, x2, y2, width_, height_)) return;
  auto fixed = [](double v) { return static_cast<std::int64_t>(v * 64.0); };
  std::int64_t X1 = fixed(x1), Y1 = fixed(y1), X2 = fixed(x2), Y2 = fixed(y2);
  const bool xMajor = std::llabs(X2 - X1) >= std::llabs(Y2 - Y1);
  // From here X is the longer axis whichever it was, and a tie goes to x. The slope therefore
  // never exceeds 1 in size.
  if (!xMajor) {
    std::swap(X1, Y1);
    std::swap(X2, Y2);
  }
  const bool fromEnd = X2 < X1;
  if (fromEnd) {
    std::swap(X1, X2);
    std::swap(Y1, Y2);
  }
  const std::int64_t dX = X2 - X1, dY = Y2 - Y1;
  // dX is the larger difference, so 0 means both ends fell on the same 1/64 position; the division
  // below could not be done.
  if (dX == 0) return;
  const std::int64_t K = dY * 65536 / dX;
  // Adding 32 of 64 rounds to the nearest pixel. From 2.4 to 5.6 the ends are 153 and 358, giving
  // a = 2 and b = 6: pixels 2 to 5.
  std::int64_t a = FloorDiv(X1 + 32, 64), b = FloorDiv(X2 + 32, 64);
  if (a >= b) return;
  PaintItem it;
  it.kind = PaintItem::Kind::Line;
  it.xMajor = xMajor;
  it.fromEnd = fromEnd;
  it.xorMode = mode == DrawMode::Xor;
  it.style = style;
  it.pixel = PixelValue(color, it.xorMode);
  // Taken before a and b are clipped, so the pattern does not shift when the line's start lies
  // outside.
  it.dash0 = static_cast<std::int32_t>(fromEnd ? b - 1 : a);
  it.step = 64 * K;
  // From (0, 0) to (4, 2), K is 32768 and y0 is 32 * 32768, a quarter pixel. Each step adds half a
  // pixel, so the four pixels fall in rows 0, 0, 1, 1.
  it.y0 = Y1 * 65536 + (a * 64 + (dY >= 0 ? 32 : 0) - X1) * K;
  // Keep only the pixels inside the picture, along both axes.
  const std::int64_t majorLimit = xMajor ? width_ : height_, minorLimit = xMajor ? height_ : width_;
  const std::int64_t lo = std::max<std::int64_t>(a, 0), hi = std::min(b, majorLimit);
  if (lo >= hi) return;
  // y0 belongs to pixel a, so it has to move along whenever a does.
  it.y0 += (lo - a) * it.step;
  a = lo;
  b = hi;
  const auto [t0, t1] = StepsWithMinorIn(it.y0, it.step, b - a, 0, minorLimit);
  if (t0 >= t1) return;
  it.y0 += t0 * it.step;
  it.a = static_cast<std::int32_t>(a + t0);
  it.b = static_cast<std::int32_t>(a + t1);
  if (xMajor) {
    // The minor coordinate only rises or only falls, so the first and last pixels bound the rows.
    const std::int64_t m0 = it.y0 >> kMinorShift, m1 = (it.y0 + (it.b - 1 - it.a) * it.step) >> kMinorShift;
    it.row0 = static_cast<std::int32_t>(std::min(m0, m1));
    it.row1 = static_cast<std::int32_t>(std::max(m0, m1));
  } else {
    it.row0 = it.a;
    it.row1 = it.b - 1;
  }
  Push(it);
}

void PaintList::AddPoint(double x, double y, Color color, int width, LineStyle style, DrawMode mode) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  if (width > 1) {
    const double m = width + 2.0;
    if (x < -m || y < -m || x > width_ + m || y > height_ + m) return;
    PainterPrim p = MakePrim(PainterPrim::Shape::Point, color, width, style, mode);
    p.x1 = x;
    p.y1 = y;
    AddPainter(p, y - m, y + m);
    return;
  }
  // Comes before qRound so that a huge coordinate never reaches the conversion to int. The second
  // test is still needed: -0.7 passes here but rounds to -1, while -0.4 rounds to 0 and is kept.
  if (x <= -1 || y <= -1 || x >= width_ + 1 || y >= height_ + 1) return;
  const int px = qRound(x), py = qRound(y);
  if (px < 0 || py < 0 || px >= width_ || py >= height_) return;
  PaintItem it;
  it.kind = PaintItem::Kind::Point;
  it.xorMode = mode == DrawMode::Xor;
  it.pixel = PixelValue(color, it.xorMode);
  it.a = px;
  it.b = py;
  it.row0 = it.row1 = py;
  Push(it);
}

void PaintList::AddEllipse(double cx, double cy, double rx, double ry, Color color, int width, LineStyle style,
                           DrawMode mode) {
  PainterPrim p = MakePrim(PainterPrim::Shape::Ellipse, color, width, style, mode);
  if (!std::isfinite(cx) || !std::isfinite(cy) || !MakeEllipse(cx, cy, rx, ry, p)) return;
  const double m = width + 2.0;
  if (cx + rx < -m || cx - rx > width_ + m || cy + ry < -m || cy - ry > height_ + m) return;
  // A box can overlap the picture while the outline misses it, as when a large circle surrounds
  // it. The cheaper box test goes first.
  if (!RedrawPath::Plain && !OutlineReaches(p, 0, 0, width_, height_)) return;
  AddPainter(p, cy - ry - m, cy + ry + m);
}

void PaintList::AddArc(double cx, double cy, double rx, double ry, double start, double end, Color color, int width,
                       LineStyle style, DrawMode mode) {
  PainterPrim p = MakePrim(PainterPrim::Shape::Arc, color, width, style, mode);
  if (!std::isfinite(cx) || !std::isfinite(cy) || !MakeArc(cx, cy, rx, ry, start, end, p)) return;
  const double m = width + 2.0;
  if (cx + rx < -m || cx - rx > width_ + m || cy + ry < -m || cy - ry > height_ + m) return;
  if (!RedrawPath::Plain && !OutlineReaches(p, 0, 0, width_, height_)) return;
  // The rows are those of the whole ellipse, not just of the arc's part, so the range may be wider
  // than what is painted.
  AddPainter(p, cy - ry - m, cy + ry + m);
}

void PaintList::AddPainter(PainterPrim prim, double top, double bottom) {
  PaintItem it;
  it.kind = PaintItem::Kind::Painter;
  // Clamped while still a double, so the cast cannot overflow. With 100 rows, -6.3 to 12.2 becomes
  // 0 to 13; what lies just outside gets the edge row, and the range is never empty.
  it.row0 = static_cast<std::int32_t>(std::clamp(std::floor(top), 0.0, height_ - 1.0));
  it.row1 = static_cast<std::int32_t>(std::clamp(std::ceil(bottom), 0.0, height_ - 1.0));
  PushPainter(prim, it);
}

void PaintList::PushPainter(const PainterPrim& prim, PaintItem item) {
  const std::size_t k = painterItems_.size();
  if (k == painterChunks_.size() * kPainterChunk)
    painterChunks_.push_back(std::make_unique<PainterPrim[]>(kPainterChunk));
  painterChunks_[k / kPainterChunk][k % kPainterChunk] = prim;
  // size_ is the index Push is about to give the item. The primitive is stored first because Push
  // reads it back for the cost.
  painterItems_.push_back(static_cast<std::int32_t>(size_));
  item.a = static_cast<std::int32_t>(k);
  // No slot is set yet; this also clears one that came along with an item copied from another
  // list.
  item.b = -1;
  Push(item);
}

void PaintList::Append(const PaintList& other) {
  for (std::size_t k = 0; k < other.size_;) {
    const PaintItem& it = other.Item(k);
    if (it.kind == PaintItem::Kind::Ref) {
      // A Ref's index means nothing outside its own list, so the referred items are copied in its
      // place, to any depth. Painter items are stored anew below for the same reason.
      Append(other.Ref(static_cast<std::size_t>(it.a)));
      ++k;
      continue;
    }
    if (it.kind != PaintItem::Kind::Painter) {
      // A run of our own items goes over as it is, as far as both lists' chunks allow.
      std::size_t n = std::min({other.size_ - k, kChunk - k % kChunk, kChunk - size_ % kChunk});
      const PaintItem* from = &it;
      std::size_t run = 1;
      while (run < n && from[run].kind != PaintItem::Kind::Painter && from[run].kind != PaintItem::Kind::Ref) ++run;
      if (size_ == chunks_.size() * kChunk) {
        chunks_.push_back(std::make_unique<PaintItem[]>(kChunk));
        rowChunks_.push_back(std::make_unique<RowChunk>());
      }
      std::copy_n(from, run, &Item(size_));
      RowChunk& rows = *rowChunks_[size_ / kChunk];
      std::copy_n(other.FirstRows(k), run, &rows.first[size_ % kChunk]);
      std::copy_n(other.LastRows(k), run, &rows.last[size_ % kChunk]);
      size_ += run;
      k += run;
      // Takes the other list's whole range rather than the run's, which is sound because the rest
      // of that list follows.
      if (rowMin_ > rowMax_ || other.rowMin_ < rowMin_) rowMin_ = other.rowMin_;
      rowMax_ = std::max(rowMax_, other.rowMax_);
      for (std::size_t r = 0; r < run; ++r) AddCost(from[r]);
      continue;
    }
    ++k;
    PushPainter(other.Painter(static_cast<std::size_t>(it.a)), it);
  }
}

// Changes the ends in place, even when it returns false after the first cut. endCut is only ever
// set to true, so the caller has to clear it beforehand.
bool ClipToWidenedPicture(double& x1, double& y1, double& x2, double& y2, int width, int height, bool* endCut) {
  // Along u, the other coordinate v following.
  auto cut = [endCut](double& u1, double& v1, double& u2, double& v2, double lo, double hi) {
    if (u1 < lo) {
      if (u2 <= lo) return false;
      // u2 is beyond lo here, so the divisor is not 0. Going from (-3, 0) to (5, 8) with lo = -1,
      // v1 becomes 2.
      v1 += (v2 - v1) / (u2 - u1) * (lo - u1);
      u1 = lo;
    } else if (u1 > hi) {
      if (u2 >= hi) return false;
      v1 += (v2 - v1) / (u2 - u1) * (hi - u1);
      u1 = hi;
    }
    if (u2 < lo || u2 > hi) {
      const double c = u2 < lo ? lo : hi;
      if (endCut) *endCut = true;
      v2 += (v2 - v1) / (u2 - u1) * (c - u2);
      u2 = c;
    }
    return true;
  };
  return cut(x1, y1, x2, y2, -1, width + 1.0) && cut(y1, x1, y2, x2, -1, height + 1.0);
}

bool OwnPainterPrim(const PainterPrim& prim, int width, int height) {
  if (prim.style != LineStyle::Solid) return false;
  switch (prim.shape) {
    case PainterPrim::Shape::Ellipse:
      return prim.width == 1 && WalksEllipse(prim.x1, prim.y1, prim.x2, prim.y2);
    case PainterPrim::Shape::Line: return WalksWideLine(prim.x1, prim.y1, prim.x2, prim.y2, prim.width, width, height);
    case PainterPrim::Shape::Point:
    case PainterPrim::Shape::Arc: return false;
  }
  return false;
}

// Expects a primitive that OwnPainterPrim accepts: whatever is not a Line is walked as an ellipse.
void PaintOwnPrim(const PainterPrim& prim, const Band& band) {
  const bool xorMode = prim.mode == DrawMode::Xor;
  const std::uint32_t pixel = PixelValue(prim.color, xorMode);
  if (prim.shape == PainterPrim::Shape::Line)
    WalkWideLine(prim.x1, prim.y1, prim.x2, prim.y2, prim.width, pixel, xorMode, band);
  else
    WalkEllipse(prim.x1, prim.y1, prim.x2, prim.y2, pixel, xorMode, band);
}

// `picked` needs room for `count` entries, since the plain loop writes before it knows whether to
// keep. Indices are 16 bits wide, which a chunk of 1024 fits. For rows [10, 20), an item in rows 5
// to 10 is picked and one in 20 to 25 is not.
std::size_t PickInRows(const std::int32_t* first, const std::int32_t* last, std::size_t count, int row0, int row1,
                       std::uint16_t* picked) {
  std::size_t n = 0, k = 0;
#if defined(__SSE2__)
  // Sixteen items at a time: a bit for each that reaches the rows, then the bits in order.
  const __m128i before = _mm_set1_epi32(row0 - 1), end = _mm_set1_epi32(row1);
  for (; k + 16 <= count; k += 16) {
    unsigned mask = 0;
    for (std::size_t j = 0; j < 16; j += 4) {
      const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + k + j));
      const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i*>(last + k + j));
      const __m128i in = _mm_and_si128(_mm_cmpgt_epi32(l, before), _mm_cmpgt_epi32(end, f));
      mask |= static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(in))) << j;
    }
    // Clearing the lowest set bit each time keeps the order: k = 32 with bits 1 and 4 set yields
    // 33 and 36.
    for (; mask != 0; mask &= mask - 1) picked[n++] = static_cast<std::uint16_t>(k + std::countr_zero(mask));
  }
#endif
  // Without a branch for each: most bands take about half of them, and no branch predicts
  // which.
  for (; k < count; ++k) {
    picked[n] = static_cast<std::uint16_t>(k);
    n += static_cast<std::size_t>((last[k] >= row0) & (first[k] < row1));
  }
  return n;
}

// Takes only Point and Line items, as anything but a Point is walked as a line. A point needs just
// its row checked, because AddPoint has already kept its column inside the picture.
void PaintOwnItem(const PaintItem& it, const Band& band) {
  if (it.kind == PaintItem::Kind::Point) {
    if (it.b < band.row0 || it.b >= band.row1) return;
    auto* p = reinterpret_cast<std::uint32_t*>(band.bits + it.b * band.bytesPerLine) + it.a;
    if (it.xorMode)
      Put<true>(p, it.pixel);
    else
      Put<false>(p, it.pixel);
    return;
  }
  const bool solid = it.style == LineStyle::Solid;
  if (it.xorMode) {
    if (solid)
      Walk<true, true>(it, band);
    else
      Walk<true, false>(it, band);
  } else {
    if (solid)
      Walk<false, true>(it, band);
    else
      Walk<false, false>(it, band);
  }
}

}  // namespace kavrel
