#pragma once
// One setting drawn with the tracer of its mode: the reverse tracer for a setting taken in
// reverse-ray mode, the forward tracer otherwise.
#include <functional>
#include <string>

#include "design/PicRevDraw.h"
#include "trace/PicDraw.h"

namespace kavrel {

struct SettingInput {
  ColorSet set;             // the colour set, undimmed
  double brightness = 1.0;  // factor for the nine tracer colours
  std::string CommentText;
  LiveSwitches live;
  int ReferenceLines = 0;  // Check17
  std::function<std::string(int)> text;  // read-out texts; the string table when empty
};

void DrawSetting(ParameterSet& p, const SettingInput& in, Canvas& canvas, PointArrays& pts, Readouts& labels,
                 DesignState& state);

}  // namespace kavrel
