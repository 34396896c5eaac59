/*
 * Builds the caption that gives the tool path's end points and the length of the transducer
 * polyline. The live switches choose which slot arrays are read, and the ray count decides how
 * many slots are in use.
 */
#include "core/trace/XtalLength.h"

#include <algorithm>
#include <cmath>

#include "core/model/Numbers.h"

namespace kavrel {
namespace {

// Last slot of a fan of 2 NN + 1 rays, kept inside the arrays whatever count a file or a
// memory brings.
int LastSlot(double rayCount) {
  // A ray count of 41 gives nn = 20 and last slot 40; 5000 is capped at 1024. The cap is applied
  // while the value is still a double, because converting an oversized double to int is undefined.
  double nn = IntFloor(rayCount / 2);
  if (!std::isfinite(nn) || nn < 0) return 0;
  return static_cast<int>(std::min(2 * nn, static_cast<double>(kPointSlots - 1)));
}

// Sums the straight distances between neighbouring slots 0 to last. With last = 0 the loop doesn't
// run: the length is 0 and both end points are slot 0.
std::string LengthPart(const PointArrays::Slots& toolX, const PointArrays::Slots& toolY, const PointArrays::Slots& shapeX,
                 const PointArrays::Slots& shapeY, int last) {
  double len = 0;
  for (int k = 0; k < last; ++k) len += std::hypot(shapeX[k + 1] - shapeX[k], shapeY[k + 1] - shapeY[k]);
  auto f = [](double v) { return FormatNumber(v, "###0.##"); };
  std::string s = "  ";
  s += "Tool Len=(" + f(toolX[0]) + ": " + f(toolY[0]) + ")-(" + f(toolX[last]) + ": " + f(toolY[last]) + ")  ";
  s += " X'tal Len=(" + f(shapeX[0]) + ": " + f(shapeY[0]) + ")-(" + f(shapeX[last]) + ": " + f(shapeY[last]) +
       ")=" + FormatNumber(len, "####.#");
  return s;
}

}  // namespace

std::string CalcXtalLength(const ParameterSet& p, const PointArrays& pts, const LiveSwitches& live) {
  const int last = LastSlot(p.RayCount);
  std::string label;
  if (live.ReverseMode == 0) label += LengthPart(pts.ToolX, pts.ToolY, pts.ShapeX, pts.ShapeY, last);
  // In reverse mode the two parts are independent: both may be appended, longitudinal first, or
  // neither, which leaves the caption empty.
  if (live.ReverseMode == 1 && live.Longitudinal == 1) label += LengthPart(pts.ToolX, pts.ToolY, pts.ShapeX, pts.ShapeY, last);
  if (live.ReverseMode == 1 && live.Transverse == 1) label += LengthPart(pts.ToolXT, pts.ToolYT, pts.ShapeXT, pts.ShapeYT, last);
  return label;
}

}  // namespace kavrel
