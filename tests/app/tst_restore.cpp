// Restoring memories A and B into the controls: the three stages with their texts, beeps and
// pauses, the controls each stage writes, the one redraw at the end, the captions that follow
// the restored switches, and the commands that wait while a restore runs.
#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "AppFixture.h"
#include "app/windows/Form4.h"
#include "core/model/Numbers.h"
#include "app/commands/MemoryRestore.h"

using namespace kavrel;

namespace {

constexpr int kPause = 400;  // 0.3 s on the 100 ms timer: four ticks

// Clears and checks a store box, as a user would, so that it takes a snapshot.
void Store(QCheckBox* storeBox) {
  if (storeBox->isChecked()) storeBox->click();
  storeBox->click();
}

// Puts a snapshot into memory A as a settings file would, with its store box checked.
void PutA(Form1& f, const MemoryRecord& m) {
  SetValue(Check(f, "Check6", 1), 1);  // takes a snapshot of its own first
  f.State.MemoryA = m;
}

// Lets the three pauses pass.
void RunToEnd(AppFixture& a) {
  for (int k = 0; k < 3; ++k) a.prompts.Elapse(kPause);
}

// A memory taken in reverse-ray mode with a wavefront of the given kind.
MemoryRecord ReverseSlot(const char* kind) {
  MemoryRecord m;
  m.XtalPosY = -20;
  m.XtalRadius = 30;
  m.VelocityDelay = 2325;
  m.VelocityCouplant = 1500;
  m.VelocityMaterial = 5920;
  m.RayCount = 13;
  m.XtalDiameter = 60;
  m.PipeRadius = 100;
  m.VelocityTrans = 3200;
  m.PipeInnerRadius = 50;
  m.DelayThickness = 4;
  m.RefPosition = 10;
  m.RefNo = 2;
  m.XtalType = {0, 1, 0};
  m.ShowLong = 1;
  m.IsConcave = 1;
  m.RevRayMode = 1;
  m.ToolDia = 3;
  m.ToolPos = "O";
  m.LayMode = kind;
  m.RMLx1 = 10;
  m.RMLy1 = -5;
  m.RMLx2 = 0.5;
  m.RMLy2 = 2;
  return m;
}

}  // namespace

class RestoreTest : public QObject {
  Q_OBJECT
 private slots:
  void threeStagesAndOneRedraw();
  void unchangedBarsKeepTheirRange();
  void emptyStoreBoxDoesNothing();
  void memoryBSetsItsTailInStageThree();
  void forwardMemoryIntoReverseWindow();
  void reverseMemoryWithoutAKind();
  void reverseMemoryOfEachKind_data();
  void reverseMemoryOfEachKind();
  void viewAngleKeepsItsRange();
  void captionsFollowTheRestoredSwitches();
  void commandsWaitForTheRestore();
  void rayModeWindowClosedDuringAPause();
};

void RestoreTest::threeStagesAndOneRedraw() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(0, "12.5");
  a.Type(9, "30");
  a.Type(16, "5");
  a.Type(5, "21");
  Store(Check(f, "Check6", 1));
  a.Type(0, "3");
  a.Type(9, "-4");
  a.Type(5, "7");
  const QString title = f.windowTitle();
  const int redraws = f.RedrawCount;

  Item(f, "OptionA")->trigger();
  QCOMPARE(Label(f, "Label11")->text(), QString("Mem A Loading !"));
  QCOMPARE(a.prompts.Count("beep"), 1);
  QCOMPARE(f.State.LoadingFlag, std::int16_t(-1));
  QCOMPARE(a.Text(0), QString("3"));  // nothing written before the pause ends
  a.prompts.Elapse(kPause - 1);
  QCOMPARE(Command<MemoryRestore>(f).Stage(), 1);

  a.prompts.Elapse(1);
  QCOMPARE(Label(f, "Label11")->text(), QString("Mem A Loading !!!"));
  QCOMPARE(a.prompts.Count("beep"), 2);
  // Stage 1 wrote the boxes in the Str form and moved their bars.
  QCOMPARE(a.Text(0), QString(" 12.5"));
  QCOMPARE(a.Bar(0), 125);
  QCOMPARE(a.Text(9), QString(" 30"));
  QCOMPARE(a.Bar(5), 21);
  QCOMPARE(a.Text(16), QString("5"));  // box 16 waits for stage 2

  a.prompts.Elapse(kPause);
  QCOMPARE(Label(f, "Label11")->text(), QString("Mem A Loading !!!!!"));
  QCOMPARE(a.prompts.Count("beep"), 3);
  QCOMPARE(a.Text(16), QString(" 5"));
  QCOMPARE(f.RedrawCount, redraws);  // every redraw so far returned at once

  a.prompts.Elapse(kPause);
  QCOMPARE(Command<MemoryRestore>(f).Stage(), 0);
  QCOMPARE(f.State.LoadingFlag, std::int16_t(0));
  QCOMPARE(f.RedrawCount, redraws + 1);
  QCOMPARE(f.windowTitle(), QString::fromStdString(f.State.TitleBase) + " Mem A Loaded!!");
  QVERIFY(f.windowTitle() != title);
  QCOMPARE(Label(f, "Label11")->text(), QString("Mem A Loading !!!!!"));  // the comment is not put back
  // The redraw read the restored controls.
  QCOMPARE(f.State.P.XtalPosY, 12.5);
  QCOMPARE(f.State.P.RayCount, 21.0);
  QVERIFY(a.prompts.pending.empty());

  // Restoring the same memory again gives the same controls.
  Item(f, "OptionA")->trigger();
  RunToEnd(a);
  QCOMPARE(a.Text(0), QString(" 12.5"));
  QCOMPARE(f.RedrawCount, redraws + 2);
}

// The position and radius bars open to their whole span while a memory is written; a bar whose
// value the memory leaves as it was must still come back to the range around its value, or
// a drag would move its box a hundred millimetres a pixel.
void RestoreTest::unchangedBarsKeepTheirRange() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(7, "30");
  a.Type(1, "-60");
  const std::pair<int, int> radius(BoxBar(f, 1)->Min(), BoxBar(f, 1)->Max());
  const std::pair<int, int> entry(BoxBar(f, 7)->Min(), BoxBar(f, 7)->Max());
  Store(Check(f, "Check6", 1));
  Item(f, "OptionA")->trigger();
  RunToEnd(a);
  QCOMPARE(std::make_pair(BoxBar(f, 1)->Min(), BoxBar(f, 1)->Max()), radius);
  QCOMPARE(std::make_pair(BoxBar(f, 7)->Min(), BoxBar(f, 7)->Max()), entry);
  for (int i : {0, 1, 7, 10, 15}) {
    const ScrollBar* bar = BoxBar(f, i);
    QVERIFY2(bar->Max() - bar->Min() <= 6000, qPrintable(QString("bar %1: %2..%3").arg(i).arg(bar->Min()).arg(bar->Max())));
    QVERIFY(bar->Min() <= bar->Value() && bar->Value() <= bar->Max());
  }
}

void RestoreTest::emptyStoreBoxDoesNothing() {
  AppFixture a;
  Form1& f = a.f();
  SetValue(Check(f, "Check6", 1), 0);  // memory A holds no snapshot
  const QString comment = Label(f, "Label11")->text();
  const int redraws = f.RedrawCount;
  Item(f, "OptionA")->trigger();
  QCOMPARE(Label(f, "Label11")->text(), comment);
  QCOMPARE(a.prompts.Count("beep"), 0);
  QVERIFY(a.prompts.pending.empty());
  QCOMPARE(f.RedrawCount, redraws);
  QCOMPARE(f.State.LoadingFlag, std::int16_t(0));
}

void RestoreTest::memoryBSetsItsTailInStageThree() {
  AppFixture a;
  Form1& f = a.f();
  SetValue(Check(f, "Check13"), 1);
  SetValue(Check(f, "Check15"), 1);
  a.Type(16, "7");
  Store(Check(f, "Check7", 1));
  SetValue(Check(f, "Check13"), 0);
  SetValue(Check(f, "Check15"), 0);
  a.Type(16, "1");
  Item(f, "OptionB")->trigger();
  QCOMPARE(Label(f, "Label11")->text(), QString("Mem B Loading !"));
  a.prompts.Elapse(2 * kPause);
  QCOMPARE(Label(f, "Label11")->text(), QString("Mem B Loading !!!!!"));
  // Memory B sets the tilt link, the switches and box 16 after its third pause.
  QCOMPARE(Value(Check(f, "Check13")), 0);
  QCOMPARE(a.Text(16), QString("1"));
  a.prompts.Elapse(kPause);
  QCOMPARE(Value(Check(f, "Check13")), 1);
  QCOMPARE(Value(Check(f, "Check15")), 1);
  QCOMPARE(a.Text(16), QString(" 7"));
  QCOMPARE(f.windowTitle(), QString::fromStdString(f.State.TitleBase) + " Mem B Loaded!!");
}

void RestoreTest::forwardMemoryIntoReverseWindow() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(9, "30");
  a.Type(16, "5");
  Store(Check(f, "Check6", 1));
  a.Type(0, "8");
  SetValue(Check(f, "Check10"), 1);
  a.Type(0, "-6");  // the focal position; the transducer height 8 waits
  Form4* rayMode = f.form4();
  QVERIFY(rayMode->isVisible());
  const std::string savedHeight = f.State.SavedXtalPos;

  Item(f, "OptionA")->trigger();
  RunToEnd(a);
  QCOMPARE(Value(Check(f, "Check10")), 0);
  QCOMPARE(f.State.P.RevRayMode, 0);  // drawn in forward mode
  QCOMPARE(a.Text(9), QString(" 30"));
  QCOMPARE(a.Text(16), QString(" 5"));
  QCOMPARE(a.Text(0), QString(" 10"));  // the memory's height, not the waiting one
  QCOMPARE(f.State.SavedXtalPos, savedHeight);
  QVERIFY(f.form4() == rayMode && rayMode->isVisible());  // the ray-mode window is left alone
  // The forward captions and enables are back.
  QCOMPARE(BoxCaption(f, 0)->text(), U("振動子位置"));
  QCOMPARE(BoxCaption(f, 14)->text(), U("ﾚﾝｽﾞ面傾"));
  QVERIFY(Check(f, "Check1", 0)->isEnabled() && Box(f, 14)->isEnabled() && Check(f, "Check12")->isEnabled());
  QCOMPARE(BoxBar(f, 6)->Min(), 1);
  QCOMPARE(BoxBar(f, 6)->Max(), 1800);
}

void RestoreTest::reverseMemoryWithoutAKind() {
  AppFixture a;
  Form1& f = a.f();
  PutA(f, ReverseSlot("NoSelect"));
  Item(f, "OptionA")->trigger();
  a.prompts.Elapse(2 * kPause);
  Form4* w = f.form4();
  QVERIFY(w->isVisible());
  QVERIFY(w->Option1[0]->isChecked());
  QCOMPARE(QString::fromStdString(f.State.LayModeSet), QString("Point"));
  QCOMPARE(QString::fromStdString(f.State.P.LayMode), QString("NoSelect"));
  a.prompts.Elapse(kPause);
  QCOMPARE(f.State.P.RevRayMode, 1);
  QCOMPARE(QString::fromStdString(f.State.P.LayMode), QString("Point"));  // the redraw read the window
  QCOMPARE(QString::fromStdString(f.State.ToolPosSet), QString("O"));
  QCOMPARE(f.State.P.ToolPos, std::string("O"));
  // Reverse-ray captions and enables; box 0 holds the memory's focal position.
  QCOMPARE(a.Text(0), QString("-20"));
  QCOMPARE(BoxCaption(f, 0)->text(), U("焦点位置"));
  QCOMPARE(BoxCaption(f, 14)->text(), U("工具径φ"));
  QCOMPARE(Check(f, "Check1", 1)->text(), U("曲面振動子型"));
  QVERIFY(!Check(f, "Check1", 0)->isEnabled() && !Check(f, "Check12")->isEnabled() && !Box(f, 14)->isEnabled());
}

void RestoreTest::reverseMemoryOfEachKind_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<int>("option");
  QTest::addColumn<QString>("box16");
  QTest::newRow("point") << "Point" << 0 << " 3";
  QTest::newRow("line") << "Line" << 1 << " 3";
  QTest::newRow("virtual point") << "Vertual Point" << 2 << " 3";
  QTest::newRow("equiangular") << U("Ｅquiangular") << 3 << " 15";
}

void RestoreTest::reverseMemoryOfEachKind() {
  QFETCH(QString, kind);
  QFETCH(int, option);
  QFETCH(QString, box16);
  AppFixture a;
  Form1& f = a.f();
  MemoryRecord m = ReverseSlot(kind.toUtf8().constData());
  m.IsPipe = 1;
  m.SlopeOfDelay = -15.0 / 180 * kPi;
  m.RMLx2 = -0.5;  // a virtual point or an equiangular wavefront takes no negative radius
  PutA(f, m);
  Item(f, "OptionA")->trigger();
  RunToEnd(a);
  Form4* w = f.form4();
  QVERIFY(w->Option1[option]->isChecked());
  QCOMPARE(QString::fromStdString(f.State.LayModeSet), kind);
  QCOMPARE(w->Text1[0]->text(), QString("10"));
  QCOMPARE(w->Text1[2]->text(), QString("-5"));
  QCOMPARE(w->Text1[3]->text(), QString("2"));
  QCOMPARE(w->Text1[1]->text(), option >= 2 ? QString("1") : QString("-0.5"));
  QCOMPARE(a.Text(16), box16);
}

void RestoreTest::viewAngleKeepsItsRange() {
  // A reverse-ray view angle beyond a diameter's range comes back whole in a forward window.
  AppFixture a;
  Form1& f = a.f();
  MemoryRecord m = ReverseSlot("Point");
  m.XtalDiameter = 220;
  PutA(f, m);
  Item(f, "OptionA")->trigger();
  RunToEnd(a);
  QCOMPARE(a.Text(6), QString(" 220"));
  QCOMPARE(a.Bar(6), 2200);
  QCOMPARE(f.State.P.XtalDiameter, 220.0);
}

void RestoreTest::captionsFollowTheRestoredSwitches() {
  AppFixture a;
  Form1& f = a.f();
  // A lens probe on a convex cylinder, with the tilt link on.
  SetValue(Check(f, "Check3"), 1);
  SetValue(Check(f, "Check5"), 0);
  SetValue(Check(f, "Check1", 2), 1);
  Check(f, "Check12")->click();
  QVERIFY(!Box(f, 16)->isEnabled());
  f.Command1_Click();  // the tilt link reaches the working set with a redraw
  Store(Check(f, "Check6", 1));
  QCOMPARE(f.State.MemoryA.TiltLink, std::int16_t(1));
  // Back to a plate, concave, a bare curved transducer.
  Check(f, "Check12")->click();
  SetValue(Check(f, "Check3"), 0);
  SetValue(Check(f, "Check5"), 1);
  SetValue(Check(f, "Check1", 0), 0);
  SetValue(Check(f, "Check1", 2), 0);
  SetValue(Check(f, "Check1", 1), 1);
  QVERIFY(!Box(f, 7)->isEnabled());

  Item(f, "OptionA")->trigger();
  RunToEnd(a);
  QCOMPARE(Value(Check(f, "Check3")), 1);
  QCOMPARE(Frame(f, 6)->title(), U("円筒描画　　円筒描画中"));
  QVERIFY(Box(f, 7)->isEnabled() && Box(f, 10)->isEnabled() && Check(f, "Check4")->isEnabled());
  QCOMPARE(Check(f, "Check5")->text(), U("凹"));
  QCOMPARE(BoxCaption(f, 7)->text(), U("外径Ｒ"));
  // The lens-face tilt belongs to the lens probe again, but the tilt link holds it.
  QCOMPARE(Value(Check(f, "Check12")), 1);
  QVERIFY(!Box(f, 16)->isEnabled() && !BoxBar(f, 16)->isEnabled());
  QCOMPARE(BoxCaption(f, 1)->text(), U("振動子曲率R"));
  QCOMPARE(ForeColor(BoxCaption(f, 2)), ButtonText());
}

void RestoreTest::commandsWaitForTheRestore() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(0, "12");
  Store(Check(f, "Check6", 1));
  Store(Check(f, "Check7", 1));
  QAction* fileRevSave = Item(f, "FileRevSave");
  fileRevSave->setEnabled(false);  // a command that is off stays off afterwards

  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(a.folder.filePath("missing.def"))});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&f, &enter);
  QVERIFY(enter.isAccepted());

  Item(f, "OptionA")->trigger();
  for (const char* name : {"OptionA", "OptionB", "FileOpen", "FileSave", "FileDef", "FileExit"})
    QVERIFY2(!Item(f, name)->isEnabled(), name);
  Item(f, "OptionB")->trigger();  // held: no second restore
  QCOMPARE(a.prompts.Count("beep"), 1);
  // A file dropped meanwhile is refused (a missing one would be reported), whether its drag
  // began before the restore or during it.
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&f, &drop);
  QDragEnterEvent again(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&f, &again);
  QVERIFY(!again.isAccepted());
  f.close();  // waits for the restore
  QVERIFY(f.isVisible());
  QCOMPARE(a.prompts.Count("message"), 0);

  RunToEnd(a);
  QCOMPARE(f.windowTitle(), QString::fromStdString(f.State.TitleBase) + " Mem A Loaded!!");
  for (const char* name : {"OptionA", "OptionB", "FileOpen", "FileSave", "FileDef", "FileExit"})
    QVERIFY2(Item(f, name)->isEnabled(), name);
  QVERIFY(!fileRevSave->isEnabled());
  // The close asked for came after the restore: its question was asked, and Cancel keeps the
  // program running.
  QCOMPARE(a.prompts.Count("message"), 1);
  QVERIFY(f.isVisible());
}

void RestoreTest::rayModeWindowClosedDuringAPause() {
  AppFixture a;
  Form1& f = a.f();
  SetValue(Check(f, "Check10"), 1);
  PutA(f, ReverseSlot("Line"));
  Item(f, "OptionA")->trigger();
  a.prompts.Elapse(kPause);
  f.form4()->close();  // discards the window while stage 2 waits
  QVERIFY(!f.HasForm4());
  a.prompts.Elapse(2 * kPause);
  QVERIFY(f.HasForm4());
  QVERIFY(f.form4()->isVisible());
  QVERIFY(f.form4()->Option1[1]->isChecked());
  QCOMPARE(f.State.P.RMLx1, 10.0);
}

QTEST_MAIN(RestoreTest)
#include "tst_restore.moc"
