#pragma once
// The reverse tracer: from a chosen wavefront back to the transducer or lens surface.
#include <functional>
#include <string>

#include "core/model/ParameterSet.h"
#include "core/trace/Canvas.h"
#include "core/trace/Colors.h"
#include "core/trace/PointArrays.h"
#include "core/trace/Readouts.h"

namespace kavrel {

struct ReverseInput {
  TracerColors colors;  // the nine colours, already dimmed
  ColorSet set;         // ColorRevRay, ColorPipe, ColorMatLong, ColorMatTrans, ColorToolPos, undimmed
  std::string CommentText;
  LiveSwitches live;
  int ReferenceLines = 0;  // Check17 "Rev.": reference lines along the plate surface's normals
  // The string table by number (the read-out prefixes); an empty function gives "".
  std::function<std::string(int)> text;
};

// State the designed-surface read-outs keep from one drawing to the next.
struct DesignState {
  double PitchDist[3] = {0, 0, 0};
};

// Draws one reverse-ray setting on the canvas (whose scale Axis has set), writes the
// point-array slots and the read-outs. p.ToolDia becomes its absolute value. True when it
// traced the fan, so that the arrays hold this setting's design (but for a wave that is
// switched off); false when it stopped before: too few rays for a fan, a fan larger than the
// arrays, a velocity it would divide by that is 0, or a concave equiangular wavefront whose
// sources lie inside the bore (the pipe is then drawn and Label9 says that nothing was
// designed).
bool PicRevDraw(ParameterSet& p, const ReverseInput& in, Canvas& canvas, PointArrays& pts, Readouts& labels,
                DesignState& state);

// Lines normal to the designed surface, drawn after the current setting.
void VerticalLineDrew(const ParameterSet& p, const ColorSet& set, Canvas& canvas, const PointArrays& pts);

}  // namespace kavrel
