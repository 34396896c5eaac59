#pragma once
// Windows on the screen: the screen's available area as the core's rules see it, the frame a
// window adds, and a window placed within that area.
#include <QPoint>
#include <QSize>
#include <QWidget>

#include "core/model/WindowPlacement.h"

namespace kavrel {

// The available area (the screen less its panels) of the screen a window is on.
Area AvailableArea(const QWidget* w);

// What a window's frame adds to its client size: its own once the platform has framed it,
// before that the frame of `like` (a window of the program already shown), else nothing.
QSize FrameExtra(const QWidget* w, const QWidget* like = nullptr);

// Where a window goes to lie within the available area of `like`'s screen (its own without
// `like`) as near as it can to `wanted`, the frame's top-left corner: the frame's place and
// the client size, shrunk where the window is larger than the area.
struct ScreenPlace {
  QPoint pos;
  QSize size;
};
ScreenPlace FitOnScreen(const QWidget* w, QPoint wanted, const QWidget* like = nullptr);

// Moves, and where needed shrinks, a window to its place on the screen.
void PlaceOnScreen(QWidget* w, QPoint wanted, const QWidget* like = nullptr);

// The window a window belongs to (the main window for the smaller ones), or none.
const QWidget* Owner(const QWidget* w);

// A window just shown moved, and where needed shrunk, to lie within the available area of its
// owner's screen (its own without an owner), as near as it can to where it stands.
void FitWhereShown(QWidget* w);

// A place given relative to the top-left corner of the screen that `w`'s owner is on (its own
// without an owner).
QPoint OnScreenOf(const QWidget* w, QPoint place);

}  // namespace kavrel
