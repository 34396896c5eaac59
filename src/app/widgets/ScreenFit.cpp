/*
 * Keeps windows within a screen's available area. FitOnScreen adds the frame from FrameExtra to
 * the client size, has FitInto fit that whole rectangle, and takes the frame off again;
 * PlaceOnScreen applies the result. FitWhereShown does this from the window's present position, on
 * its owner's screen if it has one.
 */
#include "app/widgets/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>

namespace kavrel {
namespace {

const QScreen* ScreenOf(const QWidget* w) {
  if (w && w->screen()) return w->screen();
  return QGuiApplication::primaryScreen();
}

bool Framed(const QWidget* w) { return w && w->isVisible() && w->frameGeometry().size() != w->size(); }

}  // namespace

Area AvailableArea(const QWidget* w) {
  const QScreen* s = ScreenOf(w);
  if (!s) return {0, 0, w ? w->width() : 0, w ? w->height() : 0};
  const QRect r = s->availableGeometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

QSize FrameExtra(const QWidget* w, const QWidget* like) {
  if (Framed(w)) return w->frameGeometry().size() - w->size();
  if (Framed(like)) return like->frameGeometry().size() - like->size();
  return QSize(0, 0);
}

ScreenPlace FitOnScreen(const QWidget* w, QPoint wanted, const QWidget* like) {
  const QSize extra = FrameExtra(w, like);
  // With a frame adding 10 by 40, a client of 300 by 200 is fitted as 310 by 240.
  const Area fitted = FitInto({wanted.x(), wanted.y(), w->width() + extra.width(), w->height() + extra.height()},
                              AvailableArea(like ? like : w));
  return {QPoint(fitted.left, fitted.top),
          QSize(std::max(1, fitted.width - extra.width()), std::max(1, fitted.height - extra.height()))};
}

void PlaceOnScreen(QWidget* w, QPoint wanted, const QWidget* like) {
  const ScreenPlace p = FitOnScreen(w, wanted, like);
  if (p.size != w->size()) w->resize(p.size);
  // move() places the frame's corner while resize() sets the client size, matching the two parts
  // of ScreenPlace.
  w->move(p.pos);
}

const QWidget* Owner(const QWidget* w) { return w->parentWidget() ? w->parentWidget()->window() : nullptr; }

void FitWhereShown(QWidget* w) { PlaceOnScreen(w, w->pos(), Owner(w)); }

QPoint OnScreenOf(const QWidget* w, QPoint place) {
  const QWidget* owner = Owner(w);
  const QScreen* s = ScreenOf(owner ? owner : w);
  // Uses the full geometry, panels included: on a screen starting at (1920, 0), place (100, 50)
  // becomes (2020, 50).
  return s ? s->geometry().topLeft() + place : place;
}

}  // namespace kavrel
