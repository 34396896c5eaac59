#include "design/DrawSetting.h"

#include "resources/StringTable.h"

namespace kavrel {

void DrawSetting(ParameterSet& p, const SettingInput& in, Canvas& canvas, PointArrays& pts, Readouts& labels,
                 DesignState& state) {
  std::function<std::string(int)> text = in.text;
  if (!text) text = [](int id) { return LoadResString(id); };
  const TracerColors colors = MakeTracerColors(in.set, in.brightness);
  if (p.RevRayMode == 1) {
    ReverseInput r;
    r.colors = colors;
    r.set = in.set;
    r.CommentText = in.CommentText;
    r.live = in.live;
    r.ReferenceLines = in.ReferenceLines;
    r.text = text;
    PicRevDraw(p, r, canvas, pts, labels, state);
  } else {
    ForwardInput f;
    f.colors = colors;
    f.ColorToolPos = in.set.ColorToolPos;
    f.live = in.live;
    f.text = text;
    PicDraw(p, f, canvas, pts, labels);
  }
}

}  // namespace kavrel
