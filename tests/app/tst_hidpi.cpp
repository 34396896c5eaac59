// The picture on a screen of two device pixels per logical pixel: drawn at the device pixels,
// shown at the widget's size, lines wider than a pixel as wide in logical pixels as on a
// plain screen, and the mouse measuring in the same millimetres.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "AppFixture.h"
#include "app/widgets/PictureBox.h"
#include "app/painting/RasterCanvas.h"

using namespace kavrel;

class HiDpiTest : public QObject {
  Q_OBJECT
 private slots:
  void pictureAtTheDevicePixels();
  void widePensKeepTheirLogicalWidth();
  void mouseMeasuresInTheSameMillimetres();
};

void HiDpiTest::pictureAtTheDevicePixels() {
  AppFixture a;
  Form1& f = a.f();
  QCOMPARE(PictureOf(f)->devicePixelRatioF(), 2.0);
  const QImage& img = f.Canvas().Image();
  QCOMPARE(img.width(), 2 * PictureOf(f)->width());
  QCOMPARE(img.height(), 2 * PictureOf(f)->height());
  QCOMPARE(img.devicePixelRatio(), 2.0);
  // The view is the same: the scale's aspect follows the widget, whatever its pixels.
  QVERIFY(qAbs(f.Canvas().ScaleWidth() / -f.Canvas().ScaleHeight() -
               double(PictureOf(f)->width()) / PictureOf(f)->height()) < 1e-9);
  // The axis along y = 0 is one device pixel thin: a crisp line, not a scaled-up one.
  double px = 0, py = 0;
  f.Canvas().ToPixel(0, 0, px, py);
  const int row = int(py);
  int axisRows = 0;
  for (int y = row - 3; y <= row + 3; ++y) axisRows += FromQColor(img.pixelColor(7, y)) == f.State.Colors.ColorAxis;
  QCOMPARE(axisRows, 1);
}

void HiDpiTest::widePensKeepTheirLogicalWidth() {
  RasterCanvas c(200, 200, 1);
  c.Resize(400, 400, 2.0);
  c.SetScale(0, 0, 100, -100);
  c.Clear(RGB(255, 255, 255));
  c.SetDrawWidth(3);
  c.Line(10, -50, 90, -50, RGB(0, 0, 0));
  const QImage& img = c.Image();
  int rows = 0;
  for (int y = 180; y < 220; ++y) rows += img.pixelColor(200, y) == QColor(0, 0, 0);
  QCOMPARE(rows, 6);  // three logical pixels
}

void HiDpiTest::mouseMeasuresInTheSameMillimetres() {
  AppFixture a;
  Form1& f = a.f();
  // The origin's pixel in logical pixels, where the mouse reports it.
  double px = 0, py = 0;
  f.Canvas().ToPixel(0, 0, px, py);
  const QPoint origin(int(std::lround(px / 2)), int(std::lround(py / 2)));
  QTest::mouseMove(PictureOf(f), origin);
  // The cursor read-out reads the origin, to within half a logical pixel of millimetres.
  const double halfPixel = f.Canvas().ScaleWidth() / PictureOf(f)->width();
  const QString text = Label(f, "Label4")->text();
  QVERIFY2(text.startsWith("X=("), qPrintable(text));
  const double x = text.mid(3, text.indexOf(' ') - 3).toDouble();
  QVERIFY2(qAbs(x) <= halfPixel, qPrintable(text));
}

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  HiDpiTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
