// Redraw cost in the heaviest settings the controls allow, on a 1920 x 1200 picture:
// the tracer alone, the full redraw through the picture's canvas, and a replay of the same
// primitives straight onto a QImage (what painting them costs anyway). Also counts the heap
// allocations of one redraw.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <atomic>
#include <cstdlib>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include <new>

#include "design/Form4.h"
#include "design/DrawSetting.h"
#include "model/Form1.h"
#include "model/ParamTable.h"
#include "model/PictureBox.h"
#include "model/ScriptedPrompts.h"
#include "model/ScrollBar.h"
#include "resources/StringTable.h"
#include "trace/RasterCanvas.h"
#include "trace/RecordingCanvas.h"
#include "views/MemoryRecord.h"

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

struct Setting {
  const char* name;
  std::function<void(Form1&)> apply;
};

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

  void PictureSize() {
    Form1& m = f();
    Twips t = m.twips();
    m.SetTwipsWidth(static_cast<int>(t.FromPx(kPicW)) + 950);
    m.SetTwipsHeight(static_cast<int>(t.FromPx(kPicH)) + 3900);
    m.Picture1->resize(kPicW, kPicH);
  }

  // Puts a setting into the controls without a redraw per control, starting from the
  // built-in values so that no case inherits switches from the one before.
  void Apply(const Setting& s) {
    Form1& m = f();
    m.State.LoadingFlag = -1;
    for (int i = 0; i < 17; ++i) m.Text1[i]->setText(QString::fromLatin1(kParamRows[i].text));
    for (QCheckBox* c : {m.Check1[1], m.Check1[2], m.Check2, m.Check3, m.Check4, m.Check6[0], m.Check7[0], m.Check9,
                         m.Check10, m.Check13, m.Check14, m.Check15, m.Check16, m.Check17, m.Check18})
      Form1::SetValue(c, 0);
    for (QCheckBox* c : {m.Check1[0], m.Check5, m.Check8}) Form1::SetValue(c, 1);
    m.State.LayModeSet = "Point";
    s.apply(m);
    m.State.LoadingFlag = 0;
    PictureSize();
    m.Command1_Click();
  }

  ScriptedPrompts prompts;
  QTemporaryDir dir;
  std::unique_ptr<Form1> form;
};

Bench* g_bench = nullptr;

void Box(Form1& f, int i, const char* text) { f.Text1[i]->setText(QString::fromLatin1(text)); }
void Check(QCheckBox* c, bool on) { Form1::SetValue(c, on ? 1 : 0); }

void BuiltIn(Form1&) {}

void HeavyForward(Form1& f) {
  Box(f, 5, "1023");
  Box(f, 14, "15");
  for (QCheckBox* c : {f.Check1[0], f.Check1[1], f.Check1[2], f.Check2, f.Check8, f.Check13, f.Check16, f.Check3,
                       f.Check4, f.Check5, f.Check14, f.Check15})
    Check(c, true);
  Check(f.Check10, false);
  Box(f, 7, "100");
  Box(f, 10, "140");
  Box(f, 11, "12");
}

void WithMemories(Form1& f) {
  HeavyForward(f);
  f.GetData();
  TakeSnapshot(f.State.MemoryA, f.State.P);
  TakeSnapshot(f.State.MemoryB, f.State.P);
  f.State.MemoryB.XtalPosX += 5;
  Check(f.Check6[0], true);
  Check(f.Check7[0], true);
}

std::function<void(Form1&)> HeavyReverse(const char* kind, int cylinder) {
  return [kind, cylinder](Form1& f) {
    Box(f, 5, "1023");
    Check(f.Check10, true);
    Check(f.Check1[0], false);
    Check(f.Check1[1], true);
    Check(f.Check1[2], false);
    Check(f.Check2, true);
    Check(f.Check8, true);
    Check(f.Check3, cylinder != 0);
    Check(f.Check5, cylinder == 2);
    Box(f, 0, "20");
    Box(f, 1, "30");
    Box(f, 6, "60");
    // A bore's second surface lies outside its entry surface.
    Box(f, 10, cylinder == 2 ? "140" : "50");
    f.State.LayModeSet = kind;
  };
}

const Setting kSettings[] = {
    {"builtin", BuiltIn},
    {"forward_heavy", HeavyForward},
    {"forward_heavy_memories", WithMemories},
    {"reverse_point_plate", HeavyReverse("Point", 0)},
    {"reverse_line_plate", HeavyReverse("Line", 0)},
    {"reverse_virtual_plate", HeavyReverse("Vertual Point", 0)},
    {"reverse_point_convex", HeavyReverse("Point", 1)},
    {"reverse_point_concave", HeavyReverse("Point", 2)},
    {"reverse_line_convex", HeavyReverse("Line", 1)},
    {"reverse_virtual_concave", HeavyReverse("Vertual Point", 2)},
    {"reverse_equiangular_convex", HeavyReverse("\xEF\xBC\xA5quiangular", 1)},
    {"reverse_equiangular_concave", HeavyReverse("\xEF\xBC\xA5quiangular", 2)},
};

void TraceOne(Form1& f, ParameterSet p, Canvas& canvas, PointArrays& pts, Readouts& labels, DesignState& state) {
  SettingInput in;
  in.set = f.State.Colors;
  DrawSetting(p, in, canvas, pts, labels, state);
}

// The tracer calls of one redraw (the memories shown, then the current setting).
void TraceOnly(Form1& f, Canvas& canvas) {
  PointArrays pts;
  Readouts labels;
  DesignState state;
  if (Form1::Value(f.Check6[0]) == 1) {
    ParameterSet m = f.State.P;
    CopySnapshot(f.State.MemoryA, m);
    TraceOne(f, m, canvas, pts, labels, state);
  }
  if (Form1::Value(f.Check7[0]) == 1) {
    ParameterSet m = f.State.P;
    CopySnapshot(f.State.MemoryB, m);
    TraceOne(f, m, canvas, pts, labels, state);
  }
  TraceOne(f, f.State.P, canvas, pts, labels, state);
}

void BM_TracerAlone(benchmark::State& st, const Setting* s) {
  g_bench->Apply(*s);
  Form1& f = g_bench->f();
  NullCanvas canvas(kPicW, kPicH);
  canvas.SetScale(f.Canvas().ScaleLeft(), f.Canvas().ScaleTop(), f.Canvas().ScaleWidth(), f.Canvas().ScaleHeight());
  for (auto _ : st) TraceOnly(f, canvas);
}

void BM_FullRedraw(benchmark::State& st, const Setting* s) {
  g_bench->Apply(*s);
  Form1& f = g_bench->f();
  int before = f.RedrawCount;
  for (auto _ : st) {
    f.Command1_Click();
    benchmark::DoNotOptimize(f.Canvas().Image().constBits());
  }
  st.counters["redraws_per_call"] = static_cast<double>(f.RedrawCount - before) / static_cast<double>(st.iterations());
  st.counters["picture_px"] = static_cast<double>(f.Canvas().PixelWidth()) * f.Canvas().PixelHeight();
}

void BM_Replay(benchmark::State& st, const Setting* s) {
  g_bench->Apply(*s);
  Form1& f = g_bench->f();
  // Record what one redraw paints, then paint just that.
  RecordingCanvas rec(kPicW, kPicH);
  Canvas& pic = f.Canvas();
  rec.SetScale(pic.ScaleLeft(), pic.ScaleTop(), pic.ScaleWidth(), pic.ScaleHeight());
  f.SetDrawTarget(&rec);
  f.Command1_Click();
  f.SetDrawTarget(nullptr);
  RasterCanvas target(kPicW, kPicH);
  for (auto _ : st) {
    rec.Replay(target);
    benchmark::DoNotOptimize(target.Image().constBits());
  }
  st.counters["primitives"] = static_cast<double>(rec.Primitives().size());
}

void BM_Allocations(benchmark::State& st) {
  Form1& f = g_bench->f();
  Setting s{"rays", [&st](Form1& m) {
              HeavyForward(m);
              Box(m, 5, st.range(0) == 13 ? "13" : "1023");
            }};
  g_bench->Apply(s);
  long perRedraw = 0;
  for (auto _ : st) {
    long before = g_allocations.load();
    f.Command1_Click();
    perRedraw = g_allocations.load() - before;
  }
  st.counters["allocations_per_redraw"] = static_cast<double>(perRedraw);
}

}  // namespace

// The console table, then per case the two ratios the redraw is held to: the full redraw
// against the replay of its own primitives, and the tracer alone against the full redraw.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  void PrintRatios() {
    std::printf("\n%-32s %18s %18s\n", "case", "full / replay", "tracer / full");
    for (const Setting& s : kSettings) {
      auto get = [&](const char* kind) {
        auto it = times_.find(std::string(kind) + "/" + s.name);
        return it == times_.end() ? 0.0 : it->second;
      };
      double tracer = get("TracerAlone"), full = get("FullRedraw"), replay = get("Replay");
      if (full <= 0 || replay <= 0) continue;
      std::printf("%-32s %18.2f %18.3f\n", s.name, full / replay, tracer / full);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace kavrel

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  kavrel::Bench bench;
  kavrel::g_bench = &bench;
  for (const kavrel::Setting& s : kavrel::kSettings) {
    benchmark::RegisterBenchmark((std::string("TracerAlone/") + s.name).c_str(), kavrel::BM_TracerAlone, &s)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("FullRedraw/") + s.name).c_str(), kavrel::BM_FullRedraw, &s)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Replay/") + s.name).c_str(), kavrel::BM_Replay, &s)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RegisterBenchmark("Allocations", kavrel::BM_Allocations)->Arg(13)->Arg(1023)->Iterations(20);
  benchmark::Initialize(&argc, argv);
  kavrel::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
