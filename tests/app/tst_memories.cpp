// Memories A and B: storing, showing, the drawing order under the current setting, the
// brightness of each memory and the tracer each one is drawn with.
#include <QCheckBox>
#include <QTest>
#include <vector>

#include "AppFixture.h"
#include "app/widgets/PictureBox.h"
#include "core/trace/Angles.h"

using namespace kavrel;

namespace {

// What the redraw hands to the tracers, call by call.
struct TracerCall {
  ParameterSet p;
  double brightness;
  TracerColors colors;
};

struct Recorder {
  std::vector<TracerCall> calls;
  void Attach(Form1& f) {
    f.TracerHook = [this](const ParameterSet& p, double b, const TracerColors& c) { calls.push_back({p, b, c}); };
  }
  std::vector<TracerCall> Redraw(Form1& f) {
    calls.clear();
    f.Command1_Click();
    return calls;
  }
};

// A user's click on a check box.
void Click(QCheckBox* c) { c->click(); }

// Stores the current setting in a slot: the store box is checked at start, so it is
// cleared and checked again, as a user would.
void Store(QCheckBox* storeBox) {
  if (storeBox->isChecked()) Click(storeBox);
  Click(storeBox);
}

}  // namespace

class MemoriesTest : public QObject {
  Q_OBJECT
 private slots:
  void boxesAtStart();
  void storeAndShowBothInOrderUnderTheCurrentSetting();
  void brightnessSwitchAndFactors();
  void clearingTheStoreBoxHidesButKeeps();
  void loadingTakesNoSnapshot();
  void reverseMemoryUnderForwardSetting();
  void memoryDrawnFromItsOwnCopy();
  void untraceableMemoryIsLeftOut();
};

void MemoriesTest::boxesAtStart() {
  AppFixture a;
  Form1& f = a.f();
  // A first start applies the built-in values, which leave both store boxes unchecked.
  QVERIFY(!Check(f, "Check6", 1)->isChecked() && !Check(f, "Check7", 1)->isChecked());
  QVERIFY(!Check(f, "Check6", 0)->isChecked() && !Check(f, "Check7", 0)->isChecked() &&
          !Check(f, "Check9")->isChecked());
  QVERIFY(Check(f, "Check6", 0)->isEnabled() && Check(f, "Check7", 0)->isEnabled());
}

void MemoriesTest::storeAndShowBothInOrderUnderTheCurrentSetting() {
  AppFixture a;
  Form1& f = a.f();
  Recorder rec;
  rec.Attach(f);

  a.Type(15, "5");
  Store(Check(f, "Check6", 1));
  QCOMPARE(f.State.MemoryA.XtalPosX, 5.0);
  // Storing enables the show box but does not check it: nothing of memory A is drawn yet.
  QVERIFY(Check(f, "Check6", 0)->isEnabled() && !Check(f, "Check6", 0)->isChecked());
  QCOMPARE(rec.Redraw(f).size(), size_t(1));

  a.Type(15, "-7");
  Store(Check(f, "Check7", 1));
  QCOMPARE(f.State.MemoryB.XtalPosX, -7.0);
  QCOMPARE(f.State.MemoryA.XtalPosX, 5.0);
  a.Type(15, "12");

  rec.calls.clear();
  Click(Check(f, "Check6", 0));  // showing redraws
  QCOMPARE(rec.calls.size(), size_t(2));
  Click(Check(f, "Check7", 0));
  auto calls = rec.Redraw(f);
  QCOMPARE(calls.size(), size_t(3));
  QCOMPARE(calls[0].p.XtalPosX, 5.0);   // memory A first
  QCOMPARE(calls[1].p.XtalPosX, -7.0);  // then memory B
  QCOMPARE(calls[2].p.XtalPosX, 12.0);  // the current setting last, on top
  QCOMPARE(f.State.P.XtalPosX, 12.0);

  // An invalid current setting leaves only the memories in the picture.
  a.Type(1, "0");
  calls = rec.Redraw(f);
  QCOMPARE(calls.size(), size_t(2));
  QCOMPARE(calls[1].p.XtalPosX, -7.0);
}

void MemoriesTest::brightnessSwitchAndFactors() {
  AppFixture a;
  Form1& f = a.f();
  Recorder rec;
  rec.Attach(f);
  Store(Check(f, "Check6", 1));
  Store(Check(f, "Check7", 1));
  Click(Check(f, "Check6", 0));
  Click(Check(f, "Check7", 0));

  auto calls = rec.Redraw(f);
  QCOMPARE(calls.size(), size_t(3));
  QCOMPARE(calls[0].brightness, 0.85);
  QCOMPARE(calls[1].brightness, 0.7);
  QCOMPARE(calls[2].brightness, 1.0);
  // ColorMatLong RGB(0, 50, 255) reaches the tracers as the material colour.
  QCOMPARE(calls[0].colors.ColorMaterial, RGB(0, 42, 217));
  QCOMPARE(calls[1].colors.ColorMaterial, RGB(0, 35, 178));
  QCOMPARE(calls[2].colors.ColorMaterial, RGB(0, 50, 255));
  QCOMPARE(calls[0].colors.ColorCircle, lBrightness(f.State.Colors.ColorPipe, 0.85));
  QCOMPARE(calls[1].colors.ColorThickness, lBrightness(f.State.Colors.ColorThicknessX, 0.7));

  rec.calls.clear();
  Click(Check(f, "Check9"));  // redraws with both memories at full brightness
  QCOMPARE(rec.calls.size(), size_t(3));
  for (const TracerCall& c : rec.calls) {
    QCOMPARE(c.brightness, 1.0);
    QCOMPARE(c.colors.ColorMaterial, RGB(0, 50, 255));
    QCOMPARE(c.colors.ColorXtal, f.State.Colors.ColorXtalX);
  }

  // Unchecked again, a factor of 0 draws the memory black; factors are read at every redraw.
  Click(Check(f, "Check9"));
  f.State.MemoryA.MemBrightness = 0;
  calls = rec.Redraw(f);
  QCOMPARE(calls[0].colors.ColorMaterial, Color(0));
  QCOMPARE(calls[0].colors.ColorDelay, Color(0));
  QCOMPARE(calls[1].colors.ColorMaterial, RGB(0, 35, 178));
  // A negative factor can come only from a file; it draws black too.
  f.State.MemoryB.MemBrightness = -0.1;
  calls = rec.Redraw(f);
  QCOMPARE(calls[1].colors.ColorMaterial, Color(0));
  QCOMPARE(calls[1].colors.ColorCircle, Color(0));
  // Greyed, as a settings file can leave it, the switch counts as checked.
  rec.calls.clear();
  SetValue(Check(f, "Check9"), 2);
  QCOMPARE(Value(Check(f, "Check9")), 2);
  QCOMPARE(rec.calls.size(), size_t(3));  // its own redraw
  QCOMPARE(rec.calls[0].brightness, 1.0);
  QCOMPARE(rec.calls[1].brightness, 1.0);
  QCOMPARE(rec.calls[1].colors.ColorMaterial, RGB(0, 50, 255));
}

void MemoriesTest::clearingTheStoreBoxHidesButKeeps() {
  AppFixture a;
  Form1& f = a.f();
  Recorder rec;
  rec.Attach(f);
  a.Type(15, "5");
  Store(Check(f, "Check6", 1));
  Click(Check(f, "Check6", 0));
  a.Type(15, "0");
  QCOMPARE(rec.Redraw(f).size(), size_t(2));

  Click(Check(f, "Check6", 1));  // clearing the store box of a shown memory
  QVERIFY(!Check(f, "Check6", 0)->isChecked());
  QVERIFY(!Check(f, "Check6", 0)->isEnabled());
  QCOMPARE(f.State.MemoryA.XtalPosX, 5.0);
  QCOMPARE(rec.Redraw(f).size(), size_t(1));

  Click(Check(f, "Check6", 1));  // a new snapshot, drawn only once shown again
  QCOMPARE(f.State.MemoryA.XtalPosX, 0.0);
  QVERIFY(Check(f, "Check6", 0)->isEnabled() && !Check(f, "Check6", 0)->isChecked());
}

void MemoriesTest::loadingTakesNoSnapshot() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(15, "5");
  Store(Check(f, "Check6", 1));
  a.Type(15, "9");
  int redraws = f.RedrawCount;
  f.State.LoadingFlag = -1;
  SetValue(Check(f, "Check6", 1), 0);
  QVERIFY(Check(f, "Check6", 0)->isEnabled());
  SetValue(Check(f, "Check6", 1), 1);
  SetValue(Check(f, "Check6", 0), 1);
  SetValue(Check(f, "Check9"), 1);
  f.State.LoadingFlag = 0;
  QCOMPARE(f.State.MemoryA.XtalPosX, 5.0);
  QCOMPARE(f.RedrawCount, redraws);
}

void MemoriesTest::reverseMemoryUnderForwardSetting() {
  AppFixture a;
  Form1& f = a.f();
  Recorder rec;
  rec.Attach(f);
  Click(Check(f, "Check10"));  // reverse-ray mode
  QCOMPARE(f.State.P.RevRayMode, 1);
  f.State.LayModeSet = "Line";
  f.Command1_Click();
  Store(Check(f, "Check6", 1));
  QCOMPARE(f.State.MemoryA.RevRayMode, std::int16_t(1));
  QCOMPARE(f.State.MemoryA.LayMode, std::string("Line"));

  Click(Check(f, "Check10"));  // back to forward mode
  Click(Check(f, "Check6", 0));
  auto calls = rec.Redraw(f);
  QCOMPARE(calls.size(), size_t(2));
  QCOMPARE(calls[0].p.RevRayMode, 1);  // the reverse tracer for memory A
  QCOMPARE(calls[0].p.LayMode, std::string("Line"));
  QCOMPARE(calls[1].p.RevRayMode, 0);  // the forward tracer for the current setting

  // And the other way round: a forward memory under a reverse-ray setting.
  Store(Check(f, "Check7", 1));
  Click(Check(f, "Check7", 0));
  Click(Check(f, "Check10"));
  calls = rec.Redraw(f);
  QCOMPARE(calls.size(), size_t(3));
  QCOMPARE(calls[1].p.RevRayMode, 0);
  QCOMPARE(calls[2].p.RevRayMode, 1);
}

void MemoriesTest::memoryDrawnFromItsOwnCopy() {
  AppFixture a;
  Form1& f = a.f();
  Recorder rec;
  rec.Attach(f);
  f.State.P.TiltLinkOffset = 3;  // no control supplies it; it travels into the memory
  Store(Check(f, "Check6", 1));
  Click(Check(f, "Check6", 0));
  f.State.P.TiltLinkOffset = 9;
  auto calls = rec.Redraw(f);
  QCOMPARE(calls.size(), size_t(2));
  QCOMPARE(calls[0].p.TiltLinkOffset, 3.0);
  QCOMPARE(calls[1].p.TiltLinkOffset, 9.0);
  QCOMPARE(f.State.P.TiltLinkOffset, 9.0);
}

void MemoriesTest::untraceableMemoryIsLeftOut() {
  AppFixture a;
  Form1& f = a.f();
  Recorder rec;
  rec.Attach(f);
  a.Type(1, "0");  // a curvature radius the forward tracer cannot take
  Store(Check(f, "Check6", 1));
  QCOMPARE(f.State.MemoryA.XtalRadius, 0.0);
  a.Type(1, "50");
  f.Command1_Click();
  QImage without = f.Canvas().Image().copy();
  QString label6 = Label(f, "Label6")->text();

  Click(Check(f, "Check6", 0));
  auto calls = rec.Redraw(f);
  QCOMPARE(calls.size(), size_t(1));
  QCOMPARE(calls[0].p.XtalRadius, 50.0);
  QCOMPARE(f.Canvas().Image(), without);
  QCOMPARE(Label(f, "Label6")->text(), label6);
}

QTEST_MAIN(MemoriesTest)
#include "tst_memories.moc"
