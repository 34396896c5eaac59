#pragma once
// A read-out over the picture whose text may be longer than the picture is wide: it wraps at
// its blanks and keeps the height its text needs, however and whenever the text is written.
#include <QLabel>

namespace kavrel {

// Word wrap on, and the label's height kept to its text at its width from now on.
void WrapToWidth(QLabel* label);

// The label's height for its text at its width (WrapToWidth keeps it so).
void FitHeightToText(QLabel* label);

}  // namespace kavrel
