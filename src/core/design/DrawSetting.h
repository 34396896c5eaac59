#pragma once
// One setting drawn with the tracer of its mode: the reverse tracer for a setting taken in
// reverse-ray mode, the forward tracer otherwise.
#include <functional>
#include <string>

#include "core/design/PicRevDraw.h"
#include "core/trace/PicDraw.h"

namespace kavrel {

struct SettingInput {
  ColorSet set;             // the colour set, undimmed
  double brightness = 1.0;  // factor for the nine tracer colours
  std::string CommentText;
  LiveSwitches live;
  int ReferenceLines = 0;  // Check17
  std::function<std::string(int)> text;  // read-out texts; the string table when empty
};

// What the forward tracer is handed for a setting.
ForwardInput ForwardInputOf(const SettingInput& in);

// What a drawing reads of the point arrays, the read-outs and the design state it is handed
// (what the drawings before it left there): of the arrays only what the transducer-length
// read-out takes, computed last (Label9 = CalcXtalLength of the arrays as the drawing leaves
// them); of the read-outs nothing but what it wrote itself before; of the design state only in
// reverse-ray mode. Slots and read-outs it does not write stay as they were. The redraw relies
// on this to trace the memories at the same time and lay their results one over the other.
// True when the setting's tracer traced its fan (PicDraw, PicRevDraw).
bool DrawSetting(ParameterSet& p, const SettingInput& in, Canvas& canvas, PointArrays& pts, Readouts& labels,
                 DesignState& state);

}  // namespace kavrel
