#pragma once
// The forward tracer: from the transducer through lens and couplant into the part.
#include <functional>
#include <string>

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
  // The string table (read-out prefixes such as 1282, 1286, 1287, 1299, 1300). The program
  // wires it to LoadResString; without it the prefixes are empty.
  std::function<std::string(int)> text;
};

// Draws one setting on the canvas (whose scale Axis has set), writes the point-array slots
// and the read-outs. p.XtalPosY is restored before it returns.
//
// A setting that cannot be traced is skipped whole, before anything is drawn: a cylinder
// radius of 0 (labels.MarkRadiusBoxes is then set), a curvature radius of 0, a ray count
// that gives no fan (below 2) or more rays than the point arrays hold (above 1025), a
// couplant velocity of 0, or a lens velocity of 0 with a lens type switched on. A reflection
// count outside 0..15 is held to that range.
void PicDraw(ParameterSet& p, const ForwardInput& in, Canvas& canvas, PointArrays& pts, Readouts& labels);

}  // namespace kavrel
