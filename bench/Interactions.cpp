// The main window driven as a user drives it, timed from the event to the picture shown: a
// keystroke into a parameter box, a click on a parameter bar's arrow, a held arrow key, a Page
// Down and a click on the zoom bar's arrow, on the heaviest forward setting alone and with
// both memories shown, in a normal window of the smallest size and in a maximised one. Each is
// measured on today's redraw path and on the picture's own, in the same run.
#include "Interactions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <sys/resource.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "RedrawSettings.h"
#include "ScriptedPrompts.h"
#include "app/mainwindow/Form1.h"
#include "app/painting/RedrawPath.h"
#include "app/widgets/PictureBox.h"
#include "app/widgets/ScrollBar.h"
#include "core/resources/StringTable.h"

namespace kavrel {
namespace {

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Counts the picture's paint events: the picture is shown once one has run.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct Window {
  ScriptedPrompts prompts;
  QTemporaryDir dir;
  std::unique_ptr<Form1> form;
  PaintCounter counter;
  std::string size;
  std::string setting;
  // The view the window opened with: every row starts from it, whatever the rows before it
  // left (a Page Down row that ends a step out would make the next row's picture another).
  static constexpr const char* kViewBars[3] = {"HScroll1(0)", "VScroll1", "VScroll2"};
  int view[3] = {};

  Window(bool maximised) {
    SetLanguage(Language::EnglishUS);
    Form1Options o;
    o.prompts = &prompts;
    o.programFolder = dir.path();
    form = Main(o);
    if (maximised) form->showMaximized();
    Settle();
    PictureOf(*form)->installEventFilter(&counter);
    for (int k = 0; k < 3; ++k) view[k] = Bar(*form, kViewBars[k])->Value();
  }
  ~Window() {
    prompts.messages = {MessageAnswer::Ok, MessageAnswer::Cancel};
    form->close();
  }
  void Settle() {
    for (int k = 0; k < 5; ++k) QApplication::processEvents();
  }
  // Puts a setting into the controls as the settings reader does, then redraws and shows it.
  void Use(const std::string& name) {
    for (int k = 0; k < 3; ++k) Bar(*form, kViewBars[k])->SetValue(view[k]);
    if (setting == name) return;
    for (const RedrawSetting& s : RedrawSettings())
      if (name == s.name) {
        PutSetting(*form, s);
        form->State.LoadingFlag = -1;
        form->SetHScroll2();
        form->State.LoadingFlag = 0;
      }
    form->Command1_Click();
    Settle();
    setting = name;
  }
  // Processes events until the picture has been painted.
  bool Shown(int before) {
    for (int k = 0; k < 100 && counter.paints == before; ++k) QApplication::processEvents();
    return counter.paints != before;
  }
};

// The point at the middle of a scroll bar's arrow, the one towards its maximum or minimum.
QPoint ArrowOf(QScrollBar* bar, bool add) {
  QStyleOptionSlider opt;
  opt.initFrom(bar);
  opt.subControls = QStyle::SC_None;
  opt.activeSubControls = QStyle::SC_None;
  opt.orientation = bar->orientation();
  opt.minimum = bar->minimum();
  opt.maximum = bar->maximum();
  opt.sliderPosition = bar->sliderPosition();
  opt.sliderValue = bar->value();
  opt.singleStep = bar->singleStep();
  opt.pageStep = bar->pageStep();
  opt.upsideDown = bar->invertedAppearance();
  if (bar->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
  const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt,
                                               add ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine, bar);
  return r.center();
}

void Key(QWidget* w, int key, bool repeat) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
  QApplication::sendEvent(w, &press);
  if (!repeat) {
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), false);
    QApplication::sendEvent(w, &release);
  }
}

// One user action; k counts them, so that the actions can go back and forth.
struct Action {
  const char* name;
  // Before the clock starts: the focus or the selection the action needs.
  void (*ready)(Form1&, int k);
  void (*act)(Form1&, int k);
};

const Action kActions[] = {
    {"box write",
     [](Form1& f, int) {
       QLineEdit* box = Box(f, 15);  // the transducer's horizontal position
       box->setFocus();
       box->selectAll();
     },
     [](Form1& f, int k) { QTest::keyClick(Box(f, 15), k % 2 ? '3' : '4'); }},
    {"bar step", [](Form1&, int) {},
     [](Form1& f, int k) {
       ScrollBar* bar = BoxBar(f, 15);
       QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, ArrowOf(bar, k % 2 == 0));
     }},
    {"held arrow key", [](Form1& f, int) { PictureOf(f)->setFocus(); },
     [](Form1& f, int k) { Key(PictureOf(f), k % 2 ? Qt::Key_Left : Qt::Key_Right, true); }},
    {"Page Down", [](Form1& f, int) { PictureOf(f)->setFocus(); },
     [](Form1& f, int k) { Key(PictureOf(f), k % 2 ? Qt::Key_PageUp : Qt::Key_PageDown, false); }},
    {"zoom bar step", [](Form1&, int) {},
     [](Form1& f, int k) {
       ScrollBar* zoom = Bar(f, "VScroll2");
       QTest::mouseClick(zoom, Qt::LeftButton, Qt::NoModifier, ArrowOf(zoom, k % 2 == 0));
     }},
};

const char* kSettings[] = {"forward_heavy", "forward_heavy_memories"};

std::unique_ptr<Window> g_windows[2];  // normal, maximised

Window& WindowOf(bool maximised) {
  std::unique_ptr<Window>& w = g_windows[maximised ? 1 : 0];
  if (!w) w = std::make_unique<Window>(maximised);
  return *w;
}

std::vector<std::string> g_rows;

// What the timed interaction spent, in seconds: on the user's events, on the picture's paint
// and on the window's repaints (which hold the picture's).
struct Split {
  bool on = false;
  const QObject* picture = nullptr;
  int depth = 0;
  int updating = 0;        // inside the window's repaint
  double event = 0, paint = 0;
  double updates = 0;      // the window's repaints
} g_split;

bool IsUserEvent(QEvent::Type t) {
  switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: return true;
    default: return false;
  }
}

struct Job {
  const Action* action;
  const char* setting;
  bool maximised;
  bool today;
  std::string row;
};
std::vector<Job> g_jobs;

void BM_Interaction(benchmark::State& st, const Job* job) {
  Window& w = WindowOf(job->maximised);
  RedrawPath::Plain = job->today;
  w.Use(job->setting);
  Form1& f = *w.form;
  int k = 0;
  bool shown = true;
  const int redrawsBefore = f.RedrawCount;
  double cpu = 0, event = 0, paint = 0;
  g_split.picture = PictureOf(f);
  for (auto _ : st) {
    job->action->ready(f, k);
    w.Settle();
    const int paints = w.counter.paints;
    const double cpu0 = ProcessCpuSeconds();
    g_split.event = g_split.paint = 0;
    g_split.on = true;
    const auto start = std::chrono::steady_clock::now();
    job->action->act(f, k);
    shown = w.Shown(paints) && shown;
    const auto end = std::chrono::steady_clock::now();
    g_split.on = false;
    cpu += ProcessCpuSeconds() - cpu0;
    event += g_split.event;
    paint += g_split.paint;
    st.SetIterationTime(std::chrono::duration<double>(end - start).count());
    ++k;
  }
  const double redraws = static_cast<double>(f.RedrawCount - redrawsBefore) / static_cast<double>(st.iterations());
  st.counters["redraws"] = redraws;
  // The work of all threads, which load on the machine does not stretch as it does the time.
  st.counters["cpu_ms"] = 1000 * cpu / static_cast<double>(st.iterations());
  // Of the time: the user's event with its redraw, and the picture's paint event.
  st.counters["event_ms"] = 1000 * event / static_cast<double>(st.iterations());
  st.counters["picture_ms"] = 1000 * paint / static_cast<double>(st.iterations());
  if (!shown) st.SkipWithError("the picture was not shown");
  RedrawPath::Plain = false;
  // A setting is put in again on the next use, so that both paths start alike.
  w.setting.clear();
}

}  // namespace

bool BenchApplication::notify(QObject* receiver, QEvent* event) {
  if (!g_split.on) return QApplication::notify(receiver, event);
  // The picture is painted inside the window's own update; the user's events come first.
  const bool paint = event->type() == QEvent::Paint && receiver == g_split.picture;
  const bool user = g_split.depth == 0 && IsUserEvent(event->type());
  const bool update = event->type() == QEvent::UpdateRequest && g_split.updating == 0;
  const double updatesBefore = g_split.updates;
  const auto start = std::chrono::steady_clock::now();
  ++g_split.depth;
  g_split.updating += update;
  const bool done = QApplication::notify(receiver, event);
  g_split.updating -= update;
  --g_split.depth;
  const double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (paint) g_split.paint += spent;
  if (update) g_split.updates += spent;
  // A click on a bar repaints the window before it returns: that is not the event's time.
  if (user) g_split.event += spent - (g_split.updates - updatesBefore);
  return done;
}

void RegisterInteractions() {
  for (const Action& a : kActions)
    for (const char* s : kSettings)
      for (bool maximised : {false, true}) {
        const std::string row =
            std::string(a.name) + " / " + (std::string(s) == "forward_heavy" ? "alone" : "memories") + " / " +
            (maximised ? "1920x1080" : "689x796");
        g_rows.push_back(row);
        for (bool today : {true, false}) g_jobs.push_back({&a, s, maximised, today, row});
      }
  for (const Job& j : g_jobs)
    benchmark::RegisterBenchmark(InteractionRunName(j.row, j.today).c_str(), BM_Interaction, &j)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

int StartAndPeak(bool plain) {
  RedrawPath::Plain = plain;
  const auto start = std::chrono::steady_clock::now();
  double startup = 0;
  {
    Window w(true);
    w.Shown(0);
    startup = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    w.Use("forward_heavy_memories");
    Form1& f = *w.form;
    // A few of each interaction, so that every list and buffer has taken its size.
    for (int k = 0; k < 6; ++k)
      for (const Action& a : kActions) {
        a.ready(f, k);
        w.Settle();
        const int paints = w.counter.paints;
        a.act(f, k);
        w.Shown(paints);
      }
  }
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  std::printf("%s path: start-up to the first picture %.1f ms, peak memory %.1f MiB (maximised, both memories)\n",
              plain ? "today's" : "new", startup, static_cast<double>(u.ru_maxrss) / 1024.0);
  return 0;
}

void ReleaseInteractions() {
  for (auto& w : g_windows) w.reset();
}

std::string InteractionRunName(const std::string& row, bool today) {
  std::string name = "Interaction/" + row + (today ? " / today" : " / new");
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

const std::vector<std::string>& InteractionRows() { return g_rows; }

}  // namespace kavrel
