/*
 * Turns a wide line into a four-cornered shape and fills it, row by row, within one band of the
 * picture. WalksWideLine only tells which lines qualify. WalkWideLine works out the shape for the
 * whole line whatever the band, and Spans drops the rows outside the band. Level and upright lines
 * end as a rectangle, others as runs of rows between two stepped edges. Nothing is kept between
 * calls.
 */
#include "app/painting/WideLineWalk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace kavrel {
namespace {

using Fixed = std::int64_t;  // 16.16

struct Point {
  double x = 0, y = 0;
};

// Within 1/64 pixel of each other, as the rasterizer compares.
bool Near(double a, double b) { return static_cast<int>((b - a) * 64.) == 0; }

Point Snap(Point p) { return {std::floor(p.x * 64) * (1 / 64.0), std::floor(p.y * 64) * (1 / 64.0)}; }

// A division by zero gives a slope well outside the fixed-point range, as an infinity would.
double Divide(double x, double y) {
  if (y == 0) return x > 0 ? 1e20 : -1e20;
  return x / y;
}

// 1.5 becomes 98304. The slopes of 1e20 that Divide returns would overflow the cast, so they are
// held at the type's limits.
Fixed ToFixed(double x) {
  const double v = x * 65536;
  if (v > static_cast<double>(std::numeric_limits<Fixed>::max())) return std::numeric_limits<Fixed>::max();
  if (v < static_cast<double>(std::numeric_limits<Fixed>::min())) return std::numeric_limits<Fixed>::min();
  return static_cast<Fixed>(v);
}

class Spans {
 public:
  Spans(const Band& band, std::uint32_t pixel, bool xorMode, int width, int height)
      : band_(band), pixel_(pixel), xor_(xorMode), right_(width - 1), bottom_(height - 1) {}
  int Right() const { return right_; }
  int Bottom() const { return bottom_; }
  // Rows are picture rows, so the band's bits must point at row 0 of the picture, not at row0.
  // Only rows are checked: callers keep x and len within the picture. A pixel exclusive-ored twice
  // gets its old value back, so callers pass each row once.
  void Add(int x, int len, int y) {
    if (len <= 0 || y < band_.row0 || y >= band_.row1) return;
    auto* p = reinterpret_cast<std::uint32_t*>(band_.bits + y * band_.bytesPerLine) + x;
    if (xor_)
      for (int k = 0; k < len; ++k) p[k] ^= pixel_;
    else
      std::fill_n(p, len, pixel_);
  }
  // Rows y .. next between two edges stepped from row to row; next is cut to the picture.
  void Segment(int& y, int& next, Fixed& li, Fixed& ri, Fixed ls, Fixed rs) {
    // Rows above the picture are skipped, but the edges still take their steps: from y = -3 to
    // next = 5, both move three steps and filling starts at row 0. A run wholly above leaves y at
    // next + 1 for the following run.
    const int ny = std::min(next + 1, 0);
    if (y < ny) {
      li += ls * (ny - y);
      ri += rs * (ny - y);
      y = ny;
    }
    if (next > bottom_) next = bottom_;
    // Steps through the rows of other bands too, so every band computes the same edges and the
    // parts meet exactly.
    for (; y <= next; ++y) {
      const int x1 = std::max(static_cast<int>(li >> 16), 0);
      const int x2 = std::min(static_cast<int>(ri >> 16), right_);
      if (x2 >= x1) Add(x1, x2 - x1 + 1, y);
      li += ls;
      ri += rs;
    }
  }

 private:
  const Band& band_;
  std::uint32_t pixel_;
  bool xor_;
  int right_, bottom_;
};

}  // namespace

bool WalksWideLine(double x1, double y1, double x2, double y2, int width, int pictureWidth, int pictureHeight) {
  auto inside = [&](double x, double y) { return x >= 1 && y >= 1 && x <= pictureWidth - 1 && y <= pictureHeight - 1; };
  // The minimum length also keeps WalkWideLine from dividing by zero. Only the ends are tested:
  // half the pen's width can still reach outside the picture, which is why the walk clips.
  return width >= 2 && width <= 64 && inside(x1, y1) && inside(x2, y2) && std::hypot(x2 - x1, y2 - y1) >= 0.5;
}

void WalkWideLine(double x1, double y1, double x2, double y2, int penWidth, std::uint32_t pixel, bool xorMode,
                  const Band& band) {
  Spans spans(band, pixel, xorMode, band.width, band.height);
  // The pen's width as a part of the line's length.
  double width = penWidth / std::hypot(x2 - x1, y2 - y1);
  Point pa{x1, y1}, pb{x2, y2};
  // From (10,20) to (30,20) with pen 4, width is 0.2 and dy is 2: the line becomes (20,18) to
  // (20,22) with width 5, and the rectangle below covers columns 10 to 29, rows 18 to 21.
  if (Near(pa.y, pb.y)) {
    const double x = (pa.x + pb.x) * 0.5, dx = std::fabs(pb.x - pa.x) * 0.5;
    const double y = pa.y, dy = width * dx;
    pa = {x, y - dy};
    pb = {x, y + dy};
    width = 1 / width;
  }
  if (pa.y > pb.y) std::swap(pa, pb);
  if (Near(pa.x, pb.x)) {
    const double halfWidth = 0.5 * width * (pb.y - pa.y);
    const double w = band.width, h = band.height;
    const double left = std::clamp(pa.x - halfWidth, 0.0, w), right = std::clamp(pa.x + halfWidth, 0.0, w);
    pa.y = std::clamp(pa.y, 0.0, h);
    pb.y = std::clamp(pb.y, 0.0, h);
    if (Near(left, right) || Near(pa.y, pb.y)) return;
    // The cast cuts towards zero, so an end above 0.5 pixel would give row 0; -1 leaves the loop
    // empty instead.
    const int iTop = static_cast<int>(pa.y + 0.5), iBottom = pb.y < 0.5 ? -1 : static_cast<int>(pb.y - 0.5);
    const int iLeft = static_cast<int>(left + 0.5), iRight = right < 0.5 ? -1 : static_cast<int>(right - 0.5);
    for (int y = iTop; y <= iBottom; ++y) spans.Add(iLeft, iRight - iLeft + 1, y);
    return;
  }
  const double half = 0.5 * width;
  // Half the pen's width along the line; perp is the same length turned a quarter, pointing up
  // when pa is left of pb.
  const Point delta{(pb.x - pa.x) * half, (pb.y - pa.y) * half};
  const Point perp{delta.y, -delta.x};
  auto plus = [](Point a, Point b) { return Point{a.x + b.x, a.y + b.y}; };
  auto minus = [](Point a, Point b) { return Point{a.x - b.x, a.y - b.y}; };
  Point top, left, right, bottom;
  if (pa.x < pb.x) {
    top = plus(pa, perp);
    left = minus(pa, perp);
    right = plus(pb, perp);
    bottom = minus(pb, perp);
  } else {
    top = minus(pa, perp);
    left = minus(pb, perp);
    right = plus(pa, perp);
    bottom = plus(pb, perp);
  }
  top = Snap(top);
  bottom = Snap(bottom);
  left = Snap(left);
  right = Snap(right);
  const Point topLeft = minus(left, top), topRight = minus(right, top);
  const Point bottomLeft = minus(bottom, left), bottomRight = minus(bottom, right);
  const double topLeftSlope = Divide(topLeft.x, topLeft.y), bottomLeftSlope = Divide(bottomLeft.x, bottomLeft.y);
  const double topRightSlope = Divide(topRight.x, topRight.y), bottomRightSlope = Divide(bottomRight.x, bottomRight.y);
  const Fixed topLeftFP = ToFixed(topLeftSlope), topRightFP = ToFixed(topRightSlope);
  const Fixed bottomLeftFP = ToFixed(bottomLeftSlope), bottomRightFP = ToFixed(bottomRightSlope);

  const int iTop = static_cast<int>(top.y + 0.5);
  int iLeft = left.y < 0.5 ? -1 : static_cast<int>(left.y - 0.5);
  int iRight = right.y < 0.5 ? -1 : static_cast<int>(right.y - 0.5);
  int iBottom = bottom.y < 0.5 ? -1 : static_cast<int>(bottom.y - 0.5);
  int iMiddle = std::min(iLeft, iRight);
  // Edges are taken at row centres. After the half-pixel shifts and the cut to whole pixels, edges
  // at 10.3 and 13.6 fill pixels 10 to 13, those whose centres lie between.
  Fixed leftA = ToFixed(top.x + 0.5 + (static_cast<float>(iTop) + 0.5f - top.y) * topLeftSlope);
  Fixed leftB = ToFixed(left.x + 0.5 + (static_cast<float>(iLeft) + 1.5f - left.y) * bottomLeftSlope);
  Fixed rightA = ToFixed(top.x - 0.5 + (static_cast<float>(iTop) + 0.5f - top.y) * topRightSlope);
  Fixed rightB = ToFixed(right.x - 0.5 + (static_cast<float>(iRight) + 1.5f - right.y) * bottomRightSlope);
  int y = iTop;
  // Each run continues at the row where the last one stopped, so the order matters, and one of the
  // two middle runs is empty. From (10,10) to (13,14) with pen 2, iTop is 9, iLeft 10, iRight 12
  // and iBottom 14: the runs are rows 9 to 10, 11 to 12, none, and 13 to 14.
  spans.Segment(y, iMiddle, leftA, rightA, topLeftFP, topRightFP);
  spans.Segment(y, iRight, leftB, rightA, bottomLeftFP, topRightFP);
  spans.Segment(y, iLeft, leftA, rightB, topLeftFP, bottomRightFP);
  spans.Segment(y, iBottom, leftB, rightB, bottomLeftFP, bottomRightFP);
}

}  // namespace kavrel
