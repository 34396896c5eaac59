/*
 * Keeps the two limits as given, possibly reversed, and hands Qt a sorted range plus the direction
 * to draw it in; SetValue clamps against that same sorted range.
 */
#include "model/ScrollBar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kavrel {

ScrollBar::ScrollBar(Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent) {
  setRange(0, 32767);
  connect(this, &QScrollBar::valueChanged, this, [this](int v) { emit Change(v); });
}

int ScrollBar::Clamp16(double v) {
  // NaN would pass through the clamp, and casting it to int is undefined.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -32768.0, 32767.0));
}

void ScrollBar::ApplyRange() {
  // With limits 100 and -50 Qt gets -50 to 100, drawn inverted so that 100 stays at the start.
  setInvertedAppearance(min_ > max_);
  setInvertedControls(orientation() == Qt::Vertical ? min_ <= max_ : min_ > max_);
  setRange(std::min(min_, max_), std::max(min_, max_));
}

void ScrollBar::SetMin(int v) {
  min_ = Clamp16(v);
  ApplyRange();
}

void ScrollBar::SetMax(int v) {
  max_ = Clamp16(v);
  ApplyRange();
}

void ScrollBar::SetRange(int minimum, int maximum) {
  min_ = Clamp16(minimum);
  max_ = Clamp16(maximum);
  ApplyRange();
}

void ScrollBar::SetValue(double v) {
  int lo = std::min(min_, max_), hi = std::max(min_, max_);
  if (std::isnan(v)) return;
  setValue(static_cast<int>(std::clamp(std::round(v), static_cast<double>(lo), static_cast<double>(hi))));
}

void ScrollBar::LargeChangeSteps(int value) {
  const int mag = std::abs(value);
  int large = LargeChange();
  // Later tests overwrite earlier ones, so the thresholds must ascend: 1500 passes four and ends
  // at 100.
  if (mag > 100) large = 10;
  if (mag > 200) large = 20;
  if (mag > 500) large = 50;
  if (mag > 1000) large = 100;
  if (mag > 2000) large = 200;
  if (mag > 5000) large = 500;
  if (mag > 10000) large = 1000;
  SetLargeChange(large);
}

}  // namespace kavrel
