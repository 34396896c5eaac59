// The mode, probe-type and display switches: forward and reverse-ray mode, the probe types,
// the tilt link, the wave modes, cylinder and plate, concave and convex, and the redraws.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "AppFixture.h"
#include "app/windows/Form4.h"
#include "core/model/Numbers.h"
#include "app/windows/Form6.h"

using namespace kavrel;

namespace {

// The text a caption shows: a button's, a label's or a frame's title.
QString Caption(Form1& f, const QString& name) {
  QWidget* w = f.findChild<QWidget*>(name);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  return "<no control " + name + ">";
}

// The switch settings the caption table starts from.
void Apply(AppFixture& a, const QString& scenario) {
  Form1& f = a.f();
  if (scenario == "reverse") {
    SetValue(Check(f, "Check10"), 1);
  } else if (scenario == "forward again") {
    SetValue(Check(f, "Check10"), 1);
    SetValue(Check(f, "Check10"), 0);
  } else if (scenario == "lens only, forward again") {
    // Reverse-ray mode switches the curved transducer on; switched off there, no curved type
    // is left on the way back.
    SetValue(Check(f, "Check10"), 1);
    SetValue(Check(f, "Check1", 1), 0);
    SetValue(Check(f, "Check10"), 0);
  } else if (scenario.startsWith("reverse with ")) {
    SetValue(Check(f, "Check3"), 1);
    f.State.LayModeSet = scenario.mid(13).toStdString();
    SetValue(Check(f, "Check10"), 1);
  } else if (scenario == "cylinder") {
    SetValue(Check(f, "Check3"), 1);
  } else if (scenario == "plate again") {
    SetValue(Check(f, "Check3"), 1);
    SetValue(Check(f, "Check3"), 0);
  } else if (scenario == "convex") {
    SetValue(Check(f, "Check3"), 1);
    SetValue(Check(f, "Check5"), 0);
  } else if (scenario == "concave again") {
    SetValue(Check(f, "Check3"), 1);
    SetValue(Check(f, "Check5"), 0);
    SetValue(Check(f, "Check5"), 1);
  } else if (scenario == "mode set while loading") {
    f.State.LoadingFlag = -1;
    f.Rray(1);
    f.State.LoadingFlag = 0;
  } else {
    QFAIL(qPrintable("no scenario " + scenario));
  }
}

}  // namespace

class SwitchesTest : public QObject {
  Q_OBJECT
 private slots:
  void reverseRayModeAndBack();
  void savedFocalPosition_data();
  void savedFocalPosition();
  void reverseRayOffersOneCurvedType();
  void equiangularWavefrontCaptions();
  void probeTypesInForwardMode();
  void tiltLink();
  void oneWaveModeStaysDrawn();
  void cylinderOrPlate();
  void concaveOrConvexKeepsRadiiInOrder();
  void displaySwitchesRedrawOnce_data();
  void displaySwitchesRedrawOnce();
  void loadingMutesTheSwitches();
  void captionsFollowTheSwitches_data();
  void captionsFollowTheSwitches();
};

// The captions each switch setting leaves, in US English.
void SwitchesTest::captionsFollowTheSwitches_data() {
  QTest::addColumn<QString>("scenario");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("text");
  const struct {
    const char* scenario;
    const char* control;
    const char* text;
  } rows[] = {
      {"reverse", "Label1(0)", "Focul pos."},
      {"reverse", "Label1(1)", "TOFuS"},
      {"reverse", "Label1(6)", "View Angle deg"},
      {"reverse", "Label1(9)", "Apature deg"},
      {"reverse", "Label1(12)", "Delay pos."},
      {"reverse", "Label1(14)", "Tool Dia."},
      {"reverse", "Check1(1)", "Curved X\u2019tal"},
      {"reverse", "Check1(2)", "Curved+Lens"},
      {"forward again", "Label1(0)", "Crystal Pos."},
      {"forward again", "Label1(1)", "Crystal R"},  // a curved transducer is on
      {"forward again", "Label1(6)", "Crystal D mm"},
      {"forward again", "Label1(9)", "Xtal Slope"},
      {"forward again", "Label1(12)", "Depth"},
      {"forward again", "Label1(14)", "Lens Slope"},
      {"forward again", "Check1(1)", "Curved Crystal"},
      {"forward again", "Check1(2)", "Curved Crystal + Lens"},
      {"lens only, forward again", "Label1(1)", "Lens Rmm"},
      {"reverse with \uFF25quiangular", "Label1(14)", "Start Angle"},
      {"reverse with ??\uFF25quiangular", "Label1(14)", "Start Angle"},
      {"reverse with Equiangular", "Label1(14)", "Tool Dia."},  // the ASCII look-alike is no kind
      {"cylinder", "Frame6", "Tube Draw Tube Drawing"},
      {"plate again", "Frame6", "Tube Draw Plate Drawing"},
      {"convex", "Check5", "conca."},
      {"convex", "Frame6", "Outer"},
      {"convex", "Check4", "Dsp.In."},
      {"convex", "Label1(7)", "Out.\uFF32"},
      {"convex", "Label1(10)", "In.\uFF32"},
      {"concave again", "Check5", "conv."},
      {"concave again", "Frame6", "Inner"},
      {"concave again", "Check4", "Dsp Out"},
      {"concave again", "Label1(7)", "In.\uFF32"},
      {"concave again", "Label1(10)", "Out.\uFF32"},
      {"mode set while loading", "Label1(0)", "Focul pos."},
  };
  for (const auto& r : rows)
    QTest::newRow(qPrintable(QString("%1: %2").arg(QString::fromUtf8(r.scenario), r.control)))
        << QString::fromUtf8(r.scenario) << QString::fromLatin1(r.control) << QString::fromUtf8(r.text);
}

void SwitchesTest::captionsFollowTheSwitches() {
  QFETCH(QString, scenario);
  QFETCH(QString, control);
  QFETCH(QString, text);
  AppFixture a(Language::EnglishUS);
  Apply(a, scenario);
  QCOMPARE(Caption(a.f(), control), text);
}

void SwitchesTest::reverseRayModeAndBack() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(0, "12");
  const int before = f.RedrawCount;
  SetValue(Check(f, "Check10"), 1);
  QVERIFY(f.RedrawCount > before);
  QCOMPARE(f.State.P.RevRayMode, 1);
  QCOMPARE(a.Text(0), QString("-1"));
  QCOMPARE(QString::fromStdString(f.State.SavedXtalPos), QString("12"));
  QVERIFY(!Box(f, 14)->isEnabled() && !BoxBar(f, 14)->isEnabled());
  QVERIFY(!Check(f, "Check1", 0)->isEnabled() && !Check(f, "Check12")->isEnabled() &&
          !Check(f, "Check13")->isEnabled());
  QVERIFY(!BoxCaption(f, 13)->isEnabled());
  QVERIFY(Check(f, "Check15")->isEnabled() && Box(f, 11)->isEnabled() && BoxCaption(f, 11)->isEnabled());
  QCOMPARE(Value(Check(f, "Check1", 1)), 1);
  QVERIFY(f.form4()->isVisible());
  // View angles of -240 to 240 degrees.
  QCOMPARE(BoxBar(f, 6)->Min(), -2400);
  QCOMPARE(BoxBar(f, 6)->Max(), 2400);
  a.Type(6, "-200");
  QCOMPARE(a.Bar(6), -2000);

  a.Type(0, "-7.5");
  SetValue(Check(f, "Check10"), 0);
  QCOMPARE(f.State.P.RevRayMode, 0);
  QCOMPARE(a.Text(0), QString("12"));
  QCOMPARE(QString::fromStdString(f.State.SavedFocalPos), QString("-7.5"));
  QVERIFY(Box(f, 14)->isEnabled() && Check(f, "Check1", 0)->isEnabled() && Check(f, "Check12")->isEnabled());
  QVERIFY(Check(f, "Check13")->isEnabled() && BoxCaption(f, 13)->isEnabled() && Check(f, "Check3")->isEnabled());
  QVERIFY(!f.form4()->isVisible());
  // Diameters of 0.1 to 180 mm: the view angle of -200 comes to rest at the bottom.
  QCOMPARE(BoxBar(f, 6)->Min(), 1);
  QCOMPARE(BoxBar(f, 6)->Max(), 1800);
  QCOMPARE(a.Bar(6), 1);
  QCOMPARE(a.Text(6), QString("0.1"));

  // The focal position typed in reverse-ray mode comes back on the next entry.
  SetValue(Check(f, "Check10"), 1);
  QCOMPARE(a.Text(0), QString("-7.5"));
}

void SwitchesTest::savedFocalPosition_data() {
  QTest::addColumn<QString>("saved");
  QTest::addColumn<QString>("entered");
  QTest::newRow("empty") << "" << "-1";
  QTest::newRow("zero") << "0" << "-1";
  QTest::newRow("positive") << "5" << "-1";
  QTest::newRow("not a number") << "x" << "-1";
  QTest::newRow("negative") << "-3" << "-3";
}

void SwitchesTest::savedFocalPosition() {
  QFETCH(QString, saved);
  QFETCH(QString, entered);
  AppFixture a;
  Form1& f = a.f();
  f.State.SavedFocalPos = saved.toStdString();
  SetValue(Check(f, "Check10"), 1);
  QCOMPARE(a.Text(0), entered);
  // Leaving with a height box that is not a number keeps the saved focal position, and the
  // box keeps its text when no transducer height was saved as a number.
  a.Type(0, "abc");
  f.State.SavedXtalPos = "?";
  SetValue(Check(f, "Check10"), 0);
  QCOMPARE(QString::fromStdString(f.State.SavedFocalPos), saved);
  QCOMPARE(a.Text(0), QString("abc"));
}

void SwitchesTest::reverseRayOffersOneCurvedType() {
  AppFixture a;
  Form1& f = a.f();
  SetValue(Check(f, "Check1", 2), 1);
  SetValue(Check(f, "Check10"), 1);
  // The curved transducer is switched on, which switches the one with a lens off.
  QCOMPARE(Value(Check(f, "Check1", 1)), 1);
  QCOMPARE(Value(Check(f, "Check1", 2)), 0);
  // The lens type is only disabled: it keeps its value and still reaches XtalType.
  QCOMPARE(Value(Check(f, "Check1", 0)), 1);
  QCOMPARE(f.State.P.XtalType[0], 1);
  SetValue(Check(f, "Check1", 2), 1);
  QCOMPARE(Value(Check(f, "Check1", 1)), 0);
  SetValue(Check(f, "Check1", 1), 1);
  QCOMPARE(Value(Check(f, "Check1", 2)), 0);

  // With both already on, both stay on until one of them is clicked.
  AppFixture b;
  Form1& g = b.f();
  SetValue(Check(g, "Check1", 1), 1);
  SetValue(Check(g, "Check1", 2), 1);
  SetValue(Check(g, "Check10"), 1);
  QCOMPARE(Value(Check(g, "Check1", 1)) + Value(Check(g, "Check1", 2)), 2);
}

void SwitchesTest::equiangularWavefrontCaptions() {
  for (const char* kind : {"Ｅquiangular", "??Ｅquiangular"}) {
    AppFixture a;
    Form1& f = a.f();
    SetValue(Check(f, "Check3"), 1);
    f.State.LayModeSet = kind;
    SetValue(Check(f, "Check10"), 1);
    QVERIFY(!Box(f, 11)->isEnabled() && !BoxCaption(f, 11)->isEnabled());
    SetValue(Check(f, "Check10"), 0);
    QVERIFY(Box(f, 11)->isEnabled() && BoxBar(f, 11)->isEnabled());
  }
  // The ASCII look-alike is not an equiangular kind.
  AppFixture a;
  a.f().State.LayModeSet = "Equiangular";
  SetValue(Check(a.f(), "Check10"), 1);
}

void SwitchesTest::probeTypesInForwardMode() {
  AppFixture a;
  Form1& f = a.f();
  const auto lensCaptions = {static_cast<QWidget*>(Frame(f, 2)), static_cast<QWidget*>(BoxCaption(f, 2)),
                             static_cast<QWidget*>(BoxCaption(f, 3))};
  // A bare curved transducer has no lens: the lens captions are greyed.
  SetValue(Check(f, "Check1", 1), 1);
  SetValue(Check(f, "Check1", 0), 0);
  for (QWidget* w : lensCaptions) QCOMPARE(ForeColor(w), Highlight3D());
  QCOMPARE(List(f, "List1")->currentRow(), 2);  // selected by the first click, while the lens was on
  QVERIFY(!Box(f, 16)->isEnabled() && !BoxBar(f, 16)->isEnabled() && !BoxCaption(f, 14)->isEnabled());
  QCOMPARE(f.State.P.ProbeType, std::string("Curve"));

  // Any other combination shows the lens captions and selects lens row 2 (ULTEM).
  List(f, "List1")->setCurrentRow(5);
  SetValue(Check(f, "Check1", 2), 1);
  for (QWidget* w : lensCaptions) QCOMPARE(ForeColor(w), ButtonText());
  QCOMPARE(List(f, "List1")->currentRow(), 2);
  QCOMPARE(a.Text(2), QString("2467"));
  QCOMPARE(f.form6()->Text1[0]->text(), QString("1.28"));
  QVERIFY(Box(f, 16)->isEnabled() && BoxBar(f, 16)->isEnabled() && BoxCaption(f, 14)->isEnabled());
  QCOMPARE(f.State.P.ProbeType, std::string("Curve"));

  SetValue(Check(f, "Check1", 1), 0);
  SetValue(Check(f, "Check1", 2), 0);
  QCOMPARE(f.State.P.ProbeType, std::string("Lens+Curve"));
  SetValue(Check(f, "Check1", 2), 1);
  SetValue(Check(f, "Check1", 0), 1);
  QCOMPARE(f.State.P.ProbeType, std::string("Lens"));
}

void SwitchesTest::tiltLink() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(9, "10");
  a.Type(16, "4");
  const int before = f.RedrawCount;
  SetValue(Check(f, "Check12"), 1);
  QCOMPARE(f.RedrawCount, before);
  QCOMPARE(f.State.P.TiltLinkOffset, 6.0);
  QVERIFY(!Box(f, 16)->isEnabled() && !BoxBar(f, 16)->isEnabled() && !BoxCaption(f, 14)->isEnabled());
  // The linked value is what the tracers get (the rewriting itself: tst_params).
  a.Type(9, "15");
  QCOMPARE(f.State.P.SlopeOfDelay, -9 / 180.0 * kPi);
  const int linked = f.RedrawCount;
  SetValue(Check(f, "Check12"), 0);
  QCOMPARE(f.RedrawCount, linked);
  QVERIFY(Box(f, 16)->isEnabled() && BoxBar(f, 16)->isEnabled() && BoxCaption(f, 14)->isEnabled());
  // Unlinked, a new probe tilt leaves the lens-face tilt alone.
  a.Type(9, "20");
  QCOMPARE(a.Text(16), QString(" 9"));
}

void SwitchesTest::oneWaveModeStaysDrawn() {
  AppFixture a;
  Form1& f = a.f();
  SetValue(Check(f, "Check2"), 0);
  int before = f.RedrawCount;
  SetValue(Check(f, "Check8"), 0);  // the only drawn mode: the other one comes on
  QCOMPARE(Value(Check(f, "Check2")), 1);
  QCOMPARE(f.RedrawCount - before, 2);
  QCOMPARE(f.State.P.ShowTrans, 1);
  QCOMPARE(f.State.P.ShowLong, 0);
  SetValue(Check(f, "Check2"), 0);
  QCOMPARE(Value(Check(f, "Check8")), 1);
  SetValue(Check(f, "Check2"), 1);
  before = f.RedrawCount;
  SetValue(Check(f, "Check2"), 0);  // the other one is still on
  QCOMPARE(Value(Check(f, "Check8")), 1);
  QCOMPARE(f.RedrawCount - before, 1);
}

void SwitchesTest::cylinderOrPlate() {
  AppFixture a;
  Form1& f = a.f();
  // With a setting that cannot be drawn the tracer leaves the read-outs alone, so the
  // switch's own clearing of the entry-point read-out shows.
  a.Type(1, "0");
  Label(f, "Label8")->setText("entry");
  SetValue(Check(f, "Check3"), 1);
  QCOMPARE(Label(f, "Label8")->text(), QString());
  for (int i : {7, 10, 11}) {
    QVERIFY(Box(f, i)->isEnabled() && BoxBar(f, i)->isEnabled());
    QVERIFY(BoxCaption(f, i)->isEnabled());
  }
  QVERIFY(Check(f, "Check4")->isEnabled() && Check(f, "Check5")->isEnabled() && BoxCaption(f, 13)->isEnabled());
  QVERIFY(!BoxCaption(f, 12)->isEnabled() && !Box(f, 13)->isEnabled());  // no plate in forward mode
  QCOMPARE(f.State.P.IsPipe, 1);

  SetValue(Check(f, "Check3"), 0);
  for (int i : {7, 10, 11}) QVERIFY(!Box(f, i)->isEnabled() && !BoxCaption(f, i)->isEnabled());
  QVERIFY(!Check(f, "Check4")->isEnabled() && !Check(f, "Check5")->isEnabled());
  QVERIFY(BoxCaption(f, 12)->isEnabled() && Box(f, 13)->isEnabled() && BoxBar(f, 15)->isEnabled());
  QVERIFY(Box(f, 14)->isEnabled() && BoxBar(f, 14)->isEnabled());
  QCOMPARE(ForeColor(BoxCaption(f, 13)), ButtonText());

  // In reverse-ray mode the box serves as the delay position, and the ray-mode window shows.
  SetValue(Check(f, "Check10"), 1);
  f.form4()->hide();
  SetValue(Check(f, "Check3"), 1);
  QVERIFY(BoxCaption(f, 12)->isEnabled() && Box(f, 13)->isEnabled());
  QVERIFY(f.form4()->isVisible());
}

void SwitchesTest::concaveOrConvexKeepsRadiiInOrder() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(7, "100");
  a.Type(10, "50");
  SetValue(Check(f, "Check3"), 1);
  SetValue(Check(f, "Check5"), 0);  // convex: entry radius 100 outside the second radius 50
  QCOMPARE(a.Text(10), QString("50"));
  SetValue(Check(f, "Check5"), 1);  // concave: the second radius must lie outside the bore
  QCOMPARE(a.Text(10), QString("101"));
  QCOMPARE(a.Bar(10), 1010);
  a.Type(10, "120");
  SetValue(Check(f, "Check5"), 0);
  QCOMPARE(a.Text(10), QString("99"));
  a.Type(7, "20.5");
  SetValue(Check(f, "Check5"), 1);
  QCOMPARE(a.Text(10), QString("99"));  // already outside
}

void SwitchesTest::displaySwitchesRedrawOnce_data() {
  QTest::addColumn<QString>("name");
  for (const char* n : {"Check4", "Check13", "Check14", "Check15", "Check16", "Check17", "Check18"})
    QTest::newRow(n) << QString(n);
}

void SwitchesTest::displaySwitchesRedrawOnce() {
  QFETCH(QString, name);
  AppFixture a;
  Form1& f = a.f();
  auto* box = f.findChild<QCheckBox*>(name);
  QVERIFY(box);
  for (int v : {1, 0}) {
    const int before = f.RedrawCount;
    SetValue(box, v);
    QCOMPARE(f.RedrawCount - before, 1);
    if (name == "Check13") QCOMPARE(f.State.P.ModeConv, v);
    if (name == "Check14") QCOMPARE(f.State.P.EchoInDelay, v);
  }
}

// While settings load, the switches that test the flag change nothing at all; the echo and
// extension switches still set their fields, and no switch redraws.
void SwitchesTest::loadingMutesTheSwitches() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(9, "15");
  SetValue(Check(f, "Check2"), 0);
  const int lensRow = List(f, "List1")->currentRow();
  const int redraws = f.RedrawCount;
  const QString caption0 = BoxCaption(f, 0)->text(), frame6 = Frame(f, 6)->title(), check5 = Check(f, "Check5")->text();
  const Color lensCaption = ForeColor(BoxCaption(f, 2));
  f.State.LoadingFlag = -1;
  SetValue(Check(f, "Check10"), 1);
  QCOMPARE(BoxCaption(f, 0)->text(), caption0);
  QCOMPARE(a.Text(0), QString("10"));
  QVERIFY(Check(f, "Check1", 0)->isEnabled());
  SetValue(Check(f, "Check1", 1), 1);
  SetValue(Check(f, "Check1", 0), 0);
  QCOMPARE(List(f, "List1")->currentRow(), lensRow);
  QCOMPARE(ForeColor(BoxCaption(f, 2)), lensCaption);
  SetValue(Check(f, "Check8"), 0);
  QCOMPARE(Value(Check(f, "Check2")), 0);
  SetValue(Check(f, "Check3"), 1);
  QCOMPARE(Frame(f, 6)->title(), frame6);
  QVERIFY(!Box(f, 7)->isEnabled());
  SetValue(Check(f, "Check5"), 0);
  QCOMPARE(Check(f, "Check5")->text(), check5);
  SetValue(Check(f, "Check12"), 1);
  QCOMPARE(f.State.P.TiltLinkOffset, 0.0);
  QVERIFY(Box(f, 16)->isEnabled());
  SetValue(Check(f, "Check13"), 1);
  QCOMPARE(f.State.P.ModeConv, 0);
  for (QCheckBox* c :
       {Check(f, "Check4"), Check(f, "Check15"), Check(f, "Check16"), Check(f, "Check17"), Check(f, "Check18")})
    SetValue(c, 1);
  SetValue(Check(f, "Check14"), 1);
  QCOMPARE(f.State.P.EchoInDelay, 1);
  f.Rray(1);  // the settings reader sets the mode with the flag still set
  QCOMPARE(f.RedrawCount, redraws);
  f.State.LoadingFlag = 0;
}

QTEST_MAIN(SwitchesTest)
#include "tst_switches.moc"
