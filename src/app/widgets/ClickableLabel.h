#pragma once
// A label's click: QLabel has no signal for it, so a filter on the label raises the
// handler when the left button is pressed and released over an enabled label.
#include <QLabel>
#include <functional>

namespace kavrel {

void OnLabelClick(QLabel* label, std::function<void()> handler);

}  // namespace kavrel
