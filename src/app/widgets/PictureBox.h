#pragma once
// Picture1: shows the persistent image the redraw paints, and passes on mouse and key events.
#include <QWidget>
#include <functional>

#include "app/painting/RasterCanvas.h"

namespace kavrel {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  RasterCanvas& Canvas() { return canvas_; }

 signals:
  void MouseDown(Qt::MouseButton button, QPointF pos);
  void MouseMove(Qt::MouseButtons buttons, QPointF pos);
  void MouseUp(Qt::MouseButton button, QPointF pos);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // The canvas at the widget's size in the screen's device pixels.
  void FitCanvas();
  bool ShowInBackingStore(QPainter& p, const QRegion& region);
  RasterCanvas canvas_;
};

}  // namespace kavrel
