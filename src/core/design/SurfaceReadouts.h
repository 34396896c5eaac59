#pragma once
// Read-outs and outlines of the designed surface shared by the reverse tracer's passes.
#include <string>

#include "core/design/PicRevDraw.h"

namespace kavrel {

// Keeps the spacing of neighbouring surface points at the right edge (i = 1 - NN), the
// centre (i = 0) and the left edge (i = NN) of the fan; at the left edge writes the two
// ratios to the centre spacing into Label11. Does nothing while settings are loaded.
void CalDistanceGap(const std::string& s, int i, int NN, double x0OldT, double x0, double y0OldT, double y0,
                    const ReverseInput& in, DesignState& state, Readouts& labels);

// The cylinder of the reverse view with its centre cross: PipeDraw1 for the convex view
// (centre below the surface), PipeDraw2 for the concave view (centre above it). The
// cylinder touches y = 0 at focalX.
void PipeDraw1(const ParameterSet& p, double focalX, const ColorSet& set, Canvas& canvas);
void PipeDraw2(const ParameterSet& p, double focalX, const ColorSet& set, Canvas& canvas);

}  // namespace kavrel
