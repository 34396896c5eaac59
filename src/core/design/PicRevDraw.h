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
// point-array slots and the read-outs. p.ToolDia becomes its absolute value.
void PicRevDraw(ParameterSet& p, const ReverseInput& in, Canvas& canvas, PointArrays& pts, Readouts& labels,
                DesignState& state);

// Lines normal to the designed surface, drawn after the current setting.
void VerticalLineDrew(const ParameterSet& p, const ColorSet& set, Canvas& canvas, const PointArrays& pts);

}  // namespace kavrel
