#include "app/widgets/PictureBox.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <vector>

#include "app/painting/RedrawPath.h"

namespace kavrel {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), canvas_(1, 1) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
}

void PictureBox::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  if (!RedrawPath::Plain && ShowInBackingStore(p, e->region())) return;
  // The image is at the screen's device pixels; its ratio shows it at the widget's size.
  p.drawImage(QPointF(0, 0), canvas_.Image());
}

bool PictureBox::ShowInBackingStore(QPainter& p, const QRegion& region) {
  // Painting into the window's own image, a pixel of the picture to a pixel there: the
  // bands copy their rows as they finish them, in place of one copy of the whole picture
  // after them. Anywhere else (a grab, a scaled screen) the picture is drawn as an image.
  QBackingStore* store = backingStore();
  QPaintEngine* engine = p.paintEngine();
  if (!store || !engine || engine->paintDevice() != store->paintDevice() || canvas_.PixelRatio() != 1.0) return false;
  QPaintDevice* device = engine->paintDevice();
  if (device->devType() != QInternal::Image) return false;
  const QTransform t = p.deviceTransform();
  const QPoint offset(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
  if (t.type() != QTransform::TxTranslate && t.type() != QTransform::TxNone) return false;
  if (offset.x() != t.dx() || offset.y() != t.dy()) return false;
  std::vector<QRect> rects;
  for (const QRect& r : region) rects.push_back(r & rect());
  std::erase_if(rects, [](const QRect& r) { return r.isEmpty(); });
  return canvas_.ShowOn(*static_cast<QImage*>(device), offset, rects);
}

void PictureBox::FitCanvas() {
  const double ratio = devicePixelRatioF();
  canvas_.Resize(static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio)), ratio);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  FitCanvas();
}

void PictureBox::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A window shown on another screen than it was made for draws at that screen's ratio.
  FitCanvas();
}

void PictureBox::mousePressEvent(QMouseEvent* e) { emit MouseDown(e->button(), e->position()); }
void PictureBox::mouseMoveEvent(QMouseEvent* e) { emit MouseMove(e->buttons(), e->position()); }
void PictureBox::mouseReleaseEvent(QMouseEvent* e) { emit MouseUp(e->button(), e->position()); }

}  // namespace kavrel
