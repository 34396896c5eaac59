// Keys, zoom and pan: the keys the main window previews before the focused control, the
// steps at the ends of the bars, the zoom bar's trough step for the position bars, and the
// centring button.
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include "AppFixture.h"
#include "app/widgets/PictureBox.h"

using namespace kavrel;

class ViewKeysTest : public QObject {
  Q_OBJECT
 private slots:
  void keysStopAtTheEndsOfTheBars_data();
  void keysStopAtTheEndsOfTheBars();
  void focusedControlGetsTheKeyToo();
  void zoomSetsTheTroughStep();
  void centreButton();
  void keyDuringADragEndsIt();
};

void ViewKeysTest::keysStopAtTheEndsOfTheBars_data() {
  QTest::addColumn<QString>("bar");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("to");
  const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
  QTest::newRow("left at the end") << "HScroll1(0)" << int(Qt::Key_Left) << 0 << -2000 << -2000;
  QTest::newRow("left") << "HScroll1(0)" << int(Qt::Key_Left) << 0 << -1999 << -2000;
  QTest::newRow("left shift 11 before") << "HScroll1(0)" << int(Qt::Key_Left) << shift << -1989 << -1999;
  QTest::newRow("left shift 10 before") << "HScroll1(0)" << int(Qt::Key_Left) << shift << -1990 << -1990;
  QTest::newRow("right at the end") << "HScroll1(0)" << int(Qt::Key_Right) << 0 << 2000 << 2000;
  QTest::newRow("right ctrl") << "HScroll1(0)" << int(Qt::Key_Right) << ctrl << 0 << 1;
  QTest::newRow("right shift alt") << "HScroll1(0)" << int(Qt::Key_Right) << (shift | alt) << 0 << 10;
  QTest::newRow("up") << "VScroll1" << int(Qt::Key_Up) << 0 << -1999 << -2000;
  QTest::newRow("up at the end") << "VScroll1" << int(Qt::Key_Up) << shift << -2000 << -2000;
  QTest::newRow("down shift") << "VScroll1" << int(Qt::Key_Down) << (shift | ctrl) << 1989 << 1999;
  QTest::newRow("down at the end") << "VScroll1" << int(Qt::Key_Down) << 0 << 2000 << 2000;
  QTest::newRow("page up at the end") << "VScroll2" << int(Qt::Key_PageUp) << 0 << 40 << 40;
  QTest::newRow("page up shift") << "VScroll2" << int(Qt::Key_PageUp) << shift << 51 << 41;
  QTest::newRow("page up shift 1 before") << "VScroll2" << int(Qt::Key_PageUp) << shift << 41 << 41;
  QTest::newRow("page down") << "VScroll2" << int(Qt::Key_PageDown) << 0 << 399 << 400;
  QTest::newRow("page down at the end") << "VScroll2" << int(Qt::Key_PageDown) << 0 << 400 << 400;
  QTest::newRow("other key") << "VScroll2" << int(Qt::Key_Home) << 0 << 150 << 150;
}

void ViewKeysTest::keysStopAtTheEndsOfTheBars() {
  QFETCH(QString, bar);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, from);
  QFETCH(int, to);
  AppFixture a;
  Form1& f = a.f();
  auto* b = f.findChild<ScrollBar*>(bar);
  QVERIFY(b);
  b->SetValue(from);
  PictureOf(f)->setFocus();
  const int redraws = f.RedrawCount;
  QTest::keyClick(PictureOf(f), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(b->Value(), to);
  QCOMPARE(f.RedrawCount, redraws + (to != from ? 1 : 0));  // one redraw per step, none at the end
}

void ViewKeysTest::focusedControlGetsTheKeyToo() {
  AppFixture a;
  Form1& f = a.f();
  // A parameter box: the picture pans and the caret moves.
  QLineEdit* box = Box(f, 3);
  box->setFocus();
  box->setCursorPosition(0);
  const int h = Bar(f, "HScroll1(0)")->Value();
  QTest::keyClick(box, Qt::Key_Right);
  QCOMPARE(Bar(f, "HScroll1(0)")->Value(), h + 1);
  QCOMPARE(box->cursorPosition(), 1);
  // A list: the view moves down and so does the selection.
  List(f, "List2")->setFocus();
  List(f, "List2")->setCurrentRow(3);
  const int v = Bar(f, "VScroll1")->Value(), zoom = Bar(f, "VScroll2")->Value();
  QTest::keyClick(List(f, "List2"), Qt::Key_Down);
  QCOMPARE(Bar(f, "VScroll1")->Value(), v + 1);
  QCOMPARE(List(f, "List2")->currentRow(), 4);
  QCOMPARE(Bar(f, "VScroll2")->Value(), zoom);
}

void ViewKeysTest::zoomSetsTheTroughStep() {
  AppFixture a;
  Form1& f = a.f();
  struct {
    int zoom, large;
  } cases[] = {{150, 8}, {220, 12}, {40, 3}, {400, 21}};
  for (const auto& c : cases) {
    Bar(f, "VScroll2")->SetValue(c.zoom == 150 ? 151 : 150);
    const int redraws = f.RedrawCount;
    Bar(f, "VScroll2")->SetValue(c.zoom);
    QCOMPARE(f.RedrawCount, redraws + 1);
    QCOMPARE(Bar(f, "VScroll1")->LargeChange(), c.large);
    QCOMPARE(Bar(f, "HScroll1(0)")->LargeChange(), c.large);
  }
  // While loading the bars move without a redraw or a new trough step.
  f.State.LoadingFlag = -1;
  const int redraws = f.RedrawCount;
  Bar(f, "VScroll2")->SetValue(100);
  Bar(f, "VScroll1")->SetValue(5);
  Bar(f, "HScroll1(0)")->SetValue(5);
  f.State.LoadingFlag = 0;
  QCOMPARE(f.RedrawCount, redraws);
  QCOMPARE(Bar(f, "VScroll1")->LargeChange(), 21);
}

void ViewKeysTest::centreButton() {
  AppFixture a;
  Form1& f = a.f();
  a.Type(15, "12.5");
  Bar(f, "VScroll1")->SetValue(100);
  int redraws = f.RedrawCount;
  Button(f, "Command4")->click();
  // The transducer to the middle of the view, the surface to mid-height: two bars, two redraws.
  QCOMPARE(Bar(f, "HScroll1(0)")->Value(), -62);
  QCOMPARE(Bar(f, "VScroll1")->Value(), 0);
  QCOMPARE(f.RedrawCount, redraws + 2);
  redraws = f.RedrawCount;
  Button(f, "Command4")->click();
  QCOMPARE(f.RedrawCount, redraws);  // nothing moves, nothing is redrawn
  // A position beyond the bar's reach gives its end.
  a.Type(15, "-450");
  Button(f, "Command4")->click();
  QCOMPARE(Bar(f, "HScroll1(0)")->Value(), 2000);
}

void ViewKeysTest::keyDuringADragEndsIt() {
  AppFixture a;
  Form1& f = a.f();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), PictureOf(f)->mapToGlobal(QPointF(50, 50)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(PictureOf(f), &press);
  QCOMPARE(f.State.Measure.DragActive, std::int16_t(-1));
  PictureOf(f)->setFocus();
  QTest::keyClick(PictureOf(f), Qt::Key_Left);
  QCOMPARE(f.State.Measure.DragActive, std::int16_t(0));
}

QTEST_MAIN(ViewKeysTest)
#include "tst_viewkeys.moc"
