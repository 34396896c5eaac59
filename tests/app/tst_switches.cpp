// The mode, probe-type and display switches: forward and reverse-ray mode, the probe types,
// the tilt link, the wave modes, cylinder and plate, concave and convex, and the redraws.
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "AppFixture.h"
#include "ListRows.h"
#include "design/Form4.h"
#include "model/Numbers.h"
#include "views/AuxWindows.h"

using namespace kavrel;

namespace {
QString Res(int id) { return QString::fromStdString(LoadResString(id)); }
QString U(const char* s) { return QString::fromUtf8(s); }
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
};

void SwitchesTest::reverseRayModeAndBack() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(0, "12");
  const int before = f.RedrawCount;
  Form1::SetValue(f.Check10, 1);
  QVERIFY(f.RedrawCount > before);
  QCOMPARE(f.State.P.RevRayMode, 1);
  QCOMPARE(a.Text(0), QString("-1"));
  QCOMPARE(QString::fromStdString(f.State.SavedXtalPos), QString("12"));
  QCOMPARE(f.Label1[0]->text(), Res(1268));
  QCOMPARE(f.Label1[1]->text(), Res(1270));
  QCOMPARE(f.Label1[6]->text(), Res(1271));
  QCOMPARE(f.Label1[9]->text(), Res(1272));
  QCOMPARE(f.Label1[12]->text(), Res(1269));
  QCOMPARE(f.Label1[14]->text(), Res(1276));
  QCOMPARE(f.Check1[1]->text(), Res(1404));
  QCOMPARE(f.Check1[2]->text(), Res(1274));
  QVERIFY(!f.Text1[14]->isEnabled() && !f.HScroll2[14]->isEnabled());
  QVERIFY(!f.Check1[0]->isEnabled() && !f.Check12->isEnabled() && !f.Check13->isEnabled());
  QVERIFY(!f.Label1[13]->isEnabled());
  QVERIFY(f.Check15->isEnabled() && f.Text1[11]->isEnabled() && f.Label1[11]->isEnabled());
  QCOMPARE(Form1::Value(f.Check1[1]), 1);
  QVERIFY(f.form4()->isVisible());
  // View angles of -240 to 240 degrees.
  QCOMPARE(f.HScroll2[6]->Min(), -2400);
  QCOMPARE(f.HScroll2[6]->Max(), 2400);
  a.Type(6, "-200");
  QCOMPARE(a.Bar(6), -2000);

  a.Type(0, "-7.5");
  Form1::SetValue(f.Check10, 0);
  QCOMPARE(f.State.P.RevRayMode, 0);
  QCOMPARE(a.Text(0), QString("12"));
  QCOMPARE(QString::fromStdString(f.State.SavedFocalPos), QString("-7.5"));
  QCOMPARE(f.Label1[0]->text(), Res(1111));
  QCOMPARE(f.Label1[1]->text(), Res(1267));  // a curved transducer is on
  QCOMPARE(f.Label1[6]->text(), Res(1117));
  QCOMPARE(f.Label1[9]->text(), Res(1120));
  QCOMPARE(f.Label1[12]->text(), Res(1123));
  QCOMPARE(f.Label1[14]->text(), Res(1125));
  QCOMPARE(f.Check1[1]->text(), Res(1057));
  QCOMPARE(f.Check1[2]->text(), Res(1059));
  QVERIFY(f.Text1[14]->isEnabled() && f.Check1[0]->isEnabled() && f.Check12->isEnabled());
  QVERIFY(f.Check13->isEnabled() && f.Label1[13]->isEnabled() && f.Check3->isEnabled());
  QVERIFY(!f.form4()->isVisible());
  // Diameters of 0.1 to 180 mm: the view angle of -200 comes to rest at the bottom.
  QCOMPARE(f.HScroll2[6]->Min(), 1);
  QCOMPARE(f.HScroll2[6]->Max(), 1800);
  QCOMPARE(a.Bar(6), 1);
  QCOMPARE(a.Text(6), QString("0.1"));

  // The focal position typed in reverse-ray mode comes back on the next entry.
  Form1::SetValue(f.Check10, 1);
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
  Form1::SetValue(f.Check10, 1);
  QCOMPARE(a.Text(0), entered);
  // Leaving with a height box that is not a number keeps the saved focal position, and the
  // box keeps its text when no transducer height was saved as a number.
  a.Type(0, "abc");
  f.State.SavedXtalPos = "?";
  Form1::SetValue(f.Check10, 0);
  QCOMPARE(QString::fromStdString(f.State.SavedFocalPos), saved);
  QCOMPARE(a.Text(0), QString("abc"));
}

void SwitchesTest::reverseRayOffersOneCurvedType() {
  AppFixture a;
  Form1& f = a.f();
  Form1::SetValue(f.Check1[2], 1);
  Form1::SetValue(f.Check10, 1);
  // The curved transducer is switched on, which switches the one with a lens off.
  QCOMPARE(Form1::Value(f.Check1[1]), 1);
  QCOMPARE(Form1::Value(f.Check1[2]), 0);
  // The lens type is only disabled: it keeps its value and still reaches XtalType.
  QCOMPARE(Form1::Value(f.Check1[0]), 1);
  QCOMPARE(f.State.P.XtalType[0], 1);
  Form1::SetValue(f.Check1[2], 1);
  QCOMPARE(Form1::Value(f.Check1[1]), 0);
  Form1::SetValue(f.Check1[1], 1);
  QCOMPARE(Form1::Value(f.Check1[2]), 0);

  // With both already on, both stay on until one of them is clicked.
  AppFixture b;
  Form1& g = b.f();
  Form1::SetValue(g.Check1[1], 1);
  Form1::SetValue(g.Check1[2], 1);
  Form1::SetValue(g.Check10, 1);
  QCOMPARE(Form1::Value(g.Check1[1]) + Form1::Value(g.Check1[2]), 2);
}

void SwitchesTest::equiangularWavefrontCaptions() {
  for (const char* kind : {"Ｅquiangular", "??Ｅquiangular"}) {
    AppFixture a;
    Form1& f = a.f();
    Form1::SetValue(f.Check3, 1);
    f.State.LayModeSet = kind;
    Form1::SetValue(f.Check10, 1);
    QCOMPARE(f.Label1[14]->text(), Res(1275));
    QVERIFY(!f.Text1[11]->isEnabled() && !f.Label1[11]->isEnabled());
    Form1::SetValue(f.Check10, 0);
    QVERIFY(f.Text1[11]->isEnabled() && f.HScroll2[11]->isEnabled());
  }
  // The ASCII look-alike is not an equiangular kind.
  AppFixture a;
  a.f().State.LayModeSet = "Equiangular";
  Form1::SetValue(a.f().Check10, 1);
  QCOMPARE(a.f().Label1[14]->text(), Res(1276));
}

void SwitchesTest::probeTypesInForwardMode() {
  AppFixture a;
  Form1& f = a.f();
  EnsureListRows(f);
  const auto lensCaptions = {static_cast<QWidget*>(f.Frame[2]), static_cast<QWidget*>(f.Label1[2]),
                             static_cast<QWidget*>(f.Label1[3])};
  // A bare curved transducer has no lens: the lens captions are greyed.
  Form1::SetValue(f.Check1[1], 1);
  Form1::SetValue(f.Check1[0], 0);
  for (QWidget* w : lensCaptions) QCOMPARE(f.ForeColor(w), Form1::Highlight3D());
  QCOMPARE(f.List1->currentRow(), 2);  // selected by the first click, while the lens was on
  QVERIFY(!f.Text1[16]->isEnabled() && !f.HScroll2[16]->isEnabled() && !f.Label1[14]->isEnabled());
  QCOMPARE(f.State.P.ProbeType, std::string("Curve"));

  // Any other combination shows the lens captions and selects lens row 2 (ULTEM).
  f.List1->setCurrentRow(5);
  Form1::SetValue(f.Check1[2], 1);
  for (QWidget* w : lensCaptions) QCOMPARE(f.ForeColor(w), Form1::ButtonText());
  QCOMPARE(f.List1->currentRow(), 2);
  QCOMPARE(a.Text(2), QString("2467"));
  QCOMPARE(f.form6()->Text1[0]->text(), QString("1.28"));
  QVERIFY(f.Text1[16]->isEnabled() && f.HScroll2[16]->isEnabled() && f.Label1[14]->isEnabled());
  QCOMPARE(f.State.P.ProbeType, std::string("Curve"));

  Form1::SetValue(f.Check1[1], 0);
  Form1::SetValue(f.Check1[2], 0);
  QCOMPARE(f.State.P.ProbeType, std::string("Lens+Curve"));
  Form1::SetValue(f.Check1[2], 1);
  Form1::SetValue(f.Check1[0], 1);
  QCOMPARE(f.State.P.ProbeType, std::string("Lens"));
}

void SwitchesTest::tiltLink() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(9, "10");
  a.Type(16, "4");
  const int before = f.RedrawCount;
  Form1::SetValue(f.Check12, 1);
  QCOMPARE(f.RedrawCount, before);
  QCOMPARE(f.State.P.TiltLinkOffset, 6.0);
  QVERIFY(!f.Text1[16]->isEnabled() && !f.HScroll2[16]->isEnabled() && !f.Label1[14]->isEnabled());
  a.Type(9, "15");
  QCOMPARE(a.Text(16), QString(" 9"));
  QCOMPARE(a.Bar(16), 90);
  QCOMPARE(f.State.P.SlopeOfDelay, -9 / 180.0 * kPi);
  const int linked = f.RedrawCount;
  Form1::SetValue(f.Check12, 0);
  QCOMPARE(f.RedrawCount, linked);
  QVERIFY(f.Text1[16]->isEnabled() && f.HScroll2[16]->isEnabled() && f.Label1[14]->isEnabled());
  // Unlinked, a new probe tilt leaves the lens-face tilt alone.
  a.Type(9, "20");
  QCOMPARE(a.Text(16), QString(" 9"));
}

void SwitchesTest::oneWaveModeStaysDrawn() {
  AppFixture a;
  Form1& f = a.f();
  Form1::SetValue(f.Check2, 0);
  int before = f.RedrawCount;
  Form1::SetValue(f.Check8, 0);  // the only drawn mode: the other one comes on
  QCOMPARE(Form1::Value(f.Check2), 1);
  QCOMPARE(f.RedrawCount - before, 2);
  QCOMPARE(f.State.P.ShowTrans, 1);
  QCOMPARE(f.State.P.ShowLong, 0);
  Form1::SetValue(f.Check2, 0);
  QCOMPARE(Form1::Value(f.Check8), 1);
  Form1::SetValue(f.Check2, 1);
  before = f.RedrawCount;
  Form1::SetValue(f.Check2, 0);  // the other one is still on
  QCOMPARE(Form1::Value(f.Check8), 1);
  QCOMPARE(f.RedrawCount - before, 1);
}

void SwitchesTest::cylinderOrPlate() {
  AppFixture a;
  Form1& f = a.f();
  // With a setting that cannot be drawn the tracer leaves the read-outs alone, so the
  // switch's own clearing of the entry-point read-out shows.
  a.Type(1, "0");
  f.Label8->setText("entry");
  Form1::SetValue(f.Check3, 1);
  QCOMPARE(f.Label8->text(), QString());
  QCOMPARE(f.Frame[6]->title(), Res(1280));
  for (int i : {7, 10, 11}) {
    QVERIFY(f.Text1[i]->isEnabled() && f.HScroll2[i]->isEnabled());
    QVERIFY(f.Label1[i]->isEnabled());
  }
  QVERIFY(f.Check4->isEnabled() && f.Check5->isEnabled() && f.Label1[13]->isEnabled());
  QVERIFY(!f.Label1[12]->isEnabled() && !f.Text1[13]->isEnabled());  // no plate in forward mode
  QCOMPARE(f.State.P.IsPipe, 1);

  Form1::SetValue(f.Check3, 0);
  QCOMPARE(f.Frame[6]->title(), Res(1281));
  for (int i : {7, 10, 11}) QVERIFY(!f.Text1[i]->isEnabled() && !f.Label1[i]->isEnabled());
  QVERIFY(!f.Check4->isEnabled() && !f.Check5->isEnabled());
  QVERIFY(f.Label1[12]->isEnabled() && f.Text1[13]->isEnabled() && f.HScroll2[15]->isEnabled());
  QVERIFY(f.Text1[14]->isEnabled() && f.HScroll2[14]->isEnabled());
  QCOMPARE(f.ForeColor(f.Label1[13]), Form1::ButtonText());

  // In reverse-ray mode the box serves as the delay position, and the ray-mode window shows.
  Form1::SetValue(f.Check10, 1);
  f.form4()->hide();
  Form1::SetValue(f.Check3, 1);
  QVERIFY(f.Label1[12]->isEnabled() && f.Text1[13]->isEnabled());
  QVERIFY(f.form4()->isVisible());
}

void SwitchesTest::concaveOrConvexKeepsRadiiInOrder() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(7, "100");
  a.Type(10, "50");
  Form1::SetValue(f.Check3, 1);
  Form1::SetValue(f.Check5, 0);  // convex: entry radius 100 outside the second radius 50
  QCOMPARE(a.Text(10), QString("50"));
  QCOMPARE(f.Check5->text(), Res(1306));
  QCOMPARE(f.Frame[6]->title(), Res(1307));
  QCOMPARE(f.Check4->text(), Res(1308));
  QCOMPARE(f.Label1[7]->text(), Res(1305));
  QCOMPARE(f.Label1[10]->text(), Res(1304));
  Form1::SetValue(f.Check5, 1);  // concave: the second radius must lie outside the bore
  QCOMPARE(a.Text(10), QString("101"));
  QCOMPARE(a.Bar(10), 1010);
  QCOMPARE(f.Check5->text(), Res(1301));
  QCOMPARE(f.Frame[6]->title(), Res(1302));
  QCOMPARE(f.Check4->text(), Res(1303));
  QCOMPARE(f.Label1[7]->text(), Res(1304));
  QCOMPARE(f.Label1[10]->text(), Res(1305));
  a.Type(10, "120");
  Form1::SetValue(f.Check5, 0);
  QCOMPARE(a.Text(10), QString("99"));
  a.Type(7, "20.5");
  Form1::SetValue(f.Check5, 1);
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
    Form1::SetValue(box, v);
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
  EnsureListRows(f);
  a.Type(9, "15");
  Form1::SetValue(f.Check2, 0);
  const int lensRow = f.List1->currentRow();
  const int redraws = f.RedrawCount;
  const QString caption0 = f.Label1[0]->text(), frame6 = f.Frame[6]->title(), check5 = f.Check5->text();
  const Color lensCaption = f.ForeColor(f.Label1[2]);
  f.State.LoadingFlag = -1;
  Form1::SetValue(f.Check10, 1);
  QCOMPARE(f.Label1[0]->text(), caption0);
  QCOMPARE(a.Text(0), QString("10"));
  QVERIFY(f.Check1[0]->isEnabled());
  Form1::SetValue(f.Check1[1], 1);
  Form1::SetValue(f.Check1[0], 0);
  QCOMPARE(f.List1->currentRow(), lensRow);
  QCOMPARE(f.ForeColor(f.Label1[2]), lensCaption);
  Form1::SetValue(f.Check8, 0);
  QCOMPARE(Form1::Value(f.Check2), 0);
  Form1::SetValue(f.Check3, 1);
  QCOMPARE(f.Frame[6]->title(), frame6);
  QVERIFY(!f.Text1[7]->isEnabled());
  Form1::SetValue(f.Check5, 0);
  QCOMPARE(f.Check5->text(), check5);
  Form1::SetValue(f.Check12, 1);
  QCOMPARE(f.State.P.TiltLinkOffset, 0.0);
  QVERIFY(f.Text1[16]->isEnabled());
  Form1::SetValue(f.Check13, 1);
  QCOMPARE(f.State.P.ModeConv, 0);
  for (QCheckBox* c : {f.Check4, f.Check15, f.Check16, f.Check17, f.Check18}) Form1::SetValue(c, 1);
  Form1::SetValue(f.Check14, 1);
  QCOMPARE(f.State.P.EchoInDelay, 1);
  f.Rray(1);  // the settings reader sets the mode with the flag still set
  QCOMPARE(f.Label1[0]->text(), Res(1268));
  QCOMPARE(f.RedrawCount, redraws);
  f.State.LoadingFlag = 0;
}

QTEST_MAIN(SwitchesTest)
#include "tst_switches.moc"
