// The material presets and the time-base list: the values each row writes, the couplant
// rows that copy the lens or the material, and which clicks redraw.
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "AppFixture.h"
#include "core/model/Presets.h"
#include "app/windows/Form6.h"

using namespace kavrel;

class PresetsTest : public QObject {
  Q_OBJECT
 private slots:
  void listsStartWithoutSelection();
  void lensRowsWriteVelocityAndDensity();
  void lensRowWithUnchangedVelocityDoesNotRedraw();
  void testMaterialRows_data();
  void testMaterialRows();
  void couplantRows_data();
  void couplantRows();
  void couplantOfTheLensFollowsTheLensVelocity();
  void finalRedrawUsesTheNewDensity();
  void timeBaseClearsTheCursorReadouts();
  void listsDoNothingWhileLoading();
};

namespace {
struct Fixture : AppFixture {
  QString Density(int i) { return f().form6()->Text1[i]->text(); }
};
}  // namespace

void PresetsTest::listsStartWithoutSelection() {
  // A first start selects the built-in rows of the material lists; the time base stays unselected.
  Fixture a;
  QCOMPARE(List(a.f(), "List1")->currentRow(), 0);
  QCOMPARE(List(a.f(), "List2")->currentRow(), 0);
  QCOMPARE(List(a.f(), "List3")->currentRow(), 1);
  QCOMPARE(List(a.f(), "List4")->currentRow(), -1);
}

void PresetsTest::lensRowsWriteVelocityAndDensity() {
  Fixture a;
  Form1& f = a.f();
  const int before = f.RedrawCount;
  List(f, "List1")->setCurrentRow(3);  // sapphire
  QCOMPARE(a.Text(2), QString("11420"));
  QCOMPARE(a.Bar(2), 11420);
  QCOMPARE(a.Density(0), QString("3.95"));
  // The velocity box redraws (box and bar); the list itself does not.
  QCOMPARE(f.RedrawCount - before, 2);
  List(f, "List1")->setCurrentRow(16);  // micro-balloon
  QCOMPARE(a.Text(2), QString("2355"));
  QCOMPARE(a.Density(0), QString("0.56"));
}

void PresetsTest::lensRowWithUnchangedVelocityDoesNotRedraw() {
  Fixture a;
  Form1& f = a.f();
  List(f, "List1")->setCurrentRow(10);  // PET, 1500 and 1
  const int before = f.RedrawCount;
  List(f, "List1")->setCurrentRow(13);  // water, 1500 and 1.0
  QCOMPARE(f.RedrawCount, before);
  QCOMPARE(a.Density(0), QString("1.0"));
}

void PresetsTest::testMaterialRows_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("longitudinal");
  QTest::addColumn<QString>("transverse");
  QTest::addColumn<QString>("density");
  QTest::newRow("iron") << 0 << "5920" << "3200" << "7.8";
  QTest::newRow("aluminium") << 3 << "6320" << "3130" << "2.7";
  QTest::newRow("polyethylene") << 5 << "2280" << "1100" << "0.92";
  QTest::newRow("polystyrene") << 15 << "2350" << "1100" << "0.92";
  // The blood's transverse velocity lies below its bar: the bar's minimum takes over.
  QTest::newRow("blood") << 22 << "1580" << "250" << "1.06";
  QTest::newRow("bone") << 21 << "2900" << "1300" << "1.85";
  QTest::newRow("muscles") << 23 << "2900" << "1300" << "1.85";
  QTest::newRow("Inconel 600") << 25 << "5920" << "3078" << "8.45";
}

void PresetsTest::testMaterialRows() {
  QFETCH(int, row);
  QFETCH(QString, longitudinal);
  QFETCH(QString, transverse);
  QFETCH(QString, density);
  Fixture a;
  List(a.f(), "List2")->setCurrentRow(-1);
  List(a.f(), "List2")->setCurrentRow(row);
  QCOMPARE(a.Text(4), longitudinal);
  QCOMPARE(a.Text(8), transverse);
  QCOMPARE(a.Density(2), density);
  QCOMPARE(a.Bar(8), transverse.toInt());
}

// Each couplant row after a lens row (sapphire, 11420 and 3.95) and a material row
// (aluminium, 6320 and 2.7) have been chosen.
void PresetsTest::couplantRows_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("velocity");
  QTest::addColumn<QString>("density");
  QTest::newRow("the lens") << 0 << "11420" << "3.95";
  QTest::newRow("water") << 1 << "1500" << "1.0";
  QTest::newRow("light oil keeps the density") << 10 << "1324" << "1.0";
  QTest::newRow("silicone") << 6 << "955" << "0.96";
  QTest::newRow("iron") << 17 << "5920" << "7.8";
  QTest::newRow("the material") << 18 << "6320" << "2.7";
}

void PresetsTest::couplantRows() {
  QFETCH(int, row);
  QFETCH(QString, velocity);
  QFETCH(QString, density);
  Fixture a;
  Form1& f = a.f();
  List(f, "List1")->setCurrentRow(3);
  List(f, "List2")->setCurrentRow(3);
  List(f, "List3")->setCurrentRow(row == 10 ? 1 : 11);  // water before the light oil, rubber otherwise
  const int before = f.RedrawCount;
  List(f, "List3")->setCurrentRow(row);
  QCOMPARE(a.Text(3), velocity);
  QCOMPARE(a.Density(1), density);
  QVERIFY(f.RedrawCount > before);
  // The lens and material values are only read.
  QCOMPARE(a.Text(2), QString("11420"));
  QCOMPARE(a.Density(0), QString("3.95"));
  QCOMPARE(a.Text(4), QString("6320"));
  QCOMPARE(a.Density(2), QString("2.7"));
}

void PresetsTest::couplantOfTheLensFollowsTheLensVelocity() {
  Fixture a;
  Form1& f = a.f();
  List(f, "List3")->setCurrentRow(0);
  QCOMPARE(a.Text(3), QString("2325"));
  QCOMPARE(a.Density(1), QString("1.2"));
  List(f, "List1")->setCurrentRow(7);  // PEEK, 2604 and 1.30
  QCOMPARE(a.Text(3), QString("2604"));
  QCOMPARE(a.Density(1), QString("1.2"));  // the density is not copied here
  // Any other couplant row leaves the couplant alone when the lens changes.
  List(f, "List3")->setCurrentRow(1);
  List(f, "List1")->setCurrentRow(0);
  QCOMPARE(a.Text(3), QString("1500"));
}

// The velocity writes redraw with the previous density; the test-material and couplant lists
// redraw once more at the end, with the new one. The lens list has no redraw of its own, so
// its new density reaches the impedance at the next redraw.
void PresetsTest::finalRedrawUsesTheNewDensity() {
  Fixture a;
  Form1& f = a.f();
  List(f, "List2")->setCurrentRow(6);  // lead: 1960, 690 and 11.34
  QCOMPARE(f.State.P.ImpedanceLong, 11.34 * 1960);
  QCOMPARE(f.State.P.ImpedanceTrans, 11.34 * 690);
  List(f, "List3")->setCurrentRow(2);  // mercury: 1451 and 13.6
  QCOMPARE(f.State.P.ImpedanceCouplant, 13.6 * 1451);
  List(f, "List1")->setCurrentRow(3);  // sapphire: 11420 and 3.95
  QCOMPARE(f.State.P.ImpedanceDelay, 1.2 * 11420);
}

void PresetsTest::timeBaseClearsTheCursorReadouts() {
  Fixture a;
  Form1& f = a.f();
  Label(f, "Label4")->setText("X=1 Y=2");
  Label(f, "Label5")->setText("t=3");
  const int before = f.RedrawCount;
  List(f, "List4")->setCurrentRow(2);
  QCOMPARE(Label(f, "Label4")->text(), QString());
  QCOMPARE(Label(f, "Label5")->text(), QString());
  QCOMPARE(f.RedrawCount, before);
  QCOMPARE(TimeBaseOf(0), TimeBase::Lens);
  QCOMPARE(TimeBaseOf(1), TimeBase::Couplant);
  QCOMPARE(TimeBaseOf(2), TimeBase::Material);
  QCOMPARE(TimeBaseOf(-1), TimeBase::Material);
}

void PresetsTest::listsDoNothingWhileLoading() {
  Fixture a;
  Form1& f = a.f();
  Label(f, "Label4")->setText("X=1");
  const int before = f.RedrawCount;
  f.State.LoadingFlag = -1;
  List(f, "List1")->setCurrentRow(3);
  List(f, "List2")->setCurrentRow(3);
  List(f, "List3")->setCurrentRow(2);
  List(f, "List4")->setCurrentRow(1);
  QCOMPARE(a.Text(2), QString("2325"));
  QCOMPARE(a.Text(3), QString("1500"));
  QCOMPARE(a.Text(4), QString("5920"));
  const QStringList densities = {"1.2", "1.0", "7"};
  for (int i = 0; i < 3; ++i) QCOMPARE(a.Density(i), densities[i]);
  QCOMPARE(Label(f, "Label4")->text(), QString("X=1"));
  QCOMPARE(f.RedrawCount, before);
  f.State.LoadingFlag = 0;
}

QTEST_MAIN(PresetsTest)
#include "tst_presets.moc"
