// The picture on a screen of two device pixels per logical pixel: drawn at the device pixels,
// shown at the widget's size, lines wider than a pixel as wide in logical pixels as on a
// plain screen, and the mouse measuring in the same millimetres.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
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

namespace {

// The number that follows `key` in a read-out, up to the next blank.
double NumberAfter(const QString& text, const QString& key, bool& ok) {
  ok = false;
  const int from = text.indexOf(key);
  if (from < 0) return 0;
  const int start = from + key.size();
  const int end = text.indexOf(' ', start);
  return text.mid(start, end < 0 ? -1 : end - start).toDouble(&ok);
}

}  // namespace

void HiDpiTest::mouseMeasuresInTheSameMillimetres() {
  AppFixture a;
  Form1& f = a.f();
  PictureBox* picture = PictureOf(f);
  const RasterCanvas& c = f.Canvas();
  // The origin, and a point a quarter of the view from its left and a third from its top.
  const QPointF points[] = {{0, 0}, {c.ScaleLeft() + c.ScaleWidth() / 4, c.ScaleTop() + c.ScaleHeight() / 3}};
  for (const QPointF& mm : points) {
    // The point's pixel in logical pixels, where the mouse reports it.
    double px = 0, py = 0;
    c.ToPixel(mm.x(), mm.y(), px, py);
    const QPointF at(std::round(px / 2), std::round(py / 2));
    QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &move);
    // The cursor read-out reads the point, to within a logical pixel of millimetres.
    const double pixel = c.ScaleWidth() / picture->width();
    const QString text = Label(f, "Label4")->text();
    bool okX = false, okY = false;
    const double x = NumberAfter(text, "X=(", okX), y = NumberAfter(text, "Y=", okY);
    QVERIFY2(okX && okY, qPrintable(text));
    QVERIFY2(qAbs(x - mm.x()) <= pixel && qAbs(y - mm.y()) <= pixel,
             qPrintable(text + QString(" at %1, %2 mm").arg(mm.x()).arg(mm.y())));
  }
}

int main(int argc, char** argv) {
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication app(argc, argv);
  HiDpiTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
