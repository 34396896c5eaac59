#include "core/trace/PicDraw.h"

#include <cmath>
#include <optional>

#include "core/trace/XtalLength.h"
#include "core/model/Numbers.h"
#include "core/trace/Angles.h"
#include "core/trace/ForwardTrace.h"
#include "core/trace/Outlines.h"

namespace kavrel {
namespace forward {

void Trace::ExtendedLine(double x1, double y1, double x2, double y2, Color c, bool extend) {
  if (extend) {
    x2 += p.ExtRate * (x2 - x1);
    y2 += p.ExtRate * (y2 - y1);
  }
  canvas.Line(x1, y1, x2, y2, c);
}

void Trace::ToolMark(double x, double y, Color point, Color circle) {
  canvas.Point(x, y, point);
  CanvasStateGuard keep(canvas);
  canvas.SetDrawMode(DrawMode::Xor);
  canvas.Circle(x, y, p.ToolDia / 2, circle);
}

void Trace::ToolMark1(double xAbs, double y) {
  ToolMark(xAbs, y, in.ColorToolPos, lBrightness(in.ColorToolPos, 0.5));
}

void Trace::ToolMark2(double xRel, double y) {
  ToolMark(xRel + XtalPosXX, y, lBrightness(in.ColorToolPos, 0.8), lBrightness(in.ColorToolPos, 0.4));
}

bool Refract(double s, double& angle) {
  if (!(s > -1 && s < 1)) return false;
  angle = std::atan(s / std::sqrt(1 - s * s));
  return true;
}

HalvingPoint ToolPoint(double x1, double y1, double x2, double y2, double toolDia, bool outside) {
  double d = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
  if (outside) d = -d;
  if (d == 0) return {x1, y1};
  return {x1 + (toolDia / 2) * (x2 - x1) / d, y1 + (toolDia / 2) * (y2 - y1) / d};
}

namespace {

// The largest fan the point arrays hold: 2N + 1 slots.
constexpr int kMaxHalfFan = (kPointSlots - 1) / 2;
// The reflection box's range is 0..15. A count below it (only a file or a memory brings one)
// is not 0 and so takes the reflection branch, but has no legs; -1 stands for all of them.
// The top bounds the legs' loops for a count of any size.
constexpr double kMinRefNo = -1, kMaxRefNo = 15;

// Whether the setting can be traced at all; sets the half fan N.
bool Traceable(const ParameterSet& p, int& N) {
  if (p.XtalRadius == 0) return false;
  const double half = IntFloor(p.RayCount / 2);
  if (!(half >= 1 && half <= kMaxHalfFan)) return false;  // also catches a count that is not finite
  N = static_cast<int>(half);
  if (p.VelocityCouplant == 0) return false;
  if ((p.XtalType[0] == 1 || p.XtalType[2] == 1) && p.VelocityDelay == 0) return false;
  return true;
}

std::string Text(const ForwardInput& in, int id) { return in.text ? in.text(id) : std::string(); }

// One ray of the fan.
void FanRay(Trace& t, int i, ForwardFan::Edges& e) {
  const ParameterSet& p = t.p;
  Canvas& canvas = t.canvas;
  const TracerColors& col = t.col;
  const int N = t.N;
  const int k = i + N;
  const double R = p.XtalRadius;
  const double TL = p.DelayThickness;
  const double axisX = std::sin(p.Slope), axisY = std::cos(p.Slope);  // probe axis, away from the part
  const bool lens = p.XtalType[0] == 1, curved = p.XtalType[1] == 1, face = p.XtalType[2] == 1;
  const bool cylinder = p.IsPipe != 0;
  canvas.SetDrawWidth(1);
  const double Theta = t.MaxAngle / N * i + p.Slope;
  const double X1 = R * std::sin(Theta);
  const double Y1 = (std::cos(Theta) - 1) * R + t.H;

  if (i == -N) {
    e.xL = X1 + t.XtalPosXX;
    e.yL = Y1;
    e.aL = Theta * 180 / kPi;
    e.first = {X1, Y1};
    e.hasFirst = true;
  }
  if (i == N) {
    t.labels.Label12 = "Xtal=(" + FormatNumber(e.xL, "0.0") + ", " + FormatNumber(e.yL, "0.0") + ", " +
                       FormatNumber(e.aL, "0.0°") + ")-(" + FormatNumber(X1 + t.XtalPosXX, "0.0") + ", " +
                       FormatNumber(Y1, "0.0") + ", " + FormatNumber(Theta * 180 / kPi, "0.0°") + ")";
  }
  if (cylinder) {
    t.pts.ToolX[k] = X1 + t.XtalPosXX;
    t.pts.ToolY[k] = Y1;
    t.pts.ToolXT[k] = t.XtalPosXX + TL;
    t.pts.ToolYT[k] = TL;
  }
  if (lens) {
    // The lens column of this ray: from the lens face to the flat transducer, parallel to the
    // probe axis. Together the columns paint the lens body.
    t.Line(X1, Y1, X1 + axisX * TL, Y1 + axisY * TL, col.ColorDelay);
    canvas.SetDrawWidth(1);
  }
  if (i == N) {
    const HalvingPoint first = e.first, last{X1, Y1};
    if (lens) {
      // The lens outline: the transducer's side of the lens and a second line 1.2 TL out.
      if (cylinder) t.fore = col.ColorDelay;
      canvas.SetDrawWidth(4);
      t.Line(last.x + TL * axisX, last.y + TL * axisY, first.x + TL * axisX, first.y + TL * axisY, t.fore);
      t.Line(last.x + 1.2 * TL * axisX, last.y + 1.2 * TL * axisY, first.x + 1.2 * TL * axisX,
             first.y + 1.2 * TL * axisY, t.fore);
      canvas.SetDrawWidth(1);
    }
    if (cylinder && face) {
      canvas.SetDrawWidth(1);
      t.Line(last.x, last.y, first.x, first.y, col.ColorDelay);  // the chord across the transducer
    }
  }

  if (lens) {
    // The lens probe refracts at its curved face into the couplant.
    double bend;
    if (Refract(std::sin(Theta - p.Slope) * p.VelocityCouplant / p.VelocityDelay, bend)) {
      if (cylinder)
        CylinderBlock(t, i, ProbeKind::Lens, X1, Y1, Theta - bend);
      else
        PlateBlock(t, i, ProbeKind::Lens, X1, Y1, Theta - bend);
    }
  }
  if (curved) {
    // The curved transducer sends along the sphere's radius.
    if (cylinder)
      CylinderBlock(t, i, ProbeKind::Curved, X1, Y1, Theta);
    else
      PlateBlock(t, i, ProbeKind::Curved, X1, Y1, Theta);
  }
  if (face) LensFaceBlock(t, i, cylinder);
}

}  // namespace
}  // namespace forward

struct ForwardFan::Setup {
  explicit Setup(ParameterSet& p, const ForwardInput& in, Canvas& canvas, PointArrays& pts, Readouts& labels)
      : t(p, in, canvas, pts, labels) {}
  forward::Trace t;
};

ForwardFan::ForwardFan(ParameterSet& p, const ForwardInput& in) : p_(p), in_(in), height_(p.XtalPosY) {}

ForwardFan::~ForwardFan() { p_.XtalPosY = height_; }

bool ForwardFan::Begin(Canvas& canvas, PointArrays& pts, Readouts& labels) {
  using namespace forward;
  ParameterSet& p = p_;
  const ForwardInput& in = in_;
  setup_ = std::make_unique<Setup>(p, in, canvas, pts, labels);
  Trace& t = setup_->t;
  const TracerColors& col = in.colors;

  t.text1287 = Text(in, 1287);
  labels.Label6.clear();
  labels.Label7.clear();
  labels.Label8.clear();

  // During the trace XtalPosY holds the tilt-corrected height: tilting turns the probe about
  // the centre of its face, which stays at (XtalPosX, XtalPosY).
  const double R = p.XtalRadius;
  t.H = p.XtalPosY + (1 - std::cos(p.Slope)) * R;
  p.XtalPosY = t.H;

  const double w = canvas.ScaleWidth(), h = canvas.ScaleHeight();
  t.RayDiag = static_cast<float>(std::sqrt(w * w + h * h));
  t.Len50 = 50 * w;

  if (p.PipeRadius == 0 || p.PipeInnerRadius == 0) {
    labels.MarkRadiusBoxes = true;
    return false;
  }
  if (!Traceable(p, t.N)) return false;
  t.RefNo = std::fmin(std::fmax(p.RefNo, kMinRefNo), kMaxRefNo);  // a count that is no number: -1
  t.text1282 = Text(in, 1282);
  t.text1286 = Text(in, 1286);
  t.text1299 = Text(in, 1299);
  t.text1300 = Text(in, 1300);

  const bool cylinder = p.IsPipe != 0;
  if (p.IsPipe == 1) {
    double a = std::fabs(p.PipeInnerRadius / p.PipeRadius);
    double b = std::fabs(p.PipeRadius / p.PipeInnerRadius);
    if (a < 1)
      t.MaxL = std::sin(Arccos(a)) * p.PipeRadius;
    else if (b < 1)
      t.MaxL = std::sin(Arccos(b)) * p.PipeInnerRadius;
  }
  if (cylinder) t.ExcenX = std::sin(p.Slope) * R + p.Excentric;
  t.XtalPosXX = p.XtalPosX - std::sin(p.Slope) * R;
  double halfAperture = (p.XtalDiameter / 2) / R;
  t.MaxAngle = Arcsin(halfAperture);

  XtalDraw(canvas, p, col.ColorXtal, t.XtalPosXX, t.MaxAngle);
  t.fore = col.ColorXtal;

  if (cylinder) {
    PipeDraw3(canvas, p, t.XtalPosXX, t.ExcenX, col.ColorCircle, col.ColorThickness);
  } else {
    canvas.Line(canvas.ScaleLeft(), -p.RefPosition, canvas.ScaleLeft() + canvas.ScaleWidth(), -p.RefPosition,
                col.ColorThickness);
  }
  t.FaceOnXtal = false;
  return true;
}

int ForwardFan::HalfFan() const { return setup_ ? setup_->t.N : 0; }

struct ForwardFan::Range::Trace {
  std::optional<forward::Trace> t;
};

ForwardFan::Range::Range() = default;
ForwardFan::Range::~Range() = default;
ForwardFan::Range::Range(Range&&) noexcept = default;
ForwardFan::Range& ForwardFan::Range::operator=(Range&&) noexcept = default;

namespace {

ForwardFan::Edges TraceRays(forward::Trace& t, int from, int to) {
  ForwardFan::Edges e;
  for (int i = from; i < to && i < t.N; ++i) forward::FanRay(t, i, e);
  e.faceOnXtal = t.FaceOnXtal;
  e.firstHit = t.firstHit;
  return e;
}

}  // namespace

ForwardFan::Edges ForwardFan::Rays(int from, int to, Canvas& canvas, PointArrays& pts, Readouts& labels) const {
  forward::Trace t(setup_->t, canvas, pts, labels);
  return TraceRays(t, from, to);
}

ForwardFan::Edges ForwardFan::Rays(int from, int to, Range& range, Canvas& canvas, PointArrays& pts,
                                   Readouts& labels) const {
  if (!range.trace_) range.trace_ = std::make_unique<Range::Trace>();
  std::optional<forward::Trace>& t = range.trace_->t;
  const forward::Trace& s = setup_->t;
  if (t && &t->p == &s.p && &t->in == &s.in && &t->canvas == &canvas && &t->pts == &pts && &t->labels == &labels)
    t->Take(s);
  else
    t.emplace(s, canvas, pts, labels);
  return TraceRays(*t, from, to);
}

void ForwardFan::End(const Edges& edges) {
  using namespace forward;
  Trace& t = setup_->t;
  Edges e = edges;
  t.FaceOnXtal = e.faceOnXtal;
  t.firstHit = e.firstHit;
  FanRay(t, t.N, e);
  t.labels.Label9 = CalcXtalLength(p_, t.pts, in_.live);
}

ForwardFan::ViewUse ForwardFan::ViewUse::Join(const ViewUse& a, const ViewUse& b) {
  ViewUse u = a;
  u.rayDiag = a.rayDiag || b.rayDiag;
  u.inside = std::fmax(a.inside, b.inside);
  u.outside = std::fmin(a.outside, b.outside);
  return u;
}

ForwardFan::ViewUse ForwardFan::Used(const Range& range) {
  return range.trace_ && range.trace_->t ? range.trace_->t->use : ViewUse{};
}

bool ForwardFan::TracesAlike(const ViewUse& use) const {
  const forward::Trace& t = setup_->t;
  return (!use.rayDiag || use.rayDiagValue == t.RayDiag) && use.inside < t.Len50 && !(use.outside < t.Len50);
}

ForwardFan::Edges ForwardFan::Join(const Edges& a, const Edges& b) {
  // a covers rays before b's: the first ray's values come from a when it had it.
  Edges e = b;
  e.faceOnXtal = a.faceOnXtal || b.faceOnXtal;
  if (a.hasFirst) {
    e.hasFirst = true;
    e.xL = a.xL;
    e.yL = a.yL;
    e.aL = a.aL;
    e.first = a.first;
    e.firstHit = a.firstHit;
  }
  return e;
}

bool PicDraw(ParameterSet& p, const ForwardInput& in, Canvas& canvas, PointArrays& pts, Readouts& labels) {
  ForwardFan fan(p, in);
  if (!fan.Begin(canvas, pts, labels)) return false;
  fan.End(fan.Rays(-fan.HalfFan(), fan.HalfFan(), canvas, pts, labels));
  return true;
}

}  // namespace kavrel
