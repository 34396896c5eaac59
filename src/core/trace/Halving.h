#pragma once
// Intersections with curved or tilted surfaces, found by repeated halving of a step.
//
// A search walks a parameter t (in the tracers: the height y of a point on a straight ray)
// from a start value by a first step s, then s/2, s/4, ... (`moves` moves in all). After
// each move the point at the new t is tried; when the caller rejects it (it lies across the
// surface being sought) the move is taken back on t. The search keeps the final t and the
// last point tried, which may be a rejected one: the tracers take that point's x as the x of
// the hit, so a hit's x can be off by one last step times the ray's slope.
//
// With 21 moves (s down to s/2^20) a crossing within reach, that is less than
// |s|·(2 − 2^−20) from the start in the direction of s, is found to within |s|/2^20 in t, on
// the side of the points that are not rejected. A crossing out of reach is not reported: the
// search then simply ends where its moves took it. A negative s searches toward smaller t.
// Every search has a fixed number of moves, whatever the inputs (non-finite values included).

namespace kavrel {

struct HalvingPoint {
  double x = 0, y = 0;
};

struct HalvingResult {
  double t = 0;       // the parameter after the last move (taken back or not)
  HalvingPoint last;  // the last point tried
};

// The usual number of moves: s, s/2, ..., s/2^20.
inline constexpr int kHalvingMoves = 21;

// pointAt(double t) -> HalvingPoint; rejected(const HalvingPoint&) -> bool.
template <class PointAt, class Rejected>
HalvingResult HalvingSearch(double t0, double firstStep, int moves, PointAt&& pointAt, Rejected&& rejected) {
  HalvingResult r;
  r.t = t0;
  r.last = pointAt(t0);
  double step = firstStep;
  for (int v = 0; v < moves; ++v) {
    r.t += step;
    r.last = pointAt(r.t);
    if (rejected(r.last)) r.t -= step;
    step *= 0.5;  // exact: the same as s / 2^v
  }
  return r;
}

// A straight ray through (x1, y1) whose direction makes an angle a with the vertical, taken
// as a function of height: its point at height y is (x1 + (y − y1)·tan a, y). slope = tan a.
struct RayAtHeight {
  double x1 = 0, y1 = 0, slope = 0;
  HalvingPoint operator()(double y) const { return {x1 + (y - y1) * slope, y}; }
};

// A search on the height of a straight ray, starting at height yStart. The hit is the x of
// the last point tried and the final height.
template <class Rejected>
HalvingPoint HalvingOnRay(const RayAtHeight& ray, double yStart, double firstStep, int moves, Rejected&& rejected) {
  HalvingResult r = HalvingSearch(yStart, firstStep, moves, ray, rejected);
  return {r.last.x, r.t};
}

}  // namespace kavrel
