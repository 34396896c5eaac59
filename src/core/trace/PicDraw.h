#pragma once
// The forward tracer: from the transducer through lens and couplant into the part.
#include "model/ParameterSet.h"
#include "trace/Canvas.h"
#include "trace/Colors.h"
#include "trace/PointArrays.h"
#include "trace/Readouts.h"

namespace kavrel {

struct ForwardInput {
  TracerColors colors;       // the nine colours, already dimmed
  Color ColorToolPos = 0;    // tool-path marks (never dimmed)
  LiveSwitches live;
};

// Draws one setting on the canvas (whose scale Axis has set), writes the point-array slots
// and the read-outs. p.XtalPosY is restored before it returns.
void PicDraw(ParameterSet& p, const ForwardInput& in, Canvas& canvas, PointArrays& pts, Readouts& labels);

}  // namespace kavrel
