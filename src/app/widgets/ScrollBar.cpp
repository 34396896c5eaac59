#include "app/widgets/ScrollBar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QStyle>
#include <QStyleOptionSlider>

#include "app/painting/RedrawPath.h"
#include "core/model/BoxEdit.h"
#include "core/model/Numbers.h"

namespace kavrel {

ScrollBar::ScrollBar(Qt::Orientation o, QWidget* parent) : QScrollBar(o, parent) {
  setRange(0, 32767);
  setValue(0);
  connect(this, &QScrollBar::valueChanged, this, &ScrollBar::QtValueChanged);
  connect(this, &QScrollBar::sliderReleased, this, [this] {
    if (!movedWhileHeld_) return;
    movedWhileHeld_ = false;
    emit Settled(value_);
  });
}

// Qt's own hint holds the two arrows and the smallest handle; the bar adds its travel.
QSize ScrollBar::minimumSizeHint() const {
  QSize s = QScrollBar::sizeHint();
  if (orientation() == Qt::Horizontal) s.rwidth() += kMinTravel;
  else s.rheight() += kMinTravel;
  return s;
}

QSize ScrollBar::sizeHint() const { return minimumSizeHint(); }

// The style sizes the handle by the page step; without one it draws the smallest handle.
// A bar whose ends meet keeps its step, so that the style never divides by an empty range.
void ScrollBar::initStyleOption(QStyleOptionSlider* option) const {
  QScrollBar::initStyleOption(option);
  if (option->maximum != option->minimum) option->pageStep = 0;
}

ScrollBar::Look ScrollBar::LookNow() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
          value() == minimum(), value() == maximum()};
}

// A value that draws the bar as last painted paints nothing; one that moves only the handle
// repaints about the handle. A style whose bars show themselves on a change (they fade out
// when left alone) is told of every change, and so is every bar on today's path.
void ScrollBar::sliderChange(SliderChange change) {
  if (change == SliderValueChange && painted_ && !RedrawPath::Plain &&
      !style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) {
    const Look now = LookNow();
    if (*painted_ == now) return;
    if (painted_->atMinimum == now.atMinimum && painted_->atMaximum == now.atMaximum) {
      // Only the handle moved: where it was and where it is, with room along the bar for
      // what a style draws about a handle (Fusion, a pixel or two of edge).
      const int room = orientation() == Qt::Horizontal ? height() : width();
      const QRect moved = painted_->handle.united(now.handle);
      update(orientation() == Qt::Horizontal ? moved.adjusted(-room, 0, room, 0) : moved.adjusted(0, -room, 0, room));
      return;
    }
  }
  QScrollBar::sliderChange(change);
}

void ScrollBar::paintEvent(QPaintEvent* event) {
  painted_ = LookNow();
  QScrollBar::paintEvent(event);
}

void ScrollBar::QtValueChanged(int q) {
  if (applying_) return;
  int v = FromQt(q);
  if (v == value_) return;
  value_ = v;
  if (isSliderDown()) movedWhileHeld_ = true;
  emit Change(v);
}

void ScrollBar::ApplyRange() {
  const int before = value_;
  const int lo = std::min(min_, max_), hi = std::max(min_, max_);
  const int after = std::clamp(before, lo, hi);
  // Qt may pass through values of neither the old nor the new range while the range and the
  // orientation of the mapping change; only the final value counts.
  applying_ = true;
  setRange(ToQt(min_), ToQt(max_));
  setValue(ToQt(after));
  applying_ = false;
  value_ = after;
  if (after != before) emit Change(after);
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
  if (std::isnan(v)) return;
  setValue(ToQt(HeldToRange(v, {min_, max_})));
}

void ScrollBar::LargeChangeSteps(int value) {
  const int mag = std::abs(value);
  int large = LargeChange();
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
