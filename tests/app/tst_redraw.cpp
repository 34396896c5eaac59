// The redraw with memories shown: on the picture the memories are traced at the same time and
// their picture is kept while nothing it depends on changes. A twin window that draws A, B
// and the current setting one after the other through QPainter must be left with the same
// picture, read-outs, point arrays, design state and box colours after every step.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstring>
#include <functional>

#include "AppFixture.h"
#include "RedrawSettings.h"
#include "app/widgets/PictureBox.h"
#include "app/widgets/ScrollBar.h"
#include "app/windows/Form4.h"
#include "app/painting/PainterCanvas.h"
#include "app/painting/RasterCanvas.h"

using namespace kavrel;

namespace {

// Two windows given the same steps: `ours` redraws its picture, `inOrder` draws the same
// redraws one setting after the other on a QPainter canvas.
struct Twins {
  AppFixture ours{Language::EnglishUS}, inOrder{Language::EnglishUS};
  std::unique_ptr<PainterCanvas> target;

  Twins() {
    Form1& f = inOrder.f();
    const RasterCanvas& pic = f.Canvas();
    target = std::make_unique<PainterCanvas>(pic.PixelWidth(), pic.PixelHeight());
    // A new canvas starts from the scale the picture had: the axes read it.
    target->SetScale(pic.ScaleLeft(), pic.ScaleTop(), pic.ScaleWidth(), pic.ScaleHeight());
    f.SetDrawTarget(target.get());
  }
  void Both(const std::function<void(Form1&)>& step) {
    step(ours.f());
    step(inOrder.f());
  }
  void ExpectSame(const char* what) {
    Form1& a = ours.f();
    Form1& b = inOrder.f();
    QVERIFY2(DifferingPixels(a.Canvas().Image(), target->Image()) == 0, what);
    for (const char* name : {"Label5", "Label6", "Label7", "Label8", "Label9", "Label11", "Label12"}) {
      const QLabel* la = Label(a, name);
      const QLabel* lb = Label(b, name);
      QVERIFY2(la->text() == lb->text(), qPrintable(QString("%1: %2 / %3").arg(what, la->text(), lb->text())));
      QVERIFY2(ForeColor(la) == ForeColor(lb), what);
    }
    QVERIFY2(std::memcmp(&a.State.Points, &b.State.Points, sizeof a.State.Points) == 0, what);
    QVERIFY2(std::memcmp(&a.State.Design, &b.State.Design, sizeof a.State.Design) == 0, what);
    for (int i = 0; i < 17; ++i) QVERIFY2(BackColor(Box(a, i)) == BackColor(Box(b, i)), what);
  }
};

void Type(Form1& f, int box, const char* text) { Box(f, box)->setText(QString::fromLatin1(text)); }
void Click(QCheckBox* c) { c->click(); }
// Stores the current setting in a slot, as a user would: the store box is checked at start.
void Store(QCheckBox* storeBox) {
  if (storeBox->isChecked()) Click(storeBox);
  Click(storeBox);
}
void ReverseMode(Form1& f, bool on, const char* kind) {
  f.State.LayModeSet = kind;
  if ((Value(Check(f, "Check10")) == 1) != on) Click(Check(f, "Check10"));
}

struct Scenario {
  const char* name;
  std::function<void(Form1&)> memoryA, memoryB, current;
};

}  // namespace

class RedrawTest : public QObject {
  Q_OBJECT
 private slots:
  void memoriesLeaveWhatDrawingInOrderLeaves_data();
  void memoriesLeaveWhatDrawingInOrderLeaves();
  void boxFilledByTheRedrawIsDrawnOnce_data();
  void boxFilledByTheRedrawIsDrawnOnce();
};

void RedrawTest::memoriesLeaveWhatDrawingInOrderLeaves_data() {
  QTest::addColumn<int>("scenario");
  const char* names[] = {"forward memories of other ray counts", "reverse memory under forward",
                         "two reverse memories under reverse", "memory with a cylinder radius of 0",
                         "invalid current setting", "tool marks and mode conversion",
                         "edge rays that stay in the lens, invalid current",
                         "memory that designs nothing, invalid current",
                         "straight rays under legs in a plate, in ray ranges"};
  for (int k = 0; k < int(std::size(names)); ++k) QTest::newRow(names[k]) << k;
}

void RedrawTest::memoriesLeaveWhatDrawingInOrderLeaves() {
  QFETCH(int, scenario);
  const Scenario scenarios[] = {
      {"forward", [](Form1& f) { Type(f, 5, "41"); },
       [](Form1& f) {
         Type(f, 5, "13");
         Type(f, 15, "5");
       },
       [](Form1& f) {
         Type(f, 5, "7");
         Type(f, 13, "30");
       }},
      {"reverse under forward",
       [](Form1& f) {
         ReverseMode(f, true, "Point");
         Type(f, 5, "31");
       },
       [](Form1& f) {
         ReverseMode(f, false, "Point");
         Type(f, 5, "21");
       },
       [](Form1& f) { Type(f, 15, "-3"); }},
      {"two reverse",
       [](Form1& f) {
         ReverseMode(f, true, "Point");
         Type(f, 5, "25");
       },
       [](Form1& f) {
         ReverseMode(f, true, "Line");
         Type(f, 5, "41");
       },
       [](Form1& f) {
         ReverseMode(f, true, "Vertual Point");
         Type(f, 5, "17");
       }},
      {"cylinder radius 0",
       [](Form1& f) {
         Click(Check(f, "Check3"));
         Type(f, 7, "0");
       },
       [](Form1& f) {
         Type(f, 7, "50");
         Type(f, 15, "4");
       },
       [](Form1& f) { ReverseMode(f, true, "Point"); }},
      {"invalid current", [](Form1& f) { Type(f, 5, "33"); }, [](Form1& f) { ReverseMode(f, true, "Line"); },
       [](Form1& f) {
         ReverseMode(f, false, "Line");
         Type(f, 1, "0");
       }},
      {"tool marks",
       [](Form1& f) {
         Click(Check(f, "Check15"));
         Click(Check(f, "Check13"));
         Click(Check(f, "Check3"));
         Type(f, 5, "51");
       },
       [](Form1& f) {
         Click(Check(f, "Check1", 1));
         Type(f, 14, "6");
       },
       [](Form1& f) { Click(Check(f, "Check2")); }},
      {"edge rays",
       [](Form1& f) {
         Type(f, 5, "41");
         Type(f, 15, "3");
       },
       [](Form1& f) {
         // Only the lens probe, with a couplant much faster than the lens: the outer rays stay
         // in the lens and write no slots.
         for (int k = 0; k < 3; ++k)
           if ((Value(Check(f, "Check1", k)) == 1) != (k == 0)) Click(Check(f, "Check1", k));
         Type(f, 2, "1000");
         Type(f, 3, "6000");
         Type(f, 6, "90");
       },
       [](Form1& f) { Type(f, 1, "0"); }},
      {"designs nothing",
       [](Form1& f) {
         Click(Check(f, "Check3"));
         if (Value(Check(f, "Check5")) != 1) Click(Check(f, "Check5"));  // concave
         ReverseMode(f, true, "Ｅquiangular");
         Type(f, 7, "50");
         Type(f, 10, "60");
       },
       [](Form1& f) { Type(f, 10, "40"); },  // the sources inside the bore: Label9 says so
       [](Form1& f) {
         ReverseMode(f, false, "Point");
         Type(f, 1, "0");
       }},
      {"straight rays",
       [](Form1& f) {
         Type(f, 5, "201");  // enough rays to be traced in ranges
         Type(f, 14, "0");
       },
       [](Form1& f) {
         Click(Check(f, "Check3"));
         Type(f, 14, "0");
         Type(f, 15, "40");  // beyond the view until it moves far
       },
       [](Form1& f) {
         Click(Check(f, "Check3"));
         Type(f, 14, "4");
       }},
  };
  const Scenario& s = scenarios[scenario];
  Twins t;
  t.Both(s.memoryA);
  t.Both([](Form1& f) { Store(Check(f, "Check6", 1)); });
  t.Both(s.memoryB);
  t.Both([](Form1& f) { Store(Check(f, "Check7", 1)); });
  t.Both(s.current);
  t.Both([](Form1& f) {
    Click(Check(f, "Check6", 0));
    Click(Check(f, "Check7", 0));
  });
  t.ExpectSame("memories shown");
  t.Both([](Form1& f) { f.Command1_Click(); });
  t.ExpectSame("redrawn unchanged");
  t.Both([](Form1& f) { Type(f, 0, "22"); });
  t.ExpectSame("current setting changed");
  t.Both([](Form1& f) { Type(f, 0, "18"); });
  t.ExpectSame("current setting changed again");
  t.Both([](Form1& f) { Click(Check(f, "Check9")); });
  t.ExpectSame("memories at full brightness");
  t.Both([](Form1& f) { Bar(f, "VScroll2")->setValue(Bar(f, "VScroll2")->Value() - 7); });
  t.ExpectSame("zoomed");
  t.Both([](Form1& f) { Bar(f, "VScroll2")->setValue(Bar(f, "VScroll2")->Value() - 7); });
  t.ExpectSame("zoomed again");
  // Moving the view draws the rays kept from the last trace where they still stand for it.
  auto step = [](const char* bar, int by) {
    return [bar, by](Form1& f) { Bar(f, bar)->setValue(Bar(f, bar)->Value() + by); };
  };
  t.Both(step("HScroll1(0)", 1));
  t.ExpectSame("moved right");
  t.Both(step("VScroll1", -2));
  t.ExpectSame("moved up");
  t.Both(step("HScroll1(0)", -200));
  t.ExpectSame("moved far right");
  t.Both(step("VScroll2", 25));
  t.ExpectSame("zoomed out");
  t.Both(step("HScroll1(0)", 3));
  t.ExpectSame("zoomed out, moved right");
  t.Both([](Form1& f) {
    f.State.Colors.ColorCouplingX = RGB(1, 200, 3);
    f.Command1_Click();
  });
  t.ExpectSame("colour changed");
  t.Both([](Form1& f) { Click(Check(f, "Check7", 0)); });
  t.ExpectSame("memory B hidden");
}

// A box that the redraw itself fills (an empty ray-mode box becomes "1", an empty velocity
// "100" and then its bar's minimum) leaves the picture of one redraw: the exclusive-or tool
// circles are there, as after the next, ordinary redraw.
void RedrawTest::boxFilledByTheRedrawIsDrawnOnce_data() {
  QTest::addColumn<bool>("reverse");
  QTest::addColumn<QString>("filled");
  QTest::newRow("empty ray-mode box") << true << "1";
  QTest::newRow("empty transverse velocity") << false << "250";
}

void RedrawTest::boxFilledByTheRedrawIsDrawnOnce() {
  QFETCH(bool, reverse);
  QFETCH(QString, filled);
  AppFixture a{Language::EnglishUS};
  Form1& f = a.f();
  f.State.ToolDiaSet = 4;  // circles of some size
  if (reverse) {
    PutSetting(f, RedrawSettings()[3]);  // a curved transducer designed for a point in a plate
    Type(f, 5, "31");
    Bar(f, "VScroll2")->SetValue(300);  // the designed surface in view
  }
  f.Command1_Click();  // the ticks as the scale in force gives them
  const QImage unmarked = f.Canvas().Image().copy();
  Click(Check(f, "Check15"));  // tool marks
  QVERIFY(DifferingPixels(unmarked, f.Canvas().Image()) > 100);
  QLineEdit* box = reverse ? f.form4()->Text1[0] : Box(f, 8);  // no transverse waves shown
  box->setText("");
  const int before = f.RedrawCount;
  Button(f, "Command1")->click();
  QCOMPARE(box->text(), filled);
  if (reverse) QCOMPARE(f.RedrawCount, before + 1);  // no redraw inside the redraw
  const QImage filledIn = f.Canvas().Image().copy();
  Button(f, "Command1")->click();
  QCOMPARE(DifferingPixels(filledIn, f.Canvas().Image()), 0L);
}

QTEST_MAIN(RedrawTest)
#include "tst_redraw.moc"
