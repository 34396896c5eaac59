/*
 * Hands one setting to the reverse tracer when RevRayMode is 1 and to the forward tracer
 * otherwise, and returns that tracer's result.
 */
#include "core/design/DrawSetting.h"

#include "core/resources/StringTable.h"

namespace kavrel {

namespace {

std::function<std::string(int)> TextOf(const SettingInput& in) {
  // With no function given the texts come from the string table, so neither tracer is handed an
  // empty function.
  if (in.text) return in.text;
  return [](int id) { return LoadResString(id); };
}

}  // namespace

ForwardInput ForwardInputOf(const SettingInput& in) {
  ForwardInput f;
  f.colors = MakeTracerColors(in.set, in.brightness);
  f.ColorToolPos = in.set.ColorToolPos;
  f.live = in.live;
  f.text = TextOf(in);
  return f;
}

bool DrawSetting(ParameterSet& p, const SettingInput& in, Canvas& canvas, PointArrays& pts, Readouts& labels,
                 DesignState& state) {
  if (p.RevRayMode == 1) {
    const std::function<std::string(int)> text = TextOf(in);
    const TracerColors colors = MakeTracerColors(in.set, in.brightness);
    // The reverse tracer takes the colours both ways: colors has the brightness applied, set stays
    // undimmed.
    ReverseInput r;
    r.colors = colors;
    r.set = in.set;
    r.CommentText = in.CommentText;
    r.live = in.live;
    r.ReferenceLines = in.ReferenceLines;
    r.text = text;
    return PicRevDraw(p, r, canvas, pts, labels, state);
  }
  return PicDraw(p, ForwardInputOf(in), canvas, pts, labels);
}

}  // namespace kavrel
