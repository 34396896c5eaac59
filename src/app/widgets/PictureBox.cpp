#include "app/widgets/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace kavrel {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), canvas_(1, 1) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The image is at the screen's device pixels; its ratio shows it at the widget's size.
  p.drawImage(QPointF(0, 0), canvas_.Image());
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
