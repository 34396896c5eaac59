#pragma once
// A label's click: QLabel has no signal for it, so a filter on the label raises the
// handler when the left button is pressed and released over an enabled label. The label
// takes every press and release, so that none reaches the widget under it; moves pass on.
#include <QLabel>
#include <functional>

namespace kavrel {

void OnLabelClick(QLabel* label, std::function<void()> handler);

}  // namespace kavrel
