#include "app/widgets/ControlColors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

#include "app/painting/PainterPrim.h"
#include "app/widgets/FrameBox.h"

namespace kavrel {

Color WindowBackground() { return FromQColor(QApplication::palette().color(QPalette::Base)); }
Color ButtonText() { return FromQColor(QApplication::palette().color(QPalette::ButtonText)); }
Color Highlight3D() { return FromQColor(QApplication::palette().color(QPalette::Light)); }

void SetBackColor(QWidget* w, Color c) {
  // Every redraw colours the boxes it checks: leave a box alone when its colour stands.
  if (BackColor(w) == c) return;
  QPalette p = w->palette();
  p.setColor(QPalette::Base, ToQColor(c));
  w->setPalette(p);
}
Color BackColor(const QWidget* w) { return FromQColor(w->palette().color(QPalette::Base)); }

void SetForeColor(QWidget* w, Color c) {
  // A frame's fore colour is its caption's: a palette would pass it on to every control
  // inside the frame.
  if (auto* frame = qobject_cast<FrameBox*>(w)) {
    frame->SetTitleColor(ToQColor(c));
    return;
  }
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, ToQColor(c));
  p.setColor(QPalette::ButtonText, ToQColor(c));
  p.setColor(QPalette::Text, ToQColor(c));
  w->setPalette(p);
}
Color ForeColor(const QWidget* w) {
  if (auto* frame = qobject_cast<const FrameBox*>(w))
    if (frame->TitleColor().isValid()) return FromQColor(frame->TitleColor());
  return FromQColor(w->palette().color(QPalette::WindowText));
}

}  // namespace kavrel
