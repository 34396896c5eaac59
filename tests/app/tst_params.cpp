// The parameter table: each box and its scroll bar kept in step, ranges that follow the
// values, the odd ray count, the wall-thickness caption and the scroll-bar adapter.
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QScreen>
#include <QTest>

#include "AppFixture.h"
#include "core/model/Numbers.h"
#include "core/model/ParamTable.h"
#include "app/widgets/UiText.h"

#include <cmath>

using namespace kavrel;

class ParamsTest : public QObject {
  Q_OBJECT
 private slots:
  void rayCountStaysOddInsideItsRange_data();
  void rayCountStaysOddInsideItsRange();
  void boxAndBarComeToRest_data();
  void boxAndBarComeToRest();
  void heightRangeFollowsTheValue_data();
  void heightRangeFollowsTheValue();
  void entryRadiusNeverReachesZero();
  void wallThicknessCaption();
  void tiltLinkRewritesLensFaceTilt_data();
  void tiltLinkRewritesLensFaceTilt();
  void redrawsPerAcceptedChange_data();
  void redrawsPerAcceptedChange();
  void pastedHugeValuesStayInRange_data();
  void pastedHugeValuesStayInRange();
  void whileLoadingOnlyTheBarsWork();
  void setHScroll2AndHScroll2Adjust();
  void viewBarRedraws();
  void reversedBarMovesTowardsTheEndItPointsAt();
  void rangeChangeRaisesOneChange();
  void barPaintsOnlyWhatItsValueChanges();
  void barsDragUnderTheMouse_data();
  void barsDragUnderTheMouse();
  void heldBarKeepsItsRange();
  void typedValues_data();
  void typedValues();
  void programWriteKeepsTheCaret();
};

namespace {

// The main window active and a box that has the focus with its whole text selected, as after
// a click and Ctrl+A.
QLineEdit* FocusBox(Form1& f, int index) {
  QApplication::setActiveWindow(&f);
  if (!QTest::qWaitForWindowActive(&f)) return nullptr;
  QLineEdit* box = Box(f, index);
  box->setFocus();
  box->selectAll();
  return box->hasFocus() ? box : nullptr;
}

// Where the style draws a piece of a bar: the handle or the track it runs in.
QRect Drawn(const ScrollBar* bar, QStyle::SubControl piece) {
  QStyleOptionSlider opt;
  bar->initStyleOption(&opt);
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, piece, bar);
}

// The main window shown at a width of its own (0: as it opens), every bar taking input.
bool ShowAllBars(Form1& f, int width) {
  SetValue(Check(f, "Check3"), 1);     // a cylinder: bars 7, 10 and 11
  SetValue(Check(f, "Check1", 2), 1);  // a lens face: bar 16
  if (width) f.resize(width, f.height());
  f.show();
  if (!QTest::qWaitForWindowExposed(&f)) return false;
  QCoreApplication::processEvents();
  return width == 0 || f.width() == width;
}

// The parameter the tracers take from each box the typing rows use.
double Taken(const ParameterSet& p, int box) {
  switch (box) {
    case 3: return p.VelocityCouplant;
    case 4: return p.VelocityMaterial;
    case 5: return p.RayCount;
    case 9: return p.Slope;  // radians
    case 13: return p.RefPosition;
    default: return std::nan("");
  }
}

}  // namespace

void ParamsTest::rayCountStaysOddInsideItsRange_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("count");
  QTest::newRow("even goes up") << "14" << 15;
  QTest::newRow("above the maximum") << "1024" << 1023;
  QTest::newRow("below the minimum") << "0" << 3;
  QTest::newRow("negative") << "-8" << 3;
  QTest::newRow("odd stays") << "21" << 21;
  QTest::newRow("fraction") << "16.4" << 17;
}

void ParamsTest::rayCountStaysOddInsideItsRange() {
  QFETCH(QString, typed);
  QFETCH(int, count);
  AppFixture a;
  a.Type(5, typed);
  QCOMPARE(a.Bar(5), count);
  QCOMPARE(a.Text(5), QString::number(count));
  QCOMPARE(a.f().State.P.RayCount, double(count));
}

// A typed value is clamped to the bar, the bar rounds half to even and, where the rounding
// differs from the box, writes its value back. Whole-number boxes compare integer parts.
void ParamsTest::boxAndBarComeToRest_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("bar");
  QTest::newRow("lens velocity from 2000") << 2 << "2000" << "2325.5" << "2326" << 2326;
  QTest::newRow("lens velocity from 2325") << 2 << "2325" << "2325.5" << "2325.5" << 2325;
  QTest::newRow("velocity over the top") << 3 << "" << "40000" << "32000" << 32000;
  QTest::newRow("rounds past the maximum") << 2 << "" << "32000.6" << "32000" << 32000;
  QTest::newRow("ray count rounds past the maximum") << 5 << "" << "1023.7" << "1023" << 1023;
  QTest::newRow("velocity below the bottom") << 4 << "" << "12" << "250" << 250;
  QTest::newRow("second decimal of a tenths box") << 0 << "" << "0.15" << "0.2" << 2;
  QTest::newRow("half to even on the bar") << 0 << "" << "0.25" << "0.2" << 2;
  QTest::newRow("tilt beyond 90 degrees") << 9 << "" << "-95" << "-90" << -900;
  QTest::newRow("reflections") << 14 << "" << "16" << "15" << 15;
  QTest::newRow("surrounding blanks") << 2 << "" << " 3000 " << " 3000 " << 3000;
  QTest::newRow("exponent") << 12 << "" << "1.5e1" << "1.5e1" << 150;
}

void ParamsTest::boxAndBarComeToRest() {
  QFETCH(int, box);
  QFETCH(QString, before);
  QFETCH(QString, typed);
  QFETCH(QString, text);
  QFETCH(int, bar);
  AppFixture a;
  if (!before.isEmpty()) a.Type(box, before);
  a.Type(box, typed);
  QCOMPARE(a.Text(box), text);
  QCOMPARE(a.Bar(box), bar);
  if (box == 2) QCOMPARE(a.f().State.P.VelocityDelay, LN(text));
}

// Typing grows the height bar's range outwards; every bar change then re-centres the range
// on the smallest power-of-two multiple of 100 that holds the value within 90 percent, and
// sets the large change by the value's size.
void ParamsTest::heightRangeFollowsTheValue_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("bar");
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("largeChange");
  QTest::newRow("500 grows the range") << "500" << 5000 << -6400 << 6400 << 200;
  QTest::newRow("-5 narrows it") << "-5" << -50 << -100 << 100 << 50;
  QTest::newRow("-300") << "-300" << -3000 << -6400 << 6400 << 200;
  QTest::newRow("2304 leaves range and step") << "2304" << 23040 << -3000 << 23040 << 50;
}

void ParamsTest::heightRangeFollowsTheValue() {
  QFETCH(QString, typed);
  QFETCH(int, bar);
  QFETCH(int, min);
  QFETCH(int, max);
  QFETCH(int, largeChange);
  AppFixture a;
  a.Type(0, typed);
  ScrollBar* b = BoxBar(a.f(), 0);
  QCOMPARE(b->Value(), bar);
  QCOMPARE(b->Min(), min);
  QCOMPARE(b->Max(), max);
  QCOMPARE(b->LargeChange(), largeChange);
  QCOMPARE(LN(a.Text(0)) * 10, double(bar));
}

void ParamsTest::entryRadiusNeverReachesZero() {
  AppFixture a;
  // While the bar still has its minimum of 1 (as the window builds it) the box is raised to
  // the bar's 0.1 ...
  BoxBar(a.f(), 7)->SetMin(1);
  a.Type(7, "0");
  QCOMPARE(a.Text(7), QString("0.1"));
  QCOMPARE(a.Bar(7), 1);
  QCOMPARE(BoxBar(a.f(), 7)->Min(), 0);
  // ... and once the bar runs from 0 it keeps the 0.01.
  a.Type(7, "-4");
  QCOMPARE(a.Text(7), QString("0.01"));
  QCOMPARE(a.Bar(7), 0);
}

void ParamsTest::wallThicknessCaption() {
  AppFixture a;
  a.Type(7, "100");
  a.Type(10, "37.5");
  QCOMPARE(BoxCaption(a.f(), 11)->text(), U("t=62.5 偏芯"));
  a.Type(7, "20");
  QCOMPARE(BoxCaption(a.f(), 11)->text(), U("t=17.5 偏芯"));
  a.Type(7, "abc");  // not a number: the caption stays
  QCOMPARE(BoxCaption(a.f(), 11)->text(), U("t=17.5 偏芯"));
}

// With the tilt link on, every accepted change of any box writes probe tilt minus offset into
// the lens-face tilt box, held to its bar's range.
void ParamsTest::tiltLinkRewritesLensFaceTilt_data() {
  QTest::addColumn<QString>("tilt");        // probe tilt when the link is switched on
  QTest::addColumn<double>("offset");       // the link's offset, set over the one the switch took; NaN keeps it
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("lensFace");
  QTest::addColumn<int>("bar");
  const double keep = std::nan("");
  QTest::newRow("tilt up") << "10" << keep << 9 << "15" << " 9" << 90;
  QTest::newRow("tilt down") << "10" << keep << 9 << "-2" << "-8" << -80;
  QTest::newRow("another box") << "-2" << 10.0 << 2 << "2400" << "-12" << -120;
  // Beyond the lens-face bar it comes to rest at the bar's end: held there, the clamp and the
  // link do not rewrite the box against each other.
  QTest::newRow("beyond the bar") << "10" << 60.0 << 9 << "-50" << "-90" << -900;
  QTest::newRow("back inside") << "10" << 60.0 << 9 << "89" << " 29" << 290;
}

void ParamsTest::tiltLinkRewritesLensFaceTilt() {
  QFETCH(QString, tilt);
  QFETCH(double, offset);
  QFETCH(int, box);
  QFETCH(QString, typed);
  QFETCH(QString, lensFace);
  QFETCH(int, bar);
  AppFixture a;
  Form1& f = a.f();
  a.Type(9, tilt);
  a.Type(16, "4");
  SetValue(Check(f, "Check12"), 1);
  QCOMPARE(f.State.P.TiltLinkOffset, LN(tilt) - 4);
  if (!std::isnan(offset)) f.State.P.TiltLinkOffset = offset;
  a.Type(box, typed);
  QCOMPARE(a.Text(16), lensFace);
  QCOMPARE(a.Bar(16), bar);
}

// Every handler run that comes to rest asks for a redraw: a typed value redraws from the
// box and from the bar, and again for every write-back on the way.
void ParamsTest::redrawsPerAcceptedChange_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("redraws");
  QTest::newRow("plain velocity") << 2 << "3000" << 2;
  QTest::newRow("rounded by the bar") << 2 << "2000.5" << 3;
  QTest::newRow("same integer part") << 2 << "2325.4" << 1;
  QTest::newRow("even ray count") << 5 << "14" << 4;
  QTest::newRow("ray count clamped") << 5 << "1024" << 3;
  QTest::newRow("height grows") << 0 << "500" << 2;
  QTest::newRow("letters") << 2 << "abc" << 0;
  QTest::newRow("empty") << 2 << "" << 0;
  QTest::newRow("lone sign") << 9 << "-" << 0;
  QTest::newRow("decimal comma") << 9 << "1,5" << 0;
}

void ParamsTest::redrawsPerAcceptedChange() {
  QFETCH(int, box);
  QFETCH(QString, typed);
  QFETCH(int, redraws);
  AppFixture a;
  const int bar = a.Bar(box);
  const int before = a.f().RedrawCount;
  a.Type(box, typed);
  QCOMPARE(a.f().RedrawCount - before, redraws);
  if (redraws == 0) {
    QCOMPARE(a.Bar(box), bar);
    QCOMPARE(a.Text(box), typed);
  }
}

// A pasted value far beyond a 16-bit bar is pulled back into the bar's range in the box and
// on the bar, also after a memory restore has opened the bars to the full 16-bit range.
void ParamsTest::pastedHugeValuesStayInRange_data() {
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("opened");
  for (int box : {0, 1, 2, 5, 7, 9, 10, 14, 15, 16})
    for (const char* typed : {"1e9", "-1e9", "3276.8", "-3276.9", "99999999999999999999"})
      for (bool opened : {false, true})
        QTest::addRow("box %d %s%s", box, typed, opened ? " opened" : "") << box << QString(typed) << opened;
}

void ParamsTest::pastedHugeValuesStayInRange() {
  QFETCH(int, box);
  QFETCH(QString, typed);
  QFETCH(bool, opened);
  AppFixture a;
  Form1& f = a.f();
  SetValue(Check(f, "Check3"), 1);
  if (opened) {
    f.State.LoadingFlag = -1;
    f.HScroll2Adjust();
    f.State.LoadingFlag = 0;
  }
  a.Type(box, typed);
  ScrollBar* b = BoxBar(f, box);
  const double lo = std::min(b->Min(), b->Max()), hi = std::max(b->Min(), b->Max());
  QVERIFY(IsNumeric(a.Text(box).toStdString()));
  const double v = LN(a.Text(box)) * ParamFactor(box);
  QVERIFY2(v >= lo && v <= hi, qPrintable(a.Text(box)));
  QVERIFY(b->Value() >= lo && b->Value() <= hi);
  QVERIFY(std::abs(v - b->Value()) < 1.0);
  QVERIFY(lo >= -32768 && hi <= 32767);
  // Nothing wrapped around: where the bar has both signs, the value keeps the typed one.
  if (lo < 0 && hi > 0) QCOMPARE(typed.startsWith('-') ? b->Value() < 0 : b->Value() > 0, true);
}

void ParamsTest::whileLoadingOnlyTheBarsWork() {
  AppFixture a;
  Form1& f = a.f();
  const int redraws = f.RedrawCount;
  f.State.LoadingFlag = -1;
  a.Type(2, "3000");
  QCOMPARE(a.Bar(2), 2325);
  // The bar's handler works while settings load: it writes back, keeps the count odd and
  // re-centres the range, but the redraws it asks for do nothing.
  BoxBar(f, 5)->SetValue(20);
  QCOMPARE(a.Bar(5), 21);
  QCOMPARE(a.Text(5), QString("21"));
  BoxBar(f, 0)->SetValue(-1500);
  QCOMPARE(a.Text(0), QString("-150"));
  QCOMPARE(BoxBar(f, 0)->Min(), -3200);
  Bar(f, "HScroll1(0)")->SetValue(500);
  QCOMPARE(f.RedrawCount, redraws);
  f.State.LoadingFlag = 0;
}

void ParamsTest::setHScroll2AndHScroll2Adjust() {
  AppFixture a;
  Form1& f = a.f();
  f.State.LoadingFlag = -1;
  a.Type(2, "abc");
  a.Type(0, "800");
  a.Type(6, "15.25");
  a.Type(4, "-7");
  f.SetHScroll2();
  QCOMPARE(a.Text(2), QString("250"));  // not a number: "1", then the bar's minimum
  QCOMPARE(a.Bar(2), 250);
  QCOMPARE(a.Text(0), QString("300"));  // no range growth here
  QCOMPARE(a.Bar(0), 3000);
  QCOMPARE(a.Bar(6), 152);
  QCOMPARE(a.Text(6), QString("15.2"));
  QCOMPARE(a.Text(4), QString("250"));

  // A memory restore opens the position and radius bars, sets bars 0 to 15 from their boxes
  // without writing the boxes, and the bars narrow again around their values.
  a.Type(0, "2000");
  a.Type(1, "-1234.56");
  a.Type(16, "50");
  f.HScroll2Adjust();
  QCOMPARE(a.Bar(0), 20000);
  QCOMPARE(BoxBar(f, 0)->Max(), 25600);
  QCOMPARE(a.Bar(1), -12346);
  QCOMPARE(a.Text(1), QString("-1234.6"));  // written back by the bar's own handler
  QCOMPARE(BoxBar(f, 1)->Min(), -25600);
  QCOMPARE(a.Bar(16), 100);
  QCOMPARE(a.Text(16), QString("50"));
  f.State.LoadingFlag = 0;
}

void ParamsTest::viewBarRedraws() {
  AppFixture a;
  Form1& f = a.f();
  int before = f.RedrawCount;
  Bar(f, "HScroll1(0)")->SetValue(Bar(f, "HScroll1(0)")->Value() + 10);
  QCOMPARE(f.RedrawCount, before + 1);
}

// The view bar runs from its minimum 2000 at the left to its maximum -2000 at the right.
void ParamsTest::reversedBarMovesTowardsTheEndItPointsAt() {
  ScrollBar b(Qt::Horizontal);
  b.resize(300, 20);
  b.SetRange(2000, -2000);
  b.SetSmallChange(1);
  b.SetLargeChange(10);
  b.SetValue(0);
  b.show();
  QVERIFY(QTest::qWaitForWindowExposed(&b));
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(296, 10));  // right arrow
  QCOMPARE(b.Value(), -1);
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(4, 10));  // left arrow
  QCOMPARE(b.Value(), 0);
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(250, 10));  // track towards the maximum
  QCOMPARE(b.Value(), -10);
  b.SetValue(5000);
  QCOMPARE(b.Value(), 2000);
  b.SetValue(-1e12);
  QCOMPARE(b.Value(), -2000);
}

void ParamsTest::rangeChangeRaisesOneChange() {
  ScrollBar b(Qt::Horizontal);
  QList<int> changes;
  connect(&b, &ScrollBar::Change, &b, [&](int v) { changes << v; });
  b.SetRange(-100, 100);
  b.SetValue(80);
  b.SetRange(50, -50);  // reversed and narrower: the value comes to rest at its end
  QCOMPARE(b.Value(), 50);
  b.SetMax(200);  // the same value in a normal range again raises nothing
  QCOMPARE(b.Value(), 50);
  b.SetMin(70000);
  QCOMPARE(b.Min(), 32767);
  QCOMPARE(changes, QList<int>({80, 50, 200}));
}

namespace {

// Counts the events of one type that reach an object.
class EventCounter : public QObject {
 public:
  EventCounter(QObject* target, QEvent::Type type, int& count) : type_(type), count_(count) {
    target->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count_;
    return false;
  }

 private:
  QEvent::Type type_;
  int& count_;
};

}  // namespace

// A value that leaves the handle on its pixels, and the bar at the same end or none, draws
// the bar as it stands: such a change paints nothing, and a change that draws anew paints
// (only about the handle, when only the handle moved), and the window then shows the bar as
// drawing it whole draws it. Stepping from one end, by one and across the range, shows both
// kinds, along and across.
void ParamsTest::barPaintsOnlyWhatItsValueChanges() {
  for (const int kind : {0, 1, 2, 3}) {
    const bool reversed = kind % 2, across = kind >= 2;
    ScrollBar b(across ? Qt::Vertical : Qt::Horizontal);
    b.resize(across ? 20 : 300, across ? 300 : 20);
    b.SetRange(reversed ? 2000 : -2000, reversed ? -2000 : 2000);
    b.SetValue(b.Min());
    b.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    int paints = 0;
    EventCounter counter(&b, QEvent::Paint, paints);
    QImage last = b.grab().toImage();
    int kept = 0, drawn = 0;
    for (int k = 0; k <= 120; ++k) {
      const int v = b.Min() + (reversed ? -1 : 1) * (k < 100 ? k : 100 + (k - 100) * 193);
      const int before = paints;
      b.SetValue(v);
      QCoreApplication::processEvents();
      const bool painted = paints > before;
      const QImage now = b.grab().toImage();
      if (!painted) QVERIFY2(now == last, qPrintable(QString("value %1 left a stale bar").arg(v)));
      // A bar repainted where its handle was and is: the window shows what drawing the whole
      // bar draws.
      const QImage shown = b.screen()->grabWindow(b.winId()).toImage().convertToFormat(QImage::Format_RGB32);
      QVERIFY2(shown == now.convertToFormat(QImage::Format_RGB32), qPrintable(QString("value %1 shows a stale bar").arg(v)));
      (painted ? drawn : kept) += 1;
      last = now;
    }
    QVERIFY(kept > 50);
    QVERIFY(drawn > 20);
  }
}

// Every bar has a track to drag its handle along, at the smallest window and at a wide one;
// pixel by pixel, a drag to the right moves the value up by about a pixel's share of the range.
void ParamsTest::barsDragUnderTheMouse_data() {
  QTest::addColumn<int>("width");
  QTest::newRow("least size") << 689;
  QTest::newRow("as it opens") << 0;
  QTest::newRow("1920 wide") << 1920;
}

void ParamsTest::barsDragUnderTheMouse() {
  QFETCH(int, width);
  AppFixture a(Language::Japanese, {}, TestScreen("3840x2160"));  // room for a window 1920 wide
  Form1& f = a.f();
  QVERIFY(ShowAllBars(f, width));
  auto* panel = f.findChild<QScrollArea*>("BottomPanel");
  QVERIFY(panel);
  for (int i = 0; i < kParamCount; ++i) {
    ScrollBar* bar = BoxBar(f, i);
    QVERIFY(bar->isEnabled());
    panel->ensureWidgetVisible(bar);
    const QRect handle = Drawn(bar, QStyle::SC_ScrollBarSlider);
    const int travel = Drawn(bar, QStyle::SC_ScrollBarGroove).width() - handle.width();
    QVERIFY2(travel >= ScrollBar::kMinTravel, qPrintable(QString("bar %1: %2 px").arg(i).arg(travel)));
    // A pixel's share of the range, twice over for the value the handle starts from between
    // two pixels, and one more for the odd ray count.
    const double share = double(bar->Max() - bar->Min()) / travel;
    const double perPixel = 2 * share + (i == 5 ? 2 : 1);
    const int start = bar->Value();
    QPoint at = handle.center();
    QTest::mousePress(bar, Qt::LeftButton, {}, at);
    int last = start;
    for (int px = 1; px <= 7; ++px) {
      at.rx() += 1;
      QTest::mouseMove(bar, at);
      QVERIFY2(bar->Value() >= last && bar->Value() - last <= perPixel,
               qPrintable(QString("bar %1 at +%2 px: %3 after %4").arg(i).arg(px).arg(bar->Value()).arg(last)));
      last = bar->Value();
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    if (7 * share >= 1) QVERIFY2(last > start, qPrintable(QString("bar %1 stayed at %2").arg(i).arg(start)));
    QCOMPARE(LN(a.Text(i)) * ParamFactor(i), double(bar->Value()));
  }
}

// While the handle is held the bar keeps its range, so that the value stays under the pointer
// both ways; let go, the range follows the value once.
void ParamsTest::heldBarKeepsItsRange() {
  AppFixture a(Language::Japanese, {}, TestScreen("3840x2160"));
  Form1& f = a.f();
  QVERIFY(ShowAllBars(f, 1920));
  ScrollBar* bar = BoxBar(f, 1);
  QCOMPARE(a.Text(1), QString("25"));
  QCOMPARE(bar->Min(), -400);
  QCOMPARE(bar->Max(), 400);
  QSignalSpy ranges(bar, &QAbstractSlider::rangeChanged);
  QPoint at = Drawn(bar, QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(bar, Qt::LeftButton, {}, at);
  // To the right end and past it ...
  int last = bar->Value();
  while (at.x() < bar->width() + 20) {
    at.rx() += 5;
    QTest::mouseMove(bar, at);
    QVERIFY(bar->Value() >= last);
    last = bar->Value();
  }
  QCOMPARE(bar->Value(), 400);
  QCOMPARE(a.Text(1), QString("40"));
  // ... and back to the left: the value follows the pointer down.
  for (int k = 0; k < 40; ++k) {
    at.rx() -= 5;
    QTest::mouseMove(bar, at);
    QVERIFY(bar->Value() <= last);
    last = bar->Value();
  }
  QVERIFY(last < 400);
  at = Drawn(bar, QStyle::SC_ScrollBarGroove).topRight() + QPoint(10, 1);
  QTest::mouseMove(bar, at);
  QCOMPARE(bar->Value(), 400);
  QCOMPARE(ranges.count(), 0);
  QCOMPARE(bar->Min(), -400);
  QCOMPARE(bar->Max(), 400);
  QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
  QCOMPARE(ranges.count(), 1);
  QCOMPARE(bar->Min(), -800);
  QCOMPARE(bar->Max(), 800);
  QCOMPARE(bar->Value(), 400);
  QCOMPARE(bar->LargeChange(), 20);
  QCOMPARE(a.Text(1), QString("40"));
}

// Typed from the keyboard, a value is the value taken: the picture follows the keystrokes that
// make a text the box handler takes as it stands; a text it would rewrite stays as typed, and
// is taken the handler's way on Enter or when the user leaves the box. Full-width characters
// of a Japanese input method and a decimal comma show and count as their ASCII forms, in every
// language; a text that is no number as a whole shows the number taken from it.
void ParamsTest::typedValues_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<int>("box");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<bool>("enter");  // else the user leaves the box
  QTest::addColumn<QString>("shown");  // after the keystrokes
  QTest::addColumn<QString>("taken");  // after Enter or leaving
  QTest::addColumn<int>("bar");
  QTest::addColumn<double>("value");  // the parameter the tracers take
  const QString ja = "ja_JP.UTF-8", de = "de_DE.UTF-8", en = "en_US.UTF-8";
  QTest::newRow("couplant velocity") << ja << 3 << "1480" << true << "1480" << "1480" << 1480 << 1480.0;
  QTest::newRow("material velocity") << ja << 4 << "6300" << false << "6300" << "6300" << 6300 << 6300.0;
  QTest::newRow("rays") << ja << 5 << "21" << true << "21" << "21" << 21 << 21.0;
  QTest::newRow("plate thickness") << ja << 13 << "0.5" << true << "0.5" << "0.5" << 5 << 0.5;
  QTest::newRow("probe tilt, in radians") << ja << 9 << "-12.5" << false << "-12.5" << "-12.5" << -125 << -0.218166156499291;
  QTest::newRow("velocity above the range, Enter") << ja << 3 << "99999" << true << "99999" << "32000" << 32000 << 32000.0;
  QTest::newRow("velocity above the range, leaving") << ja << 3 << "99999" << false << "99999" << "32000" << 32000 << 32000.0;
  QTest::newRow("velocity below the range") << ja << 3 << "12" << false << "12" << "250" << 250 << 250.0;
  QTest::newRow("even ray count") << ja << 5 << "20" << true << "20" << "21" << 21 << 21.0;
  QTest::newRow("thickness 0") << ja << 13 << "0" << false << "0" << "0.1" << 1 << 0.1;
  QTest::newRow("two decimals") << ja << 13 << "2.15" << true << "2.15" << "2.2" << 22 << 2.2;  // half to even
  QTest::newRow("full-width velocity") << ja << 3 << "１４８０" << true << "1480" << "1480" << 1480 << 1480.0;
  QTest::newRow("full-width rays") << ja << 5 << "２１" << false << "21" << "21" << 21 << 21.0;
  QTest::newRow("full-width even rays") << ja << 5 << "２０" << true << "20" << "21" << 21 << 21.0;
  QTest::newRow("full-width minus and point") << ja << 9 << "－１２．５" << true << "-12.5" << "-12.5" << -125 << -0.218166156499291;
  QTest::newRow("full-width comma") << ja << 13 << "０，５" << false << "0.5" << "0.5" << 5 << 0.5;
  QTest::newRow("full-width blank") << ja << 3 << "１４８０　" << true << "1480 " << "1480 " << 1480 << 1480.0;
  QTest::newRow("German comma") << de << 13 << "0,5" << true << "0.5" << "0.5" << 5 << 0.5;
  QTest::newRow("German comma, negative") << de << 9 << "-12,5" << false << "-12.5" << "-12.5" << -125 << -0.218166156499291;
  QTest::newRow("English comma") << en << 13 << "1,5" << false << "1.5" << "1.5" << 15 << 1.5;
  QTest::newRow("trailing letters, Enter") << ja << 13 << "12abc" << true << "12abc" << "12" << 120 << 12.0;
  QTest::newRow("trailing letters, leaving") << de << 13 << "12abc" << false << "12abc" << "12" << 120 << 12.0;
  QTest::newRow("letters only") << ja << 5 << "abc" << false << "abc" << "3" << 3 << 3.0;
  QTest::newRow("emptied") << ja << 13 << "\b" << true << "" << "0.1" << 1 << 0.1;
}

void ParamsTest::typedValues() {
  QFETCH(QString, locale);
  QFETCH(int, box);
  QFETCH(QString, keys);
  QFETCH(bool, enter);
  QFETCH(QString, shown);
  QFETCH(QString, taken);
  QFETCH(int, bar);
  QFETCH(double, value);
  PinnedLocale pinned(locale);
  QVERIFY2(pinned.ok, qPrintable("no " + locale + " locale: run scripts/setup.sh"));
  AppFixture a(locale == "ja_JP.UTF-8" ? Language::Japanese : locale == "de_DE.UTF-8" ? Language::German : Language::EnglishUS);
  Form1& f = a.f();
  QLineEdit* edit = FocusBox(f, box);
  QVERIFY(edit);
  const int before = f.RedrawCount;
  TypeKeys(edit, keys);
  QCOMPARE(edit->text(), shown);
  QCOMPARE(edit->cursorPosition(), shown.size());
  const bool asTyped = taken == shown;
  if (asTyped) {
    QCOMPARE(a.Bar(box), bar);
    QVERIFY(f.RedrawCount > before);
  }
  const int typed = f.RedrawCount;
  if (enter) QTest::keyClick(edit, Qt::Key_Return);
  else Box(f, box == 4 ? 2 : 4)->setFocus();
  QCOMPARE(edit->text(), taken);
  QCOMPARE(a.Bar(box), bar);
  // Only a text left waiting goes through the handler again.
  QCOMPARE(f.RedrawCount > typed, !asTyped);
  f.GetData();
  const double got = Taken(f.State.P, box);
  QVERIFY2(std::abs(got - value) < 1e-12, qPrintable(QString::number(got, 'g', 17)));
}

// A write of the program's into the box the user is typing in leaves the caret where it was.
void ParamsTest::programWriteKeepsTheCaret() {
  AppFixture a;
  Form1& f = a.f();
  QLineEdit* edit = FocusBox(f, 3);
  QVERIFY(edit);
  QTest::keyClicks(edit, "1480");
  edit->setCursorPosition(2);
  List(f, "List3")->setCurrentRow(4);  // a couplant preset writes the box
  QVERIFY(edit->text() != "1480");
  QCOMPARE(edit->cursorPosition(), 2);
}

QTEST_MAIN(ParamsTest)
#include "tst_params.moc"
