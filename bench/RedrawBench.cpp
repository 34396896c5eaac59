// Redraw cost in the heaviest settings the controls allow, on a 1920 x 1200 picture: the
// tracer alone, today's redraw (the tracers one after the other, QPainter straight into an
// image), today's QPainter replay of the same primitives, and the picture's own redraw; the
// steps per second of a held arrow key and a dragged zoom bar. Also counts the pixels in which
// the picture differs from QPainter's picture of the same primitives, and the heap
// allocations of one redraw.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Interactions.h"
#include "RedrawSettings.h"
#include "core/design/DrawSetting.h"
#include "app/mainwindow/Form1.h"
#include "app/widgets/PictureBox.h"
#include "ScriptedPrompts.h"
#include "app/widgets/ScrollBar.h"
#include "core/resources/StringTable.h"
#include "app/painting/PainterCanvas.h"
#include "app/painting/RasterCanvas.h"
#include "app/painting/RedrawPath.h"
#include "core/trace/RecordingCanvas.h"
#include "core/model/MemoryRecord.h"

// ---- allocation counter ---------------------------------------------------------------
static std::atomic<long> g_allocations{0};
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace kavrel {
namespace {

constexpr int kPicW = 1920, kPicH = 1200;

// A case: a setting, and what changes from redraw to redraw. With memories shown, memory B
// moves (everything is traced anew) or only the current setting does (the memories' picture
// is kept).
struct Case {
  std::string name;
  const RedrawSetting* setting;
  enum class Step { None, MemoryB, Current } step;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const RedrawSetting& s : RedrawSettings()) {
    const bool memories = std::string(s.name) == "forward_heavy_memories";
    cases.push_back({s.name, &s, memories ? Case::Step::MemoryB : Case::Step::None});
    if (memories) cases.push_back({std::string(s.name) + "_current", &s, Case::Step::Current});
  }
  return cases;
}

class Bench {
 public:
  Bench() {
    SetLanguage(Language::EnglishUS);
    Form1Options o;
    o.prompts = &prompts;
    o.programFolder = dir.path();
    form = Main(o);
  }
  ~Bench() {
    prompts.messages = {MessageAnswer::Ok, MessageAnswer::Cancel};
    form->close();
  }
  Form1& f() { return *form; }
  void Apply(const Case& c) { ApplySetting(f(), *c.setting, kPicW, kPicH); }

  // The step between two redraws of a case, as a bar step would make it.
  void Step(const Case& c) {
    Form1& m = f();
    if (c.step == Case::Step::MemoryB) {
      m.State.MemoryB.XtalPosX += (++steps_ % 2) ? 0.5 : -0.5;
    } else if (c.step == Case::Step::Current) {
      m.State.LoadingFlag = -1;
      QLineEdit* box = Box(m, 15);
      box->setText(box->text() == "0" ? "0.5" : "0");
      m.State.LoadingFlag = 0;
    }
  }
  int steps_ = 0;

  ScriptedPrompts prompts;
  QTemporaryDir dir;
  std::unique_ptr<Form1> form;
};

Bench* g_bench = nullptr;

struct PixelCheck {
  long differing = 0, painted = 0;
};
std::map<std::string, PixelCheck> g_pixels;

// The tracer calls of one redraw (the memories shown, then the current setting).
void TraceOnly(Form1& f, Canvas& canvas) {
  PointArrays pts;
  Readouts labels;
  DesignState state;
  auto trace = [&](ParameterSet p) {
    SettingInput in;
    in.set = f.State.Colors;
    DrawSetting(p, in, canvas, pts, labels, state);
  };
  if (Value(Check(f, "Check6", 0)) == 1) {
    ParameterSet m = f.State.P;
    CopySnapshot(f.State.MemoryA, m);
    trace(m);
  }
  if (Value(Check(f, "Check7", 0)) == 1) {
    ParameterSet m = f.State.P;
    CopySnapshot(f.State.MemoryB, m);
    trace(m);
  }
  trace(f.State.P);
}

void BM_TracerAlone(benchmark::State& st, const Case* c) {
  g_bench->Apply(*c);
  Form1& f = g_bench->f();
  NullCanvas canvas(kPicW, kPicH);
  canvas.SetScale(f.Canvas().ScaleLeft(), f.Canvas().ScaleTop(), f.Canvas().ScaleWidth(), f.Canvas().ScaleHeight());
  for (auto _ : st) {
    g_bench->Step(*c);
    f.GetData();
    TraceOnly(f, canvas);
  }
}

// Today's redraw: the same driver painting straight through QPainter (a new canvas starts
// from the scale the picture had, as the axes read the scale before them).
void BM_Today(benchmark::State& st, const Case* c) {
  g_bench->Apply(*c);
  Form1& f = g_bench->f();
  PainterCanvas target(kPicW, kPicH);
  const Canvas& pic = f.Canvas();
  target.SetScale(pic.ScaleLeft(), pic.ScaleTop(), pic.ScaleWidth(), pic.ScaleHeight());
  f.SetDrawTarget(&target);
  for (auto _ : st) {
    g_bench->Step(*c);
    f.Command1_Click();
    benchmark::DoNotOptimize(target.Image().constBits());
  }
  f.SetDrawTarget(nullptr);
}

// Records what one redraw paints.
void Record(Form1& f, RecordingCanvas& rec) {
  const Canvas& pic = f.Canvas();
  rec.SetScale(pic.ScaleLeft(), pic.ScaleTop(), pic.ScaleWidth(), pic.ScaleHeight());
  f.SetDrawTarget(&rec);
  f.Command1_Click();
  f.SetDrawTarget(nullptr);
}

void BM_Replay(benchmark::State& st, const Case* c) {
  g_bench->Apply(*c);
  RecordingCanvas rec(kPicW, kPicH);
  Record(g_bench->f(), rec);
  PainterCanvas target(kPicW, kPicH);
  for (auto _ : st) {
    rec.Replay(target);
    benchmark::DoNotOptimize(target.Image().constBits());
  }
  st.counters["primitives"] = static_cast<double>(rec.Primitives().size());
}

void BM_Redraw(benchmark::State& st, const Case* c) {
  g_bench->Apply(*c);
  Form1& f = g_bench->f();
  int before = f.RedrawCount;
  for (auto _ : st) {
    g_bench->Step(*c);
    f.Command1_Click();
    benchmark::DoNotOptimize(f.Canvas().Image().constBits());
  }
  st.counters["redraws_per_call"] = static_cast<double>(f.RedrawCount - before) / static_cast<double>(st.iterations());
  // The picture against QPainter's picture of the same primitives.
  RecordingCanvas rec(kPicW, kPicH);
  Record(f, rec);
  PainterCanvas reference(kPicW, kPicH);
  rec.Replay(reference);
  f.Command1_Click();
  QImage background = reference.Image().copy();
  background.fill(ToQColor(f.State.Colors.ColorB));
  PixelCheck& check = g_pixels[c->name];
  check.differing = DifferingPixels(f.Canvas().Image(), reference.Image());
  check.painted = DifferingPixels(background, reference.Image());
  st.counters["differing_px"] = static_cast<double>(check.differing);
}

// A held arrow key: the window previews each repeat and steps the view bar, which redraws.
// Left and right take turns so that the bar never reaches its end.
void BM_HeldArrowKey(benchmark::State& st, const Case* c) {
  g_bench->Apply(*c);
  Form1& f = g_bench->f();
  PictureBox* picture = PictureOf(f);
  picture->setFocus();
  const int before = f.RedrawCount;
  bool left = true;
  for (auto _ : st) {
    QKeyEvent key(QEvent::KeyPress, left ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(picture, &key);
    benchmark::DoNotOptimize(f.Canvas().Image().constBits());
    left = !left;
  }
  st.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
  st.counters["redraws_per_step"] = static_cast<double>(f.RedrawCount - before) / static_cast<double>(st.iterations());
}

// Dragging the zoom bar: each position it passes redraws and sets the position bars' step.
void BM_ZoomDrag(benchmark::State& st, const Case* c) {
  g_bench->Apply(*c);
  Form1& f = g_bench->f();
  ScrollBar* zoom = Bar(f, "VScroll2");
  const int from = zoom->Value();
  const int before = f.RedrawCount;
  int k = 0;
  for (auto _ : st) {
    zoom->setValue(from + 1 - (k++ % 2));
    benchmark::DoNotOptimize(f.Canvas().Image().constBits());
  }
  st.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
  st.counters["redraws_per_step"] = static_cast<double>(f.RedrawCount - before) / static_cast<double>(st.iterations());
}

// Heap allocations of one redraw, for a ray count, on today's path (1) or the new one (0).
void BM_Allocations(benchmark::State& st) {
  RedrawPath::Plain = st.range(1) != 0;
  Form1& f = g_bench->f();
  const std::string rays = std::to_string(st.range(0));
  RedrawSetting s{"rays", [&rays](Form1& m) { HeavyForward(m, rays.c_str()); }};
  ApplySetting(f, s, kPicW, kPicH);
  long perRedraw = 0;
  for (auto _ : st) {
    long before = g_allocations.load();
    f.Command1_Click();
    benchmark::DoNotOptimize(f.Canvas().Image().constBits());
    perRedraw = g_allocations.load() - before;
  }
  st.counters["allocations_per_redraw"] = static_cast<double>(perRedraw);
  RedrawPath::Plain = false;
}

}  // namespace

// The console table, then per case today's redraw, today's QPainter replay, the new redraw,
// the ratios and the pixels that differ. With repetitions the medians are taken.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<Case> cases)
      : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular), cases_(std::move(cases)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      const std::string& name = r.run_name.function_name;
      if (r.run_type == Run::RT_Aggregate) {
        if (r.aggregate_name == "median") medians_[name] = r.GetAdjustedRealTime();
      } else if (!r.error_occurred) {
        times_[name].push_back(r.GetAdjustedRealTime());
        for (const char* counter : {"cpu_ms", "event_ms", "picture_ms"})
          if (auto c = r.counters.find(counter); c != r.counters.end()) counters_[counter][name].push_back(c->second.value);
      }
    }
  }
  void PrintRatios() {
    std::printf("\n%u hardware threads\n", std::thread::hardware_concurrency());
    std::printf("%-36s %10s %10s %10s %9s %9s %12s %12s\n", "case", "today ms", "replay ms", "new ms", "new/today",
                "new/repl", "differing px", "painted px");
    for (const Case& c : cases_) {
      const double today = Get("Today/" + c.name), replay = Get("Replay/" + c.name), now = Get("Redraw/" + c.name);
      if (now <= 0) continue;
      const PixelCheck px = g_pixels[c.name];
      std::printf("%-36s %10.2f %10.2f %10.2f %9s %9s %12ld %12ld\n", c.name.c_str(), today, replay, now,
                  Ratio(now, today).c_str(), Ratio(now, replay).c_str(), px.differing, px.painted);
    }
    // The window driven as a user drives it, from the event to the picture shown.
    bool header = false;
    for (const std::string& row : InteractionRows()) {
      const double today = Get(InteractionRunName(row, true)), now = Get(InteractionRunName(row, false));
      if (today <= 0 && now <= 0) continue;
      if (!header) {
        std::printf("\n%-46s %10s %10s %9s %13s %13s %19s %19s\n", "interaction / setting / window", "today ms",
                    "new ms", "new/today", "today cpu ms", "new cpu ms", "today ev/pic/rest", "new ev/pic/rest");
        header = true;
      }
      std::printf("%-46s %10.2f %10.2f %9s %13.1f %13.1f %19s %19s\n", row.c_str(), today, now,
                  Ratio(now, today).c_str(), Counter("cpu_ms", InteractionRunName(row, true)),
                  Counter("cpu_ms", InteractionRunName(row, false)), Split(row, true, today).c_str(),
                  Split(row, false, now).c_str());
    }
    std::printf("ev: the user's event with the redraw it runs; pic: the picture's paint event; rest: the other "
                "widgets, the flush and the event loop (ms)\n");
  }

 private:
  double Counter(const char* counter, const std::string& run) { return Median(counters_[counter][run]); }
  std::string Split(const std::string& row, bool today, double total) {
    const std::string run = InteractionRunName(row, today);
    const double event = Counter("event_ms", run), picture = Counter("picture_ms", run);
    if (total <= 0) return "-";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f/%.1f/%.1f", event, picture, std::max(0.0, total - event - picture));
    return buf;
  }
  double Get(const std::string& name) {
    if (auto m = medians_.find(name); m != medians_.end()) return m->second;
    auto it = times_.find(name);
    return it == times_.end() ? 0 : Median(it->second);
  }
  static double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  }
  static std::string Ratio(double a, double b) {
    if (a <= 0 || b <= 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "1/%.1f", b / a);
    return buf;
  }
  std::vector<Case> cases_;
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, std::map<std::string, std::vector<double>>> counters_;
  std::map<std::string, double> medians_;
};

}  // namespace kavrel

int main(int argc, char** argv) {
  // Offscreen, on a screen of 1920 x 1080 that the maximised window fills.
  QTemporaryDir screenDir;
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) {
    const QString config = screenDir.filePath("screen.json");
    QFile file(config);
    if (file.open(QIODevice::WriteOnly))
      file.write(R"({"screens":[{"name":"s1","x":0,"y":0,"width":1920,"height":1080,)"
                 R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  }
  kavrel::BenchApplication app(argc, argv);
  // In a process of its own, so that the peak is that path's: --start-and-peak=today|new.
  for (int k = 1; k < argc; ++k)
    if (std::string a = argv[k]; a.rfind("--start-and-peak=", 0) == 0) return kavrel::StartAndPeak(a.substr(17) == "today");
  kavrel::Bench bench;
  kavrel::g_bench = &bench;
  static const std::vector<kavrel::Case> cases = kavrel::Cases();
  for (const kavrel::Case& c : cases) {
    benchmark::RegisterBenchmark(("TracerAlone/" + c.name).c_str(), kavrel::BM_TracerAlone, &c)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Today/" + c.name).c_str(), kavrel::BM_Today, &c)->Unit(benchmark::kMillisecond);
    if (c.step != kavrel::Case::Step::Current)
      benchmark::RegisterBenchmark(("Replay/" + c.name).c_str(), kavrel::BM_Replay, &c)
          ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Redraw/" + c.name).c_str(), kavrel::BM_Redraw, &c)->Unit(benchmark::kMillisecond);
  }
  // Key repeat and zoom drag on the heaviest forward and reverse settings.
  for (const kavrel::Case& c : cases) {
    if (c.name != "forward_heavy_memories" && c.name != "reverse_point_plate") continue;
    benchmark::RegisterBenchmark(("HeldArrowKey/" + c.name).c_str(), kavrel::BM_HeldArrowKey, &c)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ZoomDrag/" + c.name).c_str(), kavrel::BM_ZoomDrag, &c)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("Allocations", kavrel::BM_Allocations)
      ->ArgNames({"rays", "today"})
      ->ArgsProduct({{13, 1023}, {1, 0}})
      ->Iterations(20);
  kavrel::RegisterInteractions();
  benchmark::Initialize(&argc, argv);
  kavrel::RatioReporter reporter(cases);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  kavrel::ReleaseInteractions();
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
