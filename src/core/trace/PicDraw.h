#pragma once
// The forward tracer: from the transducer through lens and couplant into the part.
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "core/model/ParameterSet.h"
#include "core/trace/Canvas.h"
#include "core/trace/Colors.h"
#include "core/trace/Halving.h"
#include "core/trace/PointArrays.h"
#include "core/trace/Readouts.h"

namespace kavrel {

struct ForwardInput {
  TracerColors colors;       // the nine colours, already dimmed
  Color ColorToolPos = 0;    // tool-path marks (never dimmed)
  LiveSwitches live;
  // The string table (read-out prefixes such as 1282, 1286, 1287, 1299, 1300). The program
  // wires it to LoadResString; without it the prefixes are empty.
  std::function<std::string(int)> text;
};

// Draws one setting on the canvas (whose scale Axis has set), writes the point-array slots
// and the read-outs. p.XtalPosY is restored before it returns. True when it traced the fan.
//
// A setting that cannot be traced is skipped whole, before anything is drawn: a cylinder
// radius of 0 (labels.MarkRadiusBoxes is then set), a curvature radius of 0, a ray count
// that gives no fan (below 2) or more rays than the point arrays hold (above 1025), a
// couplant velocity of 0, or a lens velocity of 0 with a lens type switched on. A reflection
// count above 15 is held to 15; one below 0 draws the reflection branch without legs.
bool PicDraw(ParameterSet& p, const ForwardInput& in, Canvas& canvas, PointArrays& pts, Readouts& labels);

// The same drawing in parts, so that a caller can trace the rays of the fan in ranges at the
// same time: Begin draws what comes before the rays (false: nothing more is drawn); Rays
// traces rays [from, to) of -N .. N - 1 on a canvas and read-outs of the caller's, writing
// only those rays' slots of the arrays; End traces the last ray and the length read-out on
// Begin's canvas, arrays and read-outs, from what the ranges found, joined in ray order. The
// parts, their primitives and read-outs laid over in ray order, give what PicDraw gives.
// p.XtalPosY is restored when the fan goes.
class ForwardFan {
 public:
  // What the rays before the last one leave for it.
  struct Edges {
    bool hasFirst = false;  // the range held the first ray
    double xL = 0, yL = 0, aL = 0;
    HalvingPoint first, firstHit;
    bool faceOnXtal = false;
  };
  // What rays read of the view (its width and height in millimetres): whether they took the
  // length of the straight rays, and which distances the plate's legs were measured against
  // their limit with either outcome. Rays that read this trace alike in any view that gives
  // the same length and the same outcomes.
  struct ViewUse {
    bool rayDiag = false;
    double rayDiagValue = 0;
    double inside = -1;  // the largest distance within the limit
    double outside = std::numeric_limits<double>::infinity();  // the smallest one beyond it
    static ViewUse Join(const ViewUse& a, const ViewUse& b);
  };
  // A range's own trace, kept by the caller from one drawing to the next so that tracing a
  // range allocates nothing anew.
  class Range {
   public:
    Range();
    ~Range();
    Range(Range&&) noexcept;
    Range& operator=(Range&&) noexcept;

   private:
    friend class ForwardFan;
    struct Trace;
    std::unique_ptr<Trace> trace_;
  };

  ForwardFan(ParameterSet& p, const ForwardInput& in);
  ~ForwardFan();
  ForwardFan(const ForwardFan&) = delete;
  ForwardFan& operator=(const ForwardFan&) = delete;

  bool Begin(Canvas& canvas, PointArrays& pts, Readouts& labels);
  int HalfFan() const;  // N
  Edges Rays(int from, int to, Canvas& canvas, PointArrays& pts, Readouts& labels) const;
  Edges Rays(int from, int to, Range& range, Canvas& canvas, PointArrays& pts, Readouts& labels) const;
  // What two neighbouring ranges found, the earlier first.
  static Edges Join(const Edges& earlier, const Edges& later);
  // What the rays a range last traced read of the view.
  static ViewUse Used(const Range& range);
  // Whether rays that read `use` of another view are traced here as they were there.
  bool TracesAlike(const ViewUse& use) const;
  void End(const Edges& edges);

 private:
  struct Setup;
  ParameterSet& p_;
  const ForwardInput& in_;
  double height_;
  std::unique_ptr<Setup> setup_;
};

}  // namespace kavrel
