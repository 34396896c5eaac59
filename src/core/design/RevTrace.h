#pragma once
// Shared working state of one reverse-tracer call and the small steps all its passes use.
// Internal to the design folder.
#include <cmath>
#include <string>

#include "core/design/PicRevDraw.h"
#include "core/model/WavefrontKind.h"

namespace kavrel {


struct Vec {
  double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(double k, Vec a) { return {k * a.x, k * a.y}; }
inline double Dist(Vec a, Vec b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }
inline Vec Dir(double angle) { return {std::sin(angle), std::cos(angle)}; }

// arctan(num / den) where a zero denominator means a direction at right angles (or, with a
// zero numerator too, no deviation at all) instead of a division by zero.
double AtanRatio(double num, double den);

// Time left of t (µs) after a leg from a to b in a medium of velocity v (m/s): exactly 0
// when the leg takes the whole time but for rounding.
double TimeLeft(double t, Vec a, Vec b, double v);

struct RevContext {
  ParameterSet& p;
  const ReverseInput& in;
  Canvas& canvas;
  PointArrays& pts;
  Readouts& labels;
  DesignState& state;

  // Working copies of the reverse meaning of the parameters.
  double FocalY = 0, FocalX = 0, RevTime = 0, ViewAngle = 0, CentreAngle = 0, DelayPos = 0;
  int NN = 0;      // half fan: rays j = -NN..NN in slots NN + j
  double h = 0;    // half view angle, radians
  bool rev = false;  // "Rev." as read once at the start of the call
  bool toolOutside = false;  // tool side "O", read once
  bool kindLine = false, kindVirtual = false;  // the wavefront kind, read once

  std::string Text(int id) const { return in.text ? in.text(id) : std::string(); }
  const TracerColors& c() const { return in.colors; }

  // Source of ray j on the wavefront, with fx as the focus x.
  Vec Source(int j, double fx) const;
  // The fan's direction of ray j.
  double Theta(int j) const { return h / NN * j + CentreAngle; }

  // Line and virtual-point markers; label is the prefix of the wavefront length in Label8.
  void FocusCross(double fx);
  void LineMarker(double fx, const std::string& label);
  void VirtualMarker(double fx, const std::string& label);

  // From the point P on the lens plane, reached at angle a in the couplant with t left, the
  // ray refracts into the lens and runs out its time there (when it can refract): K becomes
  // the plane point and P the end. The centre ray reports its angle in the lens.
  void IntoLens(Vec& K, Vec& P, double a, double t, int j);

  // Tool centre half a tool diameter from p along the last segment from k (beyond p when
  // the tool is outside).
  Vec ToolCentre(Vec p, Vec k) const;
  // Point and exclusive-or circle of a tool mark.
  void ToolMark(Vec w, Color point, Color circle, bool drawPoint);
  // Tool arrays after the last slot of the fan.
  void ClearToolTail();
};

void PlateFan(RevContext& ctx);
void CylinderPasses(RevContext& ctx);
void EquiangularLoop(RevContext& ctx);

// Whether a setting can be drawn without dividing by zero or taking the root of a negative
// number; checked before anything is drawn.
bool PlateDrawable(const RevContext& ctx);
bool CylinderDrawable(const RevContext& ctx);
bool EquiangularDrawable(const RevContext& ctx);
// A concave equiangular wavefront whose source circle lies inside the bore (its radius below
// the bore's) has no search step and designs no surface.
bool EquiangularSourcesInBore(const RevContext& ctx);

}  // namespace kavrel
