/*
 * Paints the canvas image in a widget, keeps the canvas at the widget's size and passes mouse
 * events on as signals.
 */
#include "model/PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace kavrel {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent), canvas_(1, 1) {
  // Qt no longer erases the background first, so the image must cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, canvas_.Image());
}

void PictureBox::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  canvas_.Resize(width(), height());
}

void PictureBox::mousePressEvent(QMouseEvent* e) { emit MouseDown(e->button(), e->position()); }
// A move event has no single causing button, hence the set of those held.
void PictureBox::mouseMoveEvent(QMouseEvent* e) { emit MouseMove(e->buttons(), e->position()); }
void PictureBox::mouseReleaseEvent(QMouseEvent* e) { emit MouseUp(e->button(), e->position()); }

}  // namespace kavrel
