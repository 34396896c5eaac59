#include "core/design/SurfaceReadouts.h"

#include <algorithm>
#include <cmath>

#include "core/model/Numbers.h"
#include "core/trace/Angles.h"

namespace kavrel {

void CalDistanceGap(const std::string& s, int i, int NN, double x0OldT, double x0, double y0OldT, double y0,
                    const ReverseInput& in, DesignState& state, Readouts& labels) {
  if (in.live.Loading) return;
  double d = std::sqrt((x0OldT - x0) * (x0OldT - x0) + (y0OldT - y0) * (y0OldT - y0));
  if (i == 1 - NN) {
    state.PitchDist[0] = d;
  } else if (i == 0) {
    state.PitchDist[1] = d;
  } else if (i == NN) {
    state.PitchDist[2] = d;
    if (state.PitchDist[1] != 0) {
      labels.Label11 = in.CommentText + s + "Pitch(Right:Center:Left)=" +
                       FormatNumber(state.PitchDist[0] / state.PitchDist[1], "#0.00") + ": 1 :" +
                       FormatNumber(state.PitchDist[2] / state.PitchDist[1], "#0.00") + " ";
    }
  }
}

void VerticalLineDrew(const ParameterSet& p, const ColorSet& set, Canvas& canvas, const PointArrays& pts) {
  // Inner slots of the fan; a count from a file or a memory never reaches past the arrays.
  double last = RoundHalfEven(p.RayCount - 2);
  if (!(last >= 1)) return;
  const int kLast = static_cast<int>(std::min(last, static_cast<double>(kPointSlots - 2)));

  auto normal = [&](const PointArrays::Slots& X, const PointArrays::Slots& Y, int k, Color color) {
    if (Y[k - 1] != Y[k + 1]) {
      double m = (X[k - 1] - X[k + 1]) / (Y[k - 1] - Y[k + 1]);
      if (m != 0) {
        canvas.Line(X[k] + 1.1 * Y[k] / m, -0.1 * Y[k], X[k], Y[k], color);
      } else {
        // The neighbours stand one above the other: the normal is horizontal and never
        // reaches the surface line, so it is drawn through the point, as far to each
        // side as the other normals drop.
        double w = 1.1 * std::fabs(Y[k]);
        canvas.Line(X[k] - w, Y[k], X[k] + w, Y[k], color);
      }
    } else {
      canvas.Line(X[k], 0, X[k], Y[k], color);
    }
  };
  const Color trans = lBrightness(set.ColorMatTrans, 0.25), lon = lBrightness(set.ColorMatLong, 0.25);
  // Slot by slot, the transverse normal and then the longitudinal one over it.
  for (int k = 1; k <= kLast; ++k) {
    if (p.ShowTrans != 0) normal(pts.ShapeXT, pts.ShapeYT, k, trans);
    if (p.ShowLong != 0) normal(pts.ShapeX, pts.ShapeY, k, lon);
  }
}

namespace {

void PipeDraw(const ParameterSet& p, double cx, double cy, const ColorSet& set, Canvas& canvas) {
  canvas.Circle(cx, cy, p.PipeRadius, lBrightness(set.ColorPipe, 0.8));
  Color half = lBrightness(set.ColorPipe, 0.5);
  if (p.ShowInOut != 0) canvas.Circle(cx, cy, p.PipeInnerRadius, half);
  canvas.Line(cx - canvas.ScaleWidth() / 10, cy, cx + canvas.ScaleWidth() / 10, cy, half);
  canvas.Line(cx, cy + canvas.ScaleHeight() / 10, cx, cy - canvas.ScaleHeight() / 10, half);
}

}  // namespace

void PipeDraw1(const ParameterSet& p, double focalX, const ColorSet& set, Canvas& canvas) {
  PipeDraw(p, focalX, -p.PipeRadius, set, canvas);
}

void PipeDraw2(const ParameterSet& p, double focalX, const ColorSet& set, Canvas& canvas) {
  PipeDraw(p, focalX, p.PipeRadius, set, canvas);
}

}  // namespace kavrel
