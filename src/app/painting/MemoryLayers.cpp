#include "app/painting/MemoryLayers.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <numeric>
#include <optional>

#include "app/painting/RedrawPath.h"
#include "core/trace/XtalLength.h"

namespace kavrel {
namespace {

// The marks a memory's own arrays and read-outs are filled with before it is traced: a NaN
// no computation gives, a text no read-out holds, a colour outside 0x00BBGGRR.
constexpr std::uint64_t kUnsetBits = 0x7FF4B1A5C0DE0001ull;
const std::string kUnsetText = "\x01unset\x01";
constexpr Color kUnsetColor = 0xFFFFFFFFu;

double UnsetSlot() {
  double d;
  std::memcpy(&d, &kUnsetBits, sizeof d);
  return d;
}

bool IsUnset(double d) {
  std::uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  return bits == kUnsetBits;
}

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

// Device pixels per logical pixel of the picture a canvas lists for.
double RatioOf(const Canvas& c) {
  const auto* list = dynamic_cast<const ListCanvas*>(&c);
  return list ? list->PixelRatio() : 1.0;
}

CanvasStart StartOf(const Canvas& c) {
  CanvasStart k;
  k.pixelWidth = c.PixelWidth();
  k.pixelHeight = c.PixelHeight();
  k.pixelRatio = RatioOf(c);
  k.left = c.ScaleLeft();
  k.top = c.ScaleTop();
  k.width = c.ScaleWidth();
  k.height = c.ScaleHeight();
  k.drawWidth = c.DrawWidth();
  k.style = c.Style();
  k.mode = c.Mode();
  return k;
}

SettingKey SettingKeyOf(const ParameterSet& p, const SettingInput& in) {
  SettingKey l;
  l.drawn = true;
  l.p = p;
  l.set = in.set;
  l.brightness = in.brightness;
  l.CommentText = in.CommentText;
  l.ReverseMode = in.live.ReverseMode;
  l.Longitudinal = in.live.Longitudinal;
  l.Transverse = in.live.Transverse;
  l.loading = in.live.Loading;
  l.ReferenceLines = in.ReferenceLines;
  return l;
}

MemoryPictureKey KeyOf(const Canvas& c, const MemoryRedraw& in, const DesignState& design) {
  MemoryPictureKey k;
  k.start = StartOf(c);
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
    if (!m.drawn) continue;
    k.layers[j] = SettingKeyOf(m.p, m.in);
    reverse = reverse || m.p.RevRayMode == 1;
  }
  if (reverse) std::copy(std::begin(design.PitchDist), std::end(design.PitchDist), k.pitchDist.begin());
  return k;
}

CurrentDrawingKey CurrentKeyOf(const Canvas& c, const ParameterSet& p, const SettingInput& in,
                               const DesignState& design) {
  CurrentDrawingKey k;
  k.start = StartOf(c);
  k.language = CurrentLanguage();
  k.setting = SettingKeyOf(p, in);
  // Only the reverse tracer starts from the design state.
  if (p.RevRayMode == 1) std::copy(std::begin(design.PitchDist), std::end(design.PitchDist), k.pitchDist.begin());
  return k;
}

// What a forward setting's rays depend on besides the view, unless a text function of the
// caller's (which cannot be compared) gives the read-outs; never on today's path.
std::optional<SettingKey> KeyOfFan(const ParameterSet& p, const SettingInput& in) {
  if (in.text || RedrawPath::Plain) return std::nullopt;
  return SettingKeyOf(p, in);
}

// Gives a canvas the state (scale, pen, style, mode) another one is in.
void TakeState(Canvas& to, const Canvas& from) {
  if (!(to.ScaleLeft() == from.ScaleLeft() && to.ScaleTop() == from.ScaleTop() &&
        to.ScaleWidth() == from.ScaleWidth() && to.ScaleHeight() == from.ScaleHeight()))
    to.SetScale(from.ScaleLeft(), from.ScaleTop(), from.ScaleWidth(), from.ScaleHeight());
  if (to.DrawWidth() != from.DrawWidth()) to.SetDrawWidth(from.DrawWidth());
  if (to.Style() != from.Style()) to.SetLineStyle(from.Style());
  if (to.Mode() != from.Mode()) to.SetDrawMode(from.Mode());
}

}  // namespace

void MemoryLayers::Prepare(Trace& t, const MemoryLayer& layer, const Canvas& start, const DesignState& design) {
  t.canvas.Reset(start.PixelWidth(), start.PixelHeight());
  t.canvas.SetPixelRatio(RatioOf(start));
  TakeState(t.canvas, start);
  t.p = layer.p;
  ForEachSlots(t.pts, t.pts, [](PointArrays::Slots& s, const PointArrays::Slots&) { s.fill(UnsetSlot()); });
  ForEachText(t.labels, t.labels, [](std::string& s, const std::string&) { s = kUnsetText; });
  ForEachFore(t.labels, t.labels, [](Color& c, const Color&) { c = kUnsetColor; });
  t.labels.Label9 = kUnsetText;
  t.labels.MarkRadiusBoxes = false;
  t.design = design;
}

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
  // The transducer length is read over the arrays as this drawing leaves them; a drawing that
  // traced nothing leaves the text it wrote.
  if (t.labels.Label9 != kUnsetText)
    labels.Label9 = t.traced ? CalcXtalLength(t.p, pts, layer.in.live) : t.labels.Label9;
  if (layer.p.RevRayMode == 1) design = t.design;
}

bool MemoryLayers::WroteAppended(const Readouts& r) {
  bool appended = false;
  Readouts copy = r;
  ForEachText(copy, r, [&](std::string&, const std::string& s) {
    appended = appended || (s != kUnsetText && s.compare(0, kUnsetText.size(), kUnsetText) == 0);
  });
  return appended || (r.Label9 != kUnsetText && r.Label9.compare(0, kUnsetText.size(), kUnsetText) == 0);
}

bool MemoryLayers::SameState(const Canvas& a, const Canvas& b) {
  return a.DrawWidth() == b.DrawWidth() && a.Style() == b.Style() && a.Mode() == b.Mode() &&
         a.ScaleLeft() == b.ScaleLeft() && a.ScaleTop() == b.ScaleTop() && a.ScaleWidth() == b.ScaleWidth() &&
         a.ScaleHeight() == b.ScaleHeight();
}

std::string MemoryLayers::InOrder(Canvas& canvas, MemoryRedraw& in, PointArrays& pts, Readouts& labels,
                                  DesignState& design) {
  canvas.Clear(in.background);
  std::string caption = Axis(canvas, in.colors, in.axis);
  for (MemoryLayer& m : in.layers) {
    if (!m.drawn) continue;
    ParameterSet p = m.p;
    DrawSetting(p, m.in, canvas, pts, labels, design);
    m.markRadiusBoxes = labels.MarkRadiusBoxes;
    labels.MarkRadiusBoxes = false;
  }
  return caption;
}

bool MemoryLayers::DrawCurrent(ParameterSet& p, const SettingInput& in, Canvas& canvas, RasterCanvas* picture,
                               PointArrays& pts, Readouts& labels, DesignState& design) {
  if (!picture) return DrawSetting(p, in, canvas, pts, labels, design);
  if (RedrawPath::Plain) {
    current_.valid = false;
    return DrawInRanges(p, in, forward_, *picture, *picture, pts, labels, design);
  }
  // Traced on arrays and read-outs of its own, as a memory is, and kept for the next redraw:
  // what it wrote is laid over what the memories left, this time and the next.
  Current& c = current_;
  MemoryLayer layer;
  layer.drawn = true;
  layer.p = p;
  layer.in = in;
  const CurrentDrawingKey key = CurrentKeyOf(*picture, p, in, design);
  if (!(c.valid && key == c.key)) {
    c.valid = false;
    Prepare(c.trace, layer, *picture, design);
    c.trace.traced = DrawInRanges(c.trace.p, in, forward_, *picture, c.trace.canvas, c.trace.pts, c.trace.labels,
                                  c.trace.design, true);
    if (WroteAppended(c.trace.labels)) {
      // It read a read-out it had not written: drawn over what the memories left instead.
      Prepare(c.trace, layer, *picture, design);
      const bool traced = DrawInRanges(p, in, forward_, *picture, c.trace.canvas, pts, labels, design);
      picture->Refer(c.trace.canvas.List());
      TakeState(*picture, c.trace.canvas);
      return traced;
    }
    c.key = key;
    c.valid = !in.text;
  }
  picture->Refer(c.trace.canvas.List());  // drawn on again only after the next clear
  TakeState(*picture, c.trace.canvas);
  LayOver(c.trace, layer, pts, labels, design);
  labels.MarkRadiusBoxes = c.trace.labels.MarkRadiusBoxes;
  p = c.trace.p;
  return c.trace.traced;
}

bool MemoryLayers::DrawInRanges(ParameterSet& p, const SettingInput& in, ForwardInput& forward, RasterCanvas& picture,
                                ListCanvas& target, PointArrays& pts, Readouts& labels, DesignState& design,
                                bool keepRays) {
  if (p.RevRayMode == 1) return DrawSetting(p, in, target, pts, labels, design);
  forward = ForwardInputOf(in);
  const std::optional<SettingKey> key = keepRays ? KeyOfFan(p, in) : std::nullopt;
  ForwardFan fan(p, forward);
  if (!fan.Begin(target, pts, labels)) return false;
  FanJob job{&fan, &target, &pts, &labels, 2, key};
  TraceFans(&job, 1, picture);
  return true;
}

PaintCrew& MemoryLayers::FanCrew(RasterCanvas& picture) {
  // The picture's crew paints what the fans leave right after them, and finds its threads
  // watching for it. Today's path paints on the picture's crew while it traces the fans, so
  // it traces them on a crew of their own.
  if (!RedrawPath::Plain) return picture.Crew();
  if (!fanCrew_) fanCrew_ = std::make_unique<PaintCrew>();
  return *fanCrew_;
}

// Traces the fans' rays in ranges, all at the same time on the crew, and lays each fan's
// ranges over in ray order before its last ray. A fan whose ranges cannot stand for it (a
// range changed the canvas state or appended to a read-out it had not written) has its rays
// traced again in one go, and nothing of its ranges is kept.
void MemoryLayers::TraceFans(FanJob* jobs, int count, RasterCanvas& picture) {
  PaintCrew& fanCrew = FanCrew(picture);
  const int crew = fanCrew.Size();
  // Rays cost unlike amounts: twice as many ranges as workers, taken as the workers come
  // free, keep one slow range from setting the time (today's path: one range a worker).
  constexpr int kRangesPerWorker = 2;
  const int raysPerRange = RedrawPath::Plain ? 32 : 16, rangesPerWorker = RedrawPath::Plain ? 1 : kRangesPerWorker;
  std::size_t total = 0;
  for (int j = 0; j < count; ++j) {
    FanJob& job = jobs[j];
    job.first = total;
    job.ranges = std::min(crew * rangesPerWorker, 2 * job.fan->HalfFan() / raysPerRange);
    if (job.ranges < 2) job.ranges = 0;
    total += static_cast<std::size_t>(job.ranges);
  }
  for (int j = 0; j < count; ++j) {
    FanJob& job = jobs[j];
    std::vector<Range>& pool = ranges_[static_cast<std::size_t>(job.pool)];
    // Never moved: the lists of a drawing refer to its ranges' lists where they are.
    pool.reserve(static_cast<std::size_t>(kRangesPerWorker * crew));
    if (pool.size() < static_cast<std::size_t>(job.ranges)) pool.resize(static_cast<std::size_t>(job.ranges));
    const KeptFan& k = keptFans_[static_cast<std::size_t>(job.pool)];
    const ListCanvas& target = *job.target;
    job.kept = job.key && k.valid && job.ranges > 0 && k.ranges == job.ranges && k.key == *job.key &&
               k.language == CurrentLanguage() && k.drawWidth == target.DrawWidth() && k.style == target.Style() &&
               k.mode == target.Mode() && job.fan->TracesAlike(k.use) && pool[0].drawing.Covers(target);
  }
  auto from = [](const FanJob& job, int r) {
    const int N = job.fan->HalfFan();
    return -N + static_cast<int>(2LL * N * r / job.ranges);
  };
  auto traceRange = [&](std::size_t task) {
    int j = 0;
    while (task >= jobs[j].first + static_cast<std::size_t>(jobs[j].ranges)) ++j;
    const FanJob& job = jobs[j];
    const int r = static_cast<int>(task - job.first);
    const ListCanvas& target = *job.target;
    Range& g = ranges_[static_cast<std::size_t>(job.pool)][static_cast<std::size_t>(r)];
    g.canvas.Reset(target.PixelWidth(), target.PixelHeight());
    g.canvas.SetPixelRatio(target.PixelRatio());
    TakeState(g.canvas, target);
    if (job.kept) {
      // Its read-outs and what it found for the last ray stand from the trace.
      g.drawing.DrawOn(g.canvas);
      return;
    }
    ForEachText(g.labels, g.labels, [](std::string& t, const std::string&) { t = kUnsetText; });
    ForEachFore(g.labels, g.labels, [](Color& c, const Color&) { c = kUnsetColor; });
    g.labels.Label9 = kUnsetText;
    if (!job.key) {
      g.edges = job.fan->Rays(from(job, r), from(job, r + 1), g.trace, g.canvas, *job.pts, g.labels);
      return;
    }
    g.drawing.Start(g.canvas);
    g.edges = job.fan->Rays(from(job, r), from(job, r + 1), g.trace, g.drawing, *job.pts, g.labels);
    g.use = ForwardFan::Used(g.trace);
    g.drawing.DrawOn(g.canvas);
  };
  const int workers = static_cast<int>(std::min<std::size_t>(total, static_cast<std::size_t>(crew)));
  std::atomic<std::size_t> next{0};
  if (workers > 0 && RedrawPath::Plain)
    fanCrew.Run(workers, [&](int w) {
      for (std::size_t task = static_cast<std::size_t>(w); task < total; task += static_cast<std::size_t>(workers))
        traceRange(task);
    });
  else if (workers > 0) {
    // Rays cost unlike amounts: the ranges of all fans go to the workers as they come free,
    // those whose lists were longest the last time first, so that no long one is left to the
    // end (a range's list is a fair measure of its work). The picture is painted next.
    order_.resize(total);
    lengths_.resize(total);
    for (int j = 0; j < count; ++j)
      for (int r = 0; r < jobs[j].ranges; ++r)
        lengths_[jobs[j].first + static_cast<std::size_t>(r)] =
            ranges_[static_cast<std::size_t>(jobs[j].pool)][static_cast<std::size_t>(r)].canvas.List().Size();
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
      return lengths_[a] != lengths_[b] ? lengths_[a] > lengths_[b] : a < b;
    });
    fanCrew.Run(
        workers,
        [&](int) {
          for (std::size_t k = next.fetch_add(1); k < total; k = next.fetch_add(1)) traceRange(order_[k]);
        },
        true);
  }
  for (int j = 0; j < count; ++j) {
    FanJob& job = jobs[j];
    ListCanvas& target = *job.target;
    KeptFan& kept = keptFans_[static_cast<std::size_t>(job.pool)];
    if (job.kept) {
      *job.pts = kept.pts;
    } else {
      kept.valid = false;
      if (job.key && job.ranges > 0) {
        kept.valid = true;
        kept.key = *job.key;
        kept.language = CurrentLanguage();
        kept.ranges = job.ranges;
        kept.drawWidth = target.DrawWidth();
        kept.style = target.Style();
        kept.mode = target.Mode();
        const std::vector<Range>& pool = ranges_[static_cast<std::size_t>(job.pool)];
        kept.use = pool[0].use;
        for (int r = 1; r < job.ranges; ++r) kept.use = ForwardFan::ViewUse::Join(kept.use, pool[static_cast<std::size_t>(r)].use);
        kept.pts = *job.pts;
      }
    }
    bool sound = job.ranges > 0;
    for (int r = 0; sound && r < job.ranges; ++r) {
      const Range& g = ranges_[static_cast<std::size_t>(job.pool)][static_cast<std::size_t>(r)];
      sound = g.canvas.Style() == target.Style() && g.canvas.Mode() == target.Mode() && !WroteAppended(g.labels) &&
              g.labels.Label9 == kUnsetText;
    }
    if (!sound) {
      kept.valid = false;
      job.fan->End(job.fan->Rays(-job.fan->HalfFan(), job.fan->HalfFan(), target, *job.pts, *job.labels));
      continue;
    }
    const std::vector<Range>& pool = ranges_[static_cast<std::size_t>(job.pool)];
    ForwardFan::Edges edges = pool[0].edges;
    for (int r = 0; r < job.ranges; ++r) {
      const Range& g = pool[static_cast<std::size_t>(r)];
      if (r > 0) edges = ForwardFan::Join(edges, g.edges);
      // The fan's list refers to its ranges' lists, which stay until they are traced again.
      if (RedrawPath::Plain)
        target.Append(g.canvas.List());
      else
        target.Refer(g.canvas.List());
      ForEachText(*job.labels, g.labels, [](std::string& to, const std::string& t) {
        if (t != kUnsetText) to = t;
      });
      ForEachFore(*job.labels, g.labels, [](Color& to, const Color& c) {
        if (c != kUnsetColor) to = c;
      });
    }
    const ListCanvas& last = pool[static_cast<std::size_t>(job.ranges - 1)].canvas;
    if (target.DrawWidth() != last.DrawWidth()) target.SetDrawWidth(last.DrawWidth());
    job.fan->End(edges);
  }
}

std::string MemoryLayers::Draw(Canvas& canvas, RasterCanvas* picture, MemoryRedraw& in, PointArrays& pts,
                               Readouts& labels, DesignState& design) {
  for (MemoryLayer& m : in.layers) m.markRadiusBoxes = false;
  if (!picture || !(in.layers[0].drawn || in.layers[1].drawn)) return InOrder(canvas, in, pts, labels, design);

  const MemoryPictureKey key = KeyOf(canvas, in, design);
  // The crew traces the memories; the painting starts when they are laid over.
  struct Held {
    RasterCanvas& c;
    explicit Held(RasterCanvas& canvas) : c(canvas) { c.Hold(true); }
    ~Held() { c.Hold(false); }
  } held(*picture);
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
  if (kept_ && keptOn_ == picture && key == key_) {
    canvas.Clear(in.background);
    std::string caption = Axis(canvas, in.colors, in.axis);  // sets the scale; its lines are in the kept picture
    if (picture->StartFromKept()) {
      layOverAll();
      return caption;
    }
    canvas.SetScale(key.start.left, key.start.top, key.start.width, key.start.height);
  }

  kept_ = false;
  canvas.Clear(in.background);
  std::string caption = Axis(canvas, in.colors, in.axis);
  std::array<std::size_t, 2> jobs{};
  int n = 0;
  for (std::size_t j = 0; j < in.layers.size(); ++j)
    if (in.layers[j].drawn) jobs[static_cast<std::size_t>(n++)] = j;
  // Both memories from what the drawings before them found (not what A leaves for B): a
  // reverse one in one go, the fans of forward ones in ranges at the same time on the crew,
  // and with them the current setting's.
  std::array<std::optional<ForwardFan>, 3> fans;
  std::array<FanJob, 3> fanJobs{};
  int fanCount = 0;
  const MemoryLayer* ahead = in.current && in.current->p.RevRayMode != 1 && !RedrawPath::Plain ? in.current : nullptr;
  if (const MemoryLayer* cur = ahead) {
    Current& c = current_;
    c.valid = false;
    Prepare(c.trace, *cur, canvas, design);
    forward_ = ForwardInputOf(cur->in);
    fans[2].emplace(c.trace.p, forward_);
    c.trace.traced = fans[2]->Begin(c.trace.canvas, c.trace.pts, c.trace.labels);
    if (c.trace.traced)
      fanJobs[static_cast<std::size_t>(fanCount++)] =
          FanJob{&*fans[2], &c.trace.canvas, &c.trace.pts, &c.trace.labels, 2, KeyOfFan(cur->p, cur->in)};
    c.key = CurrentKeyOf(canvas, cur->p, cur->in, design);
  }
  for (int w = 0; w < n; ++w) {
    const std::size_t j = jobs[static_cast<std::size_t>(w)];
    Trace& t = traces_[j];
    Prepare(t, in.layers[j], canvas, design);
    if (t.p.RevRayMode == 1) {
      t.traced = DrawSetting(t.p, in.layers[j].in, t.canvas, t.pts, t.labels, t.design);
      continue;
    }
    memoryForward_[j] = ForwardInputOf(in.layers[j].in);
    fans[j].emplace(t.p, memoryForward_[j]);
    t.traced = fans[j]->Begin(t.canvas, t.pts, t.labels);
    if (t.traced)
      fanJobs[static_cast<std::size_t>(fanCount++)] = FanJob{&*fans[j], &t.canvas, &t.pts, &t.labels,
                                                             static_cast<int>(j), KeyOfFan(in.layers[j].p, in.layers[j].in)};
  }
  TraceFans(fanJobs.data(), fanCount, *picture);
  for (auto& fan : fans) fan.reset();  // each puts back its XtalPosY
  if (ahead) current_.valid = !ahead->in.text && !WroteAppended(current_.trace.labels);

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
    canvas.SetScale(key.start.left, key.start.top, key.start.width, key.start.height);
    canvas.SetDrawWidth(key.start.drawWidth);
    canvas.SetLineStyle(key.start.style);
    canvas.SetDrawMode(key.start.mode);
    return InOrder(canvas, in, pts, labels, design);
  }

  for (std::size_t j = 0; j < in.layers.size(); ++j) {
    traced_[j] = in.layers[j].drawn;
    if (!traced_[j]) continue;
    picture->Refer(traces_[j].canvas.List());  // traced again only after the next clear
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
