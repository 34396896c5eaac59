/*
 * Draws the stored memories and the current setting, tracing in parallel where the result matches
 * drawing in sequence. Draw traces each drawn layer on its own canvas into arrays and read-outs
 * filled with marks, appends the primitives to the picture in layer order and lays what was
 * written over the shared state. The traces stay with a key of their inputs, so an unchanged
 * picture can be reused. When separate traces cannot stand for the sequence, InOrder draws one
 * layer after the other. DrawCurrent splits the current fan into ranges by the same marking
 * method.
 */
#include "trace/MemoryLayers.h"

#include <cstring>

#include "trace/XtalLength.h"

namespace kavrel {
namespace {

// The marks a memory's own arrays and read-outs are filled with before it is traced: a NaN
// no computation gives, a text no read-out holds, a colour outside 0x00BBGGRR.
constexpr std::uint64_t kUnsetBits = 0x7FF4B1A5C0DE0001ull;
const std::string kUnsetText = "\x01unset\x01";
constexpr Color kUnsetColor = 0xFFFFFFFFu;

// Copies the bits so that the slot holds exactly the pattern IsUnset looks for.
double UnsetSlot() {
  double d;
  std::memcpy(&d, &kUnsetBits, sizeof d);
  return d;
}

// Compares bits, because a NaN is unequal even to itself and == would never find the mark.
bool IsUnset(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits == kUnsetBits;
}

// Hands f the matching arrays of a and b in pairs. Callers that only fill pass the same object
// twice and ignore the second argument.
template <class F>
void ForEachSlots(PointArrays& a, const PointArrays& b, F f) {
  f(a.ToolX, b.ToolX);
  f(a.ToolY, b.ToolY);
  f(a.ToolXT, b.ToolXT);
  f(a.ToolYT, b.ToolYT);
  f(a.ShapeX, b.ShapeX);
  f(a.ShapeY, b.ShapeY);
  f(a.ShapeXT, b.ShapeXT);
  f(a.ShapeYT, b.ShapeYT);
}

// Label9 is not among these: LayOver computes it anew instead of copying it, so callers that fill
// or check the marks must handle it themselves.
template <class F>
void ForEachText(Readouts& a, const Readouts& b, F f) {
  f(a.Label6, b.Label6);
  f(a.Label7, b.Label7);
  f(a.Label8, b.Label8);
  f(a.Label11, b.Label11);
  f(a.Label12, b.Label12);
}

template <class F>
void ForEachFore(Readouts& a, const Readouts& b, F f) {
  f(a.Label6Fore, b.Label6Fore);
  f(a.Label7Fore, b.Label7Fore);
  f(a.Label8Fore, b.Label8Fore);
}

// Gathers the inputs by which Draw decides whether the kept traces still apply. An input that
// changes the drawing but is not in the key would let an outdated picture be reused.
MemoryPictureKey KeyOf(const Canvas& c, const MemoryRedraw& in, const DesignState& design) {
  MemoryPictureKey k;
  k.pixelWidth = c.PixelWidth();
  k.pixelHeight = c.PixelHeight();
  k.left = c.ScaleLeft();
  k.top = c.ScaleTop();
  k.width = c.ScaleWidth();
  k.height = c.ScaleHeight();
  k.drawWidth = c.DrawWidth();
  k.style = c.Style();
  k.mode = c.Mode();
  k.background = in.background;
  k.colors = in.colors;
  k.VScroll2 = in.axis.VScroll2;
  k.VScroll1 = in.axis.VScroll1;
  k.HScroll1 = in.axis.HScroll1;
  k.Label5 = in.axis.Label5;
  k.language = CurrentLanguage();
  bool reverse = false;
  for (std::size_t j = 0; j < in.layers.size(); ++j) {
    const MemoryLayer& m = in.layers[j];
    MemoryPictureKey::Layer& l = k.layers[j];
    l.drawn = m.drawn;
    // For a hidden layer only the drawn flag counts, so editing a memory that is not shown does
    // not force a new trace.
    if (!m.drawn) continue;
    l.p = m.p;
    l.set = m.in.set;
    l.brightness = m.in.brightness;
    l.CommentText = m.in.CommentText;
    l.ReverseMode = m.in.live.ReverseMode;
    l.Longitudinal = m.in.live.Longitudinal;
    l.Transverse = m.in.live.Transverse;
    l.loading = m.in.live.Loading;
    l.ReferenceLines = m.in.ReferenceLines;
    reverse = reverse || m.p.RevRayMode == 1;
  }
  // The pitch distances enter the key only when a drawn layer has RevRayMode 1; otherwise a change
  // in them leaves the key equal.
  if (reverse) std::copy(std::begin(design.PitchDist), std::end(design.PitchDist), k.pitchDist.begin());
  return k;
}

}  // namespace

// Starts the trace's canvas with the size, scale and pen state of the given one, marks the outputs
// as unwritten and draws the layer. The parameters and the design state are copies, so what
// DrawSetting changes in them stays in the trace until LayOver.
void MemoryLayers::TraceAlone(Trace& t, MemoryLayer& layer, const Canvas& start, const DesignState& design) {
  t.canvas.Reset(start.PixelWidth(), start.PixelHeight());
  t.canvas.SetScale(start.ScaleLeft(), start.ScaleTop(), start.ScaleWidth(), start.ScaleHeight());
  t.canvas.SetDrawWidth(start.DrawWidth());
  t.canvas.SetLineStyle(start.Style());
  t.canvas.SetDrawMode(start.Mode());
  t.p = layer.p;
  ForEachSlots(t.pts, t.pts, [](PointArrays::Slots& s, const PointArrays::Slots&) { s.fill(UnsetSlot()); });
  ForEachText(t.labels, t.labels, [](std::string& s, const std::string&) { s = kUnsetText; });
  ForEachFore(t.labels, t.labels, [](Color& c, const Color&) { c = kUnsetColor; });
  t.labels.Label9 = kUnsetText;
  t.labels.MarkRadiusBoxes = false;
  t.design = design;
  DrawSetting(t.p, layer.in, t.canvas, t.pts, t.labels, t.design);
}

// Copies only what the trace wrote; a slot or read-out still holding its mark keeps the value
// already there. If A wrote a slot and B did not, A's value survives B. Layers must therefore be
// laid over in drawing order, so that the later one wins where both wrote.
void MemoryLayers::LayOver(const Trace& t, const MemoryLayer& layer, PointArrays& pts, Readouts& labels,
                           DesignState& design) {
  ForEachSlots(pts, t.pts, [](PointArrays::Slots& to, const PointArrays::Slots& from) {
    for (int k = 0; k < kPointSlots; ++k)
      if (!IsUnset(from[k])) to[k] = from[k];
  });
  ForEachText(labels, t.labels, [](std::string& to, const std::string& from) {
    if (from != kUnsetText) to = from;
  });
  ForEachFore(labels, t.labels, [](Color& to, const Color& from) {
    if (from != kUnsetColor) to = from;
  });
  // The transducer length is read over the arrays as this drawing leaves them.
  if (t.labels.Label9 != kUnsetText) labels.Label9 = CalcXtalLength(t.p, pts, layer.in.live);
  // Only a drawing with RevRayMode 1 passes its design state on, and then as a whole.
  if (layer.p.RevRayMode == 1) design = t.design;
}

// Finds read-outs that begin with the mark but are longer, such as the mark followed by "5". Such
// a text was extended without being set first, so its right value depends on an earlier drawing
// that the trace did not see.
bool MemoryLayers::WroteAppended(const Readouts& r) {
  bool appended = false;
  // ForEachText wants a writable first argument; the copy only satisfies that.
  Readouts copy = r;
  ForEachText(copy, r, [&](std::string&, const std::string& s) {
    appended = appended || (s != kUnsetText && s.compare(0, kUnsetText.size(), kUnsetText) == 0);
  });
  return appended || (r.Label9 != kUnsetText && r.Label9.compare(0, kUnsetText.size(), kUnsetText) == 0);
}

// Compares pen and scale but not the pixel size, which TraceAlone takes from the starting canvas
// anyway.
bool MemoryLayers::SameState(const Canvas& a, const Canvas& b) {
  return a.DrawWidth() == b.DrawWidth() && a.Style() == b.Style() && a.Mode() == b.Mode() &&
         a.ScaleLeft() == b.ScaleLeft() && a.ScaleTop() == b.ScaleTop() && a.ScaleWidth() == b.ScaleWidth() &&
         a.ScaleHeight() == b.ScaleHeight();
}

// Draws the layers directly on the shared state, so each one sees what the one before it left
// there. Draw falls back to this when there is no picture, no drawn layer or no sound separate
// trace.
std::string MemoryLayers::InOrder(Canvas& canvas, MemoryRedraw& in, PointArrays& pts, Readouts& labels,
                                  DesignState& design) {
  canvas.Clear(in.background);
  std::string caption = Axis(canvas, in.colors, in.axis);
  for (MemoryLayer& m : in.layers) {
    if (!m.drawn) continue;
    // DrawSetting works on a copy, which leaves the layer's own parameters as the caller gave
    // them.
    ParameterSet p = m.p;
    DrawSetting(p, m.in, canvas, pts, labels, design);
    // Moves the flag from the shared read-outs to the layer and clears it, so that the next layer
    // does not inherit it.
    m.markRadiusBoxes = labels.MarkRadiusBoxes;
    labels.MarkRadiusBoxes = false;
  }
  return caption;
}

// Without a raster picture, or with RevRayMode 1, the setting is drawn in one piece. Otherwise
// Begin must succeed before any ray is traced, and End closes the fan once, either inside TraceFan
// or here after the whole fan has been traced in one go.
void MemoryLayers::DrawCurrent(ParameterSet& p, const SettingInput& in, Canvas& canvas, RasterCanvas* picture,
                               PointArrays& pts, Readouts& labels, DesignState& design) {
  if (!picture || p.RevRayMode == 1) {
    DrawSetting(p, in, canvas, pts, labels, design);
    return;
  }
  forward_ = ForwardInputOf(in);
  ForwardFan fan(p, forward_);
  if (!fan.Begin(*picture, pts, labels)) return;
  if (!TraceFan(fan, *picture, pts, labels)) fan.End(fan.Rays(-fan.HalfFan(), fan.HalfFan(), *picture, pts, labels));
}

// Traces the fan in ranges and lays them over; false when they cannot stand for the fan
// traced in one go (a range changed the canvas state or appended to a read-out it had not
// written), and nothing of them is kept.
bool MemoryLayers::TraceFan(ForwardFan& fan, RasterCanvas& picture, PointArrays& pts, Readouts& labels) {
  constexpr int kRaysPerRange = 32;
  if (!fanCrew_) fanCrew_ = std::make_unique<PaintCrew>();
  const int N = fan.HalfFan(), rays = 2 * N;
  // Each range gets at least 32 rays: a half fan of 100 gives 200 rays and at most 6 ranges, fewer
  // if the crew is smaller. Below 64 rays there is nothing to split.
  const int n = std::min(fanCrew_->Size(), rays / kRaysPerRange);
  if (n < 2) return false;
  // Grown before the crew starts, because the workers hold references into the vector and a resize
  // would move its elements.
  if (ranges_.size() < static_cast<std::size_t>(n)) ranges_.resize(static_cast<std::size_t>(n));
  // First ray of range r, which is also the end bound of range r - 1, so the ranges meet without a
  // gap. With N = 100 and n = 3 the bounds are -100, -34, 33 and 100. The product is taken in 64
  // bits so that it cannot overflow.
  auto from = [&](int r) { return -N + static_cast<int>(static_cast<long long>(rays) * r / n); };
  fanCrew_->Run(n, [&](int r) {
    Range& g = ranges_[static_cast<std::size_t>(r)];
    g.canvas.Reset(picture.PixelWidth(), picture.PixelHeight());
    g.canvas.SetScale(picture.ScaleLeft(), picture.ScaleTop(), picture.ScaleWidth(), picture.ScaleHeight());
    g.canvas.SetDrawWidth(picture.DrawWidth());
    g.canvas.SetLineStyle(picture.Style());
    g.canvas.SetDrawMode(picture.Mode());
    ForEachText(g.labels, g.labels, [](std::string& t, const std::string&) { t = kUnsetText; });
    ForEachFore(g.labels, g.labels, [](Color& c, const Color&) { c = kUnsetColor; });
    g.labels.Label9 = kUnsetText;
    g.edges = fan.Rays(from(r), from(r + 1), g.trace, g.canvas, pts, g.labels);
  });
  // All ranges are checked before the first is appended, so a refusal leaves the picture's list
  // and the read-outs untouched for the trace in one go. A changed pen width is no reason to
  // refuse, since it is carried over below.
  for (int r = 0; r < n; ++r) {
    const Range& g = ranges_[static_cast<std::size_t>(r)];
    const bool sameStyle = g.canvas.Style() == picture.Style() && g.canvas.Mode() == picture.Mode();
    if (!sameStyle || WroteAppended(g.labels) || g.labels.Label9 != kUnsetText) return false;
  }
  // Edges are joined from the first range to the last, in the order of the rays.
  ForwardFan::Edges edges = ranges_[0].edges;
  for (int r = 0; r < n; ++r) {
    const Range& g = ranges_[static_cast<std::size_t>(r)];
    if (r > 0) edges = ForwardFan::Join(edges, g.edges);
    picture.Append(g.canvas.List());
    ForEachText(labels, g.labels, [](std::string& to, const std::string& t) {
      if (t != kUnsetText) to = t;
    });
    ForEachFore(labels, g.labels, [](Color& to, const Color& c) {
      if (c != kUnsetColor) to = c;
    });
  }
  // The ranges changed the width only on their own canvases; the picture takes over the last
  // range's, as if the rays had been drawn on it in sequence.
  if (picture.DrawWidth() != ranges_[static_cast<std::size_t>(n - 1)].canvas.DrawWidth())
    picture.SetDrawWidth(ranges_[static_cast<std::size_t>(n - 1)].canvas.DrawWidth());
  fan.End(edges);
  return true;
}

// Returns the caption that Axis gives. There are three ways through: reuse the kept picture, trace
// the layers apart and lay them over, or draw them in order.
std::string MemoryLayers::Draw(Canvas& canvas, RasterCanvas* picture, MemoryRedraw& in, PointArrays& pts,
                               Readouts& labels, DesignState& design) {
  for (MemoryLayer& m : in.layers) m.markRadiusBoxes = false;
  if (!picture || !(in.layers[0].drawn || in.layers[1].drawn)) return InOrder(canvas, in, pts, labels, design);

  // Taken before Axis changes the scale, so the key also holds the incoming canvas state that the
  // fallbacks below restore.
  const MemoryPictureKey key = KeyOf(canvas, in, design);
  // The crew traces the memories; the painting starts when they are laid over.
  struct Held {
    // Releases the hold on every way out of Draw, including an exception.
    RasterCanvas& c;
    explicit Held(RasterCanvas& canvas) : c(canvas) { c.Hold(true); }
    ~Held() { c.Hold(false); }
  } held(*picture);
  // Brings the canvas to the pen state a trace ended with, touching only what differs.
  auto restoreState = [&](const Canvas& from) {
    if (canvas.DrawWidth() != from.DrawWidth()) canvas.SetDrawWidth(from.DrawWidth());
    if (canvas.Style() != from.Style()) canvas.SetLineStyle(from.Style());
    if (canvas.Mode() != from.Mode()) canvas.SetDrawMode(from.Mode());
  };
  auto layOverAll = [&] {
    for (std::size_t j = 0; j < in.layers.size(); ++j) {
      if (!traced_[j]) continue;
      LayOver(traces_[j], in.layers[j], pts, labels, design);
      in.layers[j].markRadiusBoxes = marks_[j];
      restoreState(traces_[j].canvas);
    }
  };
  // Even when the pixels can be reused, the arrays, read-outs and pen state belong to the caller
  // and must be laid over again from the traces.
  if (kept_ && keptOn_ == picture && key == key_) {
    canvas.Clear(in.background);
    std::string caption = Axis(canvas, in.colors, in.axis);  // sets the scale; its lines are in the kept picture
    if (picture->StartFromKept()) {
      layOverAll();
      return caption;
    }
    // Axis has set its own scale by now; the new attempt must start from the incoming one.
    canvas.SetScale(key.left, key.top, key.width, key.height);
  }

  // The traces are about to be overwritten. Clearing the flag first means that a redraw ending in
  // InOrder does not leave the old key matching them.
  kept_ = false;
  canvas.Clear(in.background);
  std::string caption = Axis(canvas, in.colors, in.axis);
  // Maps a job number to its layer. With only B drawn, n is 1 and jobs[0] is 1, so the result
  // still lands in traces_[1].
  std::array<std::size_t, 2> jobs{};
  int n = 0;
  for (std::size_t j = 0; j < in.layers.size(); ++j)
    if (in.layers[j].drawn) jobs[static_cast<std::size_t>(n++)] = j;
  picture->Crew().Run(n, [&](int w) {
    const std::size_t j = jobs[static_cast<std::size_t>(w)];
    TraceAlone(traces_[j], in.layers[j], canvas, design);
  });

  // B was traced from what A found, not from what A left: that holds when A leaves the
  // canvas state as it found it and, for a reverse B, the design state too; and a drawing
  // never appends to a read-out it did not write. Otherwise draw them one after the other.
  bool sound = true;
  for (int w = 0; w < n; ++w) sound = sound && !WroteAppended(traces_[jobs[static_cast<std::size_t>(w)]].labels);
  if (n == 2) {
    sound = sound && SameState(traces_[0].canvas, canvas);
    if (in.layers[1].p.RevRayMode == 1)
      sound = sound && std::memcmp(traces_[0].design.PitchDist, design.PitchDist, sizeof design.PitchDist) == 0;
  }
  if (!sound) {
    // InOrder runs Axis itself and must find the canvas as Draw received it.
    canvas.SetScale(key.left, key.top, key.width, key.height);
    canvas.SetDrawWidth(key.drawWidth);
    canvas.SetLineStyle(key.style);
    canvas.SetDrawMode(key.mode);
    return InOrder(canvas, in, pts, labels, design);
  }

  // Appending in layer order puts B's primitives over A's, whichever trace finished first.
  for (std::size_t j = 0; j < in.layers.size(); ++j) {
    traced_[j] = in.layers[j].drawn;
    if (!traced_[j]) continue;
    picture->Append(traces_[j].canvas.List());
    marks_[j] = traces_[j].labels.MarkRadiusBoxes;
  }
  layOverAll();
  picture->KeepPicture();
  key_ = key;
  kept_ = true;
  keptOn_ = picture;
  return caption;
}

}  // namespace kavrel
