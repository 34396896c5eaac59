#pragma once
// The colours of controls as the program reads and sets them (0x00BBGGRR), and the system
// colours the validation and the switches use.
#include "core/model/ColorSet.h"

class QWidget;

namespace kavrel {

Color WindowBackground();
Color ButtonText();
Color Highlight3D();

// The back colour is a box's field; the fore colour a caption's text, or a frame's title.
void SetBackColor(QWidget* w, Color c);
Color BackColor(const QWidget* w);
void SetForeColor(QWidget* w, Color c);
Color ForeColor(const QWidget* w);

}  // namespace kavrel
