#include "app/painting/EllipseWalk.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace kavrel {

namespace {

constexpr double kKappa = 0.5522847498;
// Radii outside these are left to QPainter.
constexpr double kSmallest = 0.5, kLargest = 16384;

enum Direction : int { kNoDirection = 0, kDown = 1, kUp = 2, kRight = 4, kLeft = 8, kVertical = 3, kHorizontal = 12 };

struct Pixel {
  int x = INT_MIN, y = INT_MIN;
  bool operator==(const Pixel&) const = default;
};

int Fixed(double v) { return static_cast<int>(v * 64.); }

// 16.16 quotient, truncated.
int FixedDiv(int p, int q) { return static_cast<int>((static_cast<std::int64_t>(p) * 65536) / q); }

template <bool Xor>
class Walker {
 public:
  Walker(const Band& band, std::uint32_t pixel) : band_(band), pixel_(pixel) {}

  // The last leg of the closed path, walked only for where it ends and which way.
  void EndOf(double rx1, double ry1, double rx2, double ry2) {
    last_ = Pixel{};
    if (Clip(rx1, ry1, rx2, ry2)) return;
    const int x1 = Fixed(rx1), y1 = Fixed(ry1), x2 = Fixed(rx2), y2 = Fixed(ry2);
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    if (dx < dy)
      EndAlong<true>(x1, y1, x2, y2);
    else if (dx != 0)
      EndAlong<false>(y1, x1, y2, x2);
  }

  void Cubic(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    // End first, as the halving keeps them: [3] is the start, [0] the end.
    Point points[3 * kMaxHalvings + 4];
    points[3] = {x1, y1};
    points[2] = {x2, y2};
    points[1] = {x3, y3};
    points[0] = {x4, y4};
    Halve(points, kMaxHalvings);
  }

 private:
  static constexpr int kMaxHalvings = 6;
  struct Point {
    double x = 0, y = 0;
  };

  // Halves the curve at its middle, each coordinate as the other: the half near the end in
  // [0, 3], the half near the start in [3, 6].
  static void Split(Point* p) {
    const double half = .5;
    for (double Point::*v : {&Point::x, &Point::y}) {
      double a, b, c, d;
      p[6].*v = p[3].*v;
      c = p[1].*v;
      d = p[2].*v;
      p[1].*v = a = (p[0].*v + c) * half;
      p[5].*v = b = (p[3].*v + d) * half;
      c = (c + d) * half;
      p[2].*v = a = (a + c) * half;
      p[4].*v = b = (b + c) * half;
      p[3].*v = (a + b) * half;
    }
  }

  void Halve(Point* p, int level) {
    if (level) {
      const double dx = p[3].x - p[0].x, dy = p[3].y - p[0].y;
      const double len = .25 * (std::fabs(dx) + std::fabs(dy));
      if (std::fabs(dx * (p[0].y - p[2].y) - dy * (p[0].x - p[2].x)) >= len ||
          std::fabs(dx * (p[0].y - p[1].y) - dy * (p[0].x - p[1].x)) >= len) {
        Split(p);
        --level;
        Halve(p + 3, level);
        Halve(p, level);
        return;
      }
    }
    Segment(p[3].x, p[3].y, p[0].x, p[0].y);
  }

  // Cuts a piece as QPainter cuts it; true when none of it is left. A piece cut at either
  // end is not joined to the next.
  bool Clip(double& x1, double& y1, double& x2, double& y2) {
    bool endCut = false;
    const bool left = ClipToWidenedPicture(x1, y1, x2, y2, band_.width, band_.height, &endCut);
    if (!left || endCut) last_.x = INT_MIN;
    return !left;
  }

  void Put(int x, int y) {
    if (y < band_.row0 || y >= band_.row1 || x < 0 || x >= band_.width) return;
    auto* q = reinterpret_cast<std::uint32_t*>(band_.bits + y * band_.bytesPerLine) + x;
    if constexpr (Xor)
      *q ^= pixel_;
    else
      *q = pixel_;
  }

  void Segment(double rx1, double ry1, double rx2, double ry2) {
    if (Clip(rx1, ry1, rx2, ry2)) return;
    int x1 = Fixed(rx1), y1 = Fixed(ry1), x2 = Fixed(rx2), y2 = Fixed(ry2);
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    Pixel last = last_;
    if (dx < dy) {
      Walk<true>(x1, y1, x2, y2, last);
    } else {
      if (dx == 0) return;
      Walk<false>(y1, x1, y2, x2, last);
    }
    last_ = last;
  }

  // Where a leg along its major axis m (y when Vertical) ends, and which way it goes.
  template <bool Vertical>
  void EndAlong(int n1, int m1, int n2, int m2) {
    const bool swapped = m1 > m2;
    if (swapped) {
      std::swap(m1, m2);
      std::swap(n1, n2);
    }
    const int inc = FixedDiv(n2 - n1, m2 - m1);
    int n = n1 * 1024;
    const int m = (m1 + 32) >> 6, ms = (m2 + 32) >> 6;
    const int round = inc > 0 ? 32 : 0;
    if (m == ms) return;
    n += ((m * 64 + round - m1) * inc) >> 6;
    last_ = swapped ? At<Vertical>(n >> 16, m) : At<Vertical>((n + (ms - m - 1) * inc) >> 16, ms - 1);
    dir_ = Vertical ? (swapped ? kUp : kDown) : (swapped ? kLeft : kRight);
    axisAligned_ = std::abs(inc) < (1 << 14);
  }

  template <bool Vertical>
  static Pixel At(int minor, int major) {
    return Vertical ? Pixel{minor, major} : Pixel{major, minor};
  }

  // A piece along its major axis m (y when Vertical), its minor coordinate n.
  template <bool Vertical>
  void Walk(int n1, int m1, int n2, int m2, Pixel& last) {
    int dir = Vertical ? kDown : kRight;
    bool swapped = false;
    if (m1 > m2) {
      swapped = true;
      std::swap(m1, m2);
      std::swap(n1, n2);
      dir = Vertical ? kUp : kLeft;
    }
    const int inc = FixedDiv(n2 - n1, m2 - m1);
    int n = n1 * 1024;
    bool capBegin = false, capEnd = false;
    if ((dir_ ^ (Vertical ? kVertical : kHorizontal)) == dir) (swapped ? capEnd : capBegin) = true;
    if (capBegin) {
      m1 -= 32;
      n -= inc >> 1;
    }
    if (capEnd) m2 += 32;
    int m = (m1 + 32) >> 6, ms = (m2 + 32) >> 6;
    const int round = inc > 0 ? 32 : 0;
    // A piece that starts half a pixel early and so rounds away from where the last one
    // ended starts there after all.
    if (capBegin) {
      const int lastM = Vertical ? last_.y : last_.x;
      if (lastM == m + 1) ++m;
    }
    if (m == ms) return;
    n += ((m * 64 + round - m1) * inc) >> 6;
    Pixel first = At<Vertical>(n >> 16, m);
    last = At<Vertical>((n + (ms - m - 1) * inc) >> 16, ms - 1);
    if (swapped) std::swap(first, last);
    const bool axisAligned = std::abs(inc) < (1 << 14);
    if (last_.x > INT_MIN) {
      if (first == last_) {
        // The pixel the last piece ended on.
        if (swapped) {
          --ms;
        } else {
          ++m;
          n += inc;
        }
      } else if (dir_ != dir && (((axisAligned && axisAligned_) && last_.x != first.x && last_.y != first.y) ||
                                 (std::abs(last_.x - first.x) > 1 || std::abs(last_.y - first.y) > 1))) {
        // A gap to close.
        if (swapped) {
          ++ms;
        } else {
          --m;
          n -= inc;
        }
      } else if (dir_ == dir && std::abs(last_.x - first.x) <= 1 && std::abs(last_.y - first.y) > 1) {
        // A jump along y in the same direction: the piece moves half a step across.
        n += inc >> 1;
        const int lastN = swapped ? n >> 16 : (n + (ms - m - 1) * inc) >> 16;
        (Vertical ? last.x : last.y) = lastN;
      }
    }
    dir_ = dir;
    axisAligned_ = axisAligned;
    do {
      const Pixel p = At<Vertical>(n >> 16, m);
      Put(p.x, p.y);
      n += inc;
    } while (++m < ms);
  }

  const Band& band_;
  std::uint32_t pixel_;
  Pixel last_;
  int dir_ = kNoDirection;
  bool axisAligned_ = false;
};

template <bool Xor>
void Stroke(double cx, double cy, double rx, double ry, std::uint32_t pixel, const Band& band) {
  // The rectangle QPainter draws a circle in, and the path it makes of it.
  const double x = cx - rx, y = cy - ry, w = 2 * rx, h = 2 * ry;
  const double w2 = w / 2, w2k = w2 * kKappa, h2 = h / 2, h2k = h2 * kKappa;
  const double px[13] = {x + w,       x + w,  x + w2 + w2k, x + w2, x + w2 - w2k, x,    x,
                         x,           x + w2 - w2k, x + w2, x + w2 + w2k, x + w, x + w};
  const double py[13] = {y + h2,       y + h2 + h2k, y + h, y + h,       y + h, y + h2 + h2k, y + h2,
                         y + h2 - h2k, y,            y,     y,           y + h2 - h2k, y + h2};
  Walker<Xor> walker(band, pixel);
  walker.EndOf(px[11], py[11], px[12], py[12]);
  for (int k = 0; k < 12; k += 3)
    walker.Cubic(px[k], py[k], px[k + 1], py[k + 1], px[k + 2], py[k + 2], px[k + 3], py[k + 3]);
}

bool Whole(double v) { return std::fabs(v - std::round(v)) < 1e-6 * (1 + std::fabs(v)); }

}  // namespace

bool WalksEllipse(double cx, double cy, double rx, double ry) {
  if (!(rx >= kSmallest && rx <= kLargest && ry >= kSmallest && ry <= kLargest)) return false;
  if (!(std::fabs(cx) <= kLargest && std::fabs(cy) <= kLargest)) return false;
  const double x = cx - rx, y = cy - ry, w = 2 * rx, h = 2 * ry;
  return !(Whole(x) && Whole(y) && Whole(w) && Whole(h));
}

void WalkEllipse(double cx, double cy, double rx, double ry, std::uint32_t pixel, bool xorMode, const Band& band) {
  if (xorMode)
    Stroke<true>(cx, cy, rx, ry, pixel, band);
  else
    Stroke<false>(cx, cy, rx, ry, pixel, band);
}

}  // namespace kavrel
