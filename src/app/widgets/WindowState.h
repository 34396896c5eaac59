#pragma once
// Small facts about windows that several windows ask the same way.
#include <QWidget>

#include "core/model/Twips.h"

namespace kavrel {

// Twips of a widget's screen (its logical dpi; 96 before it has one).
inline Twips TwipsOf(const QWidget* w) {
  Twips t;
  t.dpi = w && w->logicalDpiY() > 0 ? w->logicalDpiY() : 96.0;
  return t;
}

// Neither minimised nor maximised, whether the window is shown or hidden.
inline bool IsNormalState(const QWidget* w) {
  return !(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
}

}  // namespace kavrel
