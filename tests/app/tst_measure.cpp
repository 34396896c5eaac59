// Measuring on the picture with the mouse: the read-outs from the picture's own scale, the
// exclusive-or marks that come off again pixel for pixel, the time base, the drag history and
// the ray-mode window brought back by a click.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

#include "AppFixture.h"
#include "app/windows/Form4.h"
#include "app/widgets/PictureBox.h"

using namespace kavrel;

namespace {

// The picture 1000 pixels square showing 100 mm around the origin: pixel (500, 500) is
// (0, 0) and a pixel is 0.1 mm, y up.
void TenthMillimetrePixels(Form1& f) {
  PictureOf(f)->resize(1000, 1000);
  Bar(f, "HScroll1(0)")->SetValue(0);
  Bar(f, "VScroll1")->SetValue(0);
  Bar(f, "VScroll2")->SetValue(300);
  f.Command1_Click();
}

QPoint At(double x, double y) { return QPoint(static_cast<int>(500 + x * 10), static_cast<int>(500 - y * 10)); }

void Send(Form1& f, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint pos) {
  QMouseEvent e(type, QPointF(pos), PictureOf(f)->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
  QApplication::sendEvent(PictureOf(f), &e);
}
void Press(Form1& f, Qt::MouseButton b, QPoint pos) { Send(f, QEvent::MouseButtonPress, b, b, pos); }
void Release(Form1& f, Qt::MouseButton b, QPoint pos) { Send(f, QEvent::MouseButtonRelease, b, Qt::NoButton, pos); }
void Move(Form1& f, QPoint pos, Qt::MouseButtons held = Qt::NoButton) {
  Send(f, QEvent::MouseMove, Qt::NoButton, held, pos);
}
void RightClick(Form1& f, QPoint pos) {
  Press(f, Qt::RightButton, pos);
  Release(f, Qt::RightButton, pos);
}

QImage Picture(Form1& f) { return f.Canvas().Image().copy(); }

// A point of the window where the pointer is over `w` itself, not over a widget on top of it.
QPoint Over(Form1& f, QWidget* w) {
  for (int y = 0; y < w->height(); y += 2)
    for (int x = 0; x < w->width(); x += 4)
      if (f.childAt(w->mapTo(&f, QPoint(x, y))) == w) return w->mapTo(&f, QPoint(x, y));
  return {-1, -1};
}

}  // namespace

class MeasureTest : public QObject {
  Q_OBJECT
 private slots:
  void originAndPointerReadOuts();
  void marksComeOffPixelForPixel();
  void timeBaseVelocity();
  void dragHistoryAndRedraw();
  void clickBringsTheRayModeWindowBack();
  void readoutClickStaysOnTheLabel();
};

void MeasureTest::originAndPointerReadOuts() {
  AppFixture a;
  Form1& f = a.f();
  QCOMPARE(PictureOf(f)->cursor().shape(), Qt::CrossCursor);
  SetValue(Check(f, "Check2"), 0);  // times at the longitudinal velocity, 5920 m/s
  TenthMillimetrePixels(f);
  RightClick(f, At(10, -5));
  QCOMPARE(Label(f, "Label5")->text(), QString(" X0=010.000  Y=0-005.000"));
  Move(f, At(12.5, -20));
  QCOMPARE(Label(f, "Label5")->text(),
           QString::fromUtf8(" X0=010.000 Y=0-005.000dX=002.50dY=015.00dR=015.21|θ|=009.46dt(uS)=002.6@05920m/S"));
  QCOMPARE(Label(f, "Label4")->text(), QString("X=(012.50 Y=-020.00 R=023.58 A=032.01 dt(uS)=003.98@05920m/S"));
  // A redraw ends the origin read-out until the next right click; it keeps Label5's head.
  f.Command1_Click();
  const QString scale = Label(f, "Label5")->text();
  QVERIFY(scale.contains("Scale="));
  Move(f, At(1, -1));
  QCOMPARE(Label(f, "Label5")->text(), scale);
  QCOMPARE(Label(f, "Label4")->text(), QString("X=(001.00 Y=-001.00 R=001.41 A=045.00 dt(uS)=000.24@05920m/S"));
}

void MeasureTest::marksComeOffPixelForPixel() {
  AppFixture a;
  Form1& f = a.f();
  f.State.Colors.ColorB = RGB(250, 250, 240);
  f.State.Colors.ColorComment2 = RGB(200, 30, 0);
  f.State.Colors.ColorComment3 = RGB(0, 90, 255);
  TenthMillimetrePixels(f);
  const QImage clean = Picture(f);

  RightClick(f, At(10, -5));
  const QImage cross = Picture(f);
  QVERIFY(cross != clean);
  RightClick(f, At(-20, 15));  // the cross moves
  QVERIFY(Picture(f) != cross);
  RightClick(f, At(10, -5));
  QCOMPARE(Picture(f), cross);

  // The rubber band: each move takes the last line off before it draws the next.
  Press(f, Qt::LeftButton, At(0, 0));
  QCOMPARE(Picture(f), cross);  // a press draws nothing
  Move(f, At(30, -40), Qt::LeftButton);
  const QImage band = Picture(f);
  QVERIFY(band != cross);
  Move(f, At(-12, 7), Qt::LeftButton);
  Move(f, At(30, -40), Qt::LeftButton);
  QCOMPARE(Picture(f), band);
  Release(f, Qt::LeftButton, At(30, -40));
  QCOMPARE(Picture(f), band);  // the line stays until the next redraw
  f.Command1_Click();
  QCOMPARE(Picture(f), clean);
}

void MeasureTest::timeBaseVelocity() {
  AppFixture a;
  Form1& f = a.f();
  TenthMillimetrePixels(f);
  SetValue(Check(f, "Check2"), 0);
  auto velocity = [&f] {
    Move(f, At(3, -4));
    return Label(f, "Label4")->text().section('@', 1);
  };
  QCOMPARE(velocity(), QString("05920m/S"));  // nothing selected: the material's longitudinal
  SetValue(Check(f, "Check2"), 1);
  QCOMPARE(velocity(), QString("03200m/S"));  // transverse waves shown
  List(f, "List4")->setCurrentRow(0);
  QCOMPARE(velocity(), QString("02325m/S"));  // the lens
  List(f, "List4")->setCurrentRow(1);
  QCOMPARE(velocity(), QString("01500m/S"));  // the couplant
  List(f, "List4")->setCurrentRow(2);
  QCOMPARE(velocity(), QString("03200m/S"));
  Box(f, 8)->setText("fast");  // no number: the default velocity
  QCOMPARE(velocity(), QString("05920m/S"));
}

void MeasureTest::dragHistoryAndRedraw() {
  AppFixture a;
  Form1& f = a.f();
  TenthMillimetrePixels(f);
  Move(f, At(1, 1));
  const QString pointer = Label(f, "Label4")->text();
  Press(f, Qt::LeftButton, At(0, 0));
  Move(f, At(30, -40), Qt::LeftButton);
  QCOMPARE(Label(f, "Label4")->text(), pointer);  // no read-out changes during a drag
  Release(f, Qt::LeftButton, At(30, -40));
  QCOMPARE(Label(f, "Label9")->text(), QString::fromUtf8("050.00 θ=036.87"));
  Press(f, Qt::LeftButton, At(0, 0));
  Move(f, At(30, -40), Qt::LeftButton);
  Release(f, Qt::LeftButton, At(30, -40));
  QCOMPARE(Label(f, "Label9")->text(), QString::fromUtf8("050.00 θ=036.87  R=050.00 θ=036.87"));

  // A redraw during a drag ends it: later moves read out, and the release still measures.
  Press(f, Qt::LeftButton, At(0, 0));
  Move(f, At(6, 8), Qt::LeftButton);
  f.Command1_Click();
  QCOMPARE(f.State.Measure.DragActive, std::int16_t(0));
  const QString label9 = Label(f, "Label9")->text();  // the transducer's read-out, written by the redraw
  Move(f, At(9, 9), Qt::LeftButton);
  QVERIFY(Label(f, "Label4")->text().startsWith("X=(009.00"));
  Release(f, Qt::LeftButton, At(9, 9));
  QCOMPARE(Label(f, "Label9")->text(), (label9 + QString::fromUtf8("  R=010.00 θ=036.87")).right(75));
}

void MeasureTest::clickBringsTheRayModeWindowBack() {
  AppFixture a;
  Form1& f = a.f();
  SetValue(Check(f, "Check10"), 1);
  f.form4()->hide();
  RightClick(f, At(1, 1));
  QVERIFY(f.form4()->isVisible());
  f.form4()->hide();
  f.form4()->setWindowState(Qt::WindowMinimized);
  Press(f, Qt::LeftButton, At(1, 1));
  QVERIFY(!f.form4()->isVisible());  // a minimised window is left alone
  Release(f, Qt::LeftButton, At(1, 1));
}

// A click on a read-out over the picture opens its colour chooser and nothing else: no
// measurement in Label9, no measuring origin, no ray-mode window brought back. Moves over a
// read-out still reach the picture. The events go to the window, which hands them to the
// widget under the pointer as a user's would.
void MeasureTest::readoutClickStaysOnTheLabel() {
  AppFixture a;
  Form1& f = a.f();
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  QWindow* window = f.windowHandle();
  SetValue(Check(f, "Check10"), 1);
  f.form4()->hide();
  int choosers = 0;
  for (QLabel* l : {Label(f, "Label4"), Label(f, "Label5"), Label(f, "Label6"), Label(f, "Label7"), Label(f, "Label8"),
                    Label(f, "Label9"), Label(f, "Label11"), Label(f, "Label12")}) {
    if (l->text().isEmpty()) l->setText("read-out");  // a read-out left empty by the mode in force
    const QPoint at = Over(f, l);
    QVERIFY2(at.x() >= 0, qPrintable(l->objectName()));
    const QString label9 = Label(f, "Label9")->text();
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    QTest::mouseClick(window, Qt::RightButton, {}, at);
    QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    choosers += 2;  // the click's, the double click's first
    QCOMPARE(a.prompts.Count("color"), choosers);
    QCOMPARE(Label(f, "Label9")->text(), label9);
    QCOMPARE(f.State.Measure.OriginShown, std::int16_t(0));
    QVERIFY2(!f.form4()->isVisible(), qPrintable(l->objectName()));
  }

  // The pointer over a read-out reads out; a drag from the picture across one measures.
  const QPoint onPicture = Over(f, PictureOf(f)), onLabel = Over(f, Label(f, "Label9"));
  QTest::mouseMove(window, Over(f, Label(f, "Label4")));
  QVERIFY(Label(f, "Label4")->text().startsWith("X=("));
  QTest::mousePress(window, Qt::LeftButton, {}, onPicture);
  f.form4()->hide();
  QTest::mouseMove(window, onLabel);
  QTest::mouseRelease(window, Qt::LeftButton, {}, onLabel);
  QVERIFY2(Label(f, "Label9")->text().contains(QString::fromUtf8(" θ=")), qPrintable(Label(f, "Label9")->text()));
  QVERIFY(Label(f, "Label9")->text() != QString::fromUtf8("000.00 θ=000.00"));
}

QTEST_MAIN(MeasureTest)
#include "tst_measure.moc"
