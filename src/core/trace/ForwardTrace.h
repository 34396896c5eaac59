#pragma once
// Working state of one forward trace and the pieces of the tracer that share it: the frame
// (PicDraw.cpp), the plate (PlateTrace.cpp), the entry into a cylinder (CylinderTrace.cpp),
// the curved transducer with a lens face (LensFace.cpp) and the rays in the cylinder wall
// (LinsDraw.cpp). Not for use outside the tracer.
//
// Working x values are relative to XtalPosXX, the centre line of the transducer sphere, and
// are made absolute when drawn; y values are absolute. A direction is an angle from the
// vertical: a step of length L along Alfa moves a point by (−L·sin Alfa, −L·cos Alfa).
#include <cmath>
#include <string>

#include "core/model/ParameterSet.h"
#include "core/trace/Canvas.h"
#include "core/trace/Halving.h"
#include "core/trace/PicDraw.h"

namespace kavrel::forward {

enum class ProbeKind { Lens, Curved, LensFace };

struct Trace {
  Trace(ParameterSet& p_, const ForwardInput& in_, Canvas& canvas_, PointArrays& pts_, Readouts& labels_)
      : p(p_), in(in_), canvas(canvas_), pts(pts_), labels(labels_), col(in_.colors) {}
  // The same trace, ready for its rays, on another canvas, arrays and read-outs: the values
  // the setup worked out are taken, what the rays gather starts anew.
  Trace(const Trace& setup, Canvas& canvas_, PointArrays& pts_, Readouts& labels_)
      : p(setup.p), in(setup.in), canvas(canvas_), pts(pts_), labels(labels_), col(setup.col) {
    Take(setup);
  }
  void Take(const Trace& setup) {
    H = setup.H;
    XtalPosXX = setup.XtalPosXX;
    ExcenX = setup.ExcenX;
    MaxAngle = setup.MaxAngle;
    MaxL = setup.MaxL;
    RayDiag = setup.RayDiag;
    Len50 = setup.Len50;
    RefNo = setup.RefNo;
    N = setup.N;
    fore = setup.fore;
    text1282 = setup.text1282;
    text1286 = setup.text1286;
    text1287 = setup.text1287;
    text1299 = setup.text1299;
    text1300 = setup.text1300;
    FaceOnXtal = false;
    firstHit = HalvingPoint{};
    use = ForwardFan::ViewUse{};
    use.rayDiagValue = RayDiag;
  }

  ParameterSet& p;
  const ForwardInput& in;
  Canvas& canvas;
  PointArrays& pts;
  Readouts& labels;
  const TracerColors& col;

  double H = 0;          // tilt-corrected height, held in p.XtalPosY during the trace
  double XtalPosXX = 0;  // x of the transducer sphere's centre line (absolute)
  double ExcenX = 0;     // x of the cylinder's centre line, relative to XtalPosXX
  double MaxAngle = 0;   // half aperture of the fan
  double MaxL = 0;       // longest distance from the entry circle to the second circle
  double RayDiag = 0;    // length of the straight rays (read through StraightLength)
  double Len50 = 0;      // culling limit of the plate's legs (read through WithinLen50)
  double RefNo = 0;      // reflection count, held to -1..15
  int N = 0;             // the fan has 2N + 1 rays
  Color fore = 0;        // the picture's drawing colour
  std::string text1282, text1286, text1287, text1299, text1300;

  // The lens-face type: whether any face hit lies on its transducer point; the hit of the
  // first ray, for drawing the face with the last.
  bool FaceOnXtal = false;
  HalvingPoint firstHit;
  // What the rays read of the view.
  ForwardFan::ViewUse use;

  double StraightLength() {
    use.rayDiag = true;
    return RayDiag;
  }
  // Whether a leg's distance x lies within the limit.
  bool WithinLen50(double x) {
    const double d = std::fabs(x);
    const bool within = d < Len50;
    if (within)
      use.inside = std::fmax(use.inside, d);
    else if (d == d)  // a distance that is no number is beyond any limit
      use.outside = std::fmin(use.outside, d);
    return within;
  }

  // A line between two points given in working coordinates (x relative to XtalPosXX).
  void Line(double x1, double y1, double x2, double y2, Color c) {
    canvas.Line(x1 + XtalPosXX, y1, x2 + XtalPosXX, y2, c);
  }
  // A line in drawing coordinates, lengthened beyond its end by ExtRate times its length when
  // extend is set; Leg takes working coordinates.
  void ExtendedLine(double x1, double y1, double x2, double y2, Color c, bool extend);
  void Leg(double x1, double y1, double x2, double y2, Color c, bool extend) {
    ExtendedLine(x1 + XtalPosXX, y1, x2 + XtalPosXX, y2, c, extend);
  }
  // A tool mark: a point, then (exclusive-or) a circle of the tool's radius, in absolute
  // coordinates.
  void ToolMark(double x, double y, Color point, Color circle);
  // The marks of the first tool path (along the transducer) and of the second (along the
  // lens face), at a tool point in working coordinates.
  void ToolMark1(double xAbs, double y);
  void ToolMark2(double xRel, double y);
};

// Refraction: the angle whose sine is s, only when −1 < s < 1 holds strictly.
bool Refract(double s, double& angle);

// The tool centre on the segment P1 -> P2: ToolDia/2 from P1 toward P2, or away from P2 when
// outside is set (the "O" tool side); P1 itself when the segment has no length.
HalvingPoint ToolPoint(double x1, double y1, double x2, double y2, double toolDia, bool outside);

// The entry point's distance from the cylinder's centre line, into Label8.
void ExcenDisp(Trace& t, double Xa);

// Plate: the couplant segment and what follows in the plate for the lens probe and the
// curved transducer, from the start point (X1, Y1) in direction Alfa.
void PlateBlock(Trace& t, int i, ProbeKind kind, double X1, double Y1, double Alfa);

// Plate: the longitudinal and transverse waves from the entry point (entryX, 0), with the
// sines X and Xt of their refraction angles.
struct PlateStyle {
  bool extendCentreTransStraight = false;  // the lens probe's centre transverse straight ray
  bool extendUpLong = true;                // upward longitudinal legs lengthened
};
void PlateMaterial(Trace& t, int i, double entryX, double X, double Xt, PlateStyle style);

// Cylinder: from the start point (X1, Y1) in direction Alfa to the entry circle, the entry
// read-outs and the rays in the material.
void CylinderBlock(Trace& t, int i, ProbeKind kind, double X1, double Y1, double Alfa);

// The curved transducer with a lens face, for ray i, in either geometry.
void LensFaceBlock(Trace& t, int i, bool cylinder);

// The rays inside the cylinder wall from the entry point (X1, Y1), with the direction Xd of
// the normal into the material and the sines X and Xt of the two refraction angles.
void LinsDraw(Trace& t, int i, double X1, double Y1, double Xd, double X, double Xt);

}  // namespace kavrel::forward
