#pragma once
// A scroll bar with the program's own range rules: the minimum may lie above the maximum
// (the bar then runs from the minimum at its start to the maximum at its end), values are
// 16-bit, and a write outside the range comes to rest at the nearer end.
#include <QScrollBar>

namespace kavrel {

class ScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetMin(int v);
  void SetMax(int v);
  void SetRange(int minimum, int maximum);
  int Value() const { return value(); }
  // Clamped into the bar's range; raises Change when the value changes.
  void SetValue(double v);
  int SmallChange() const { return singleStep(); }
  int LargeChange() const { return pageStep(); }
  void SetSmallChange(int v) { setSingleStep(v); }
  void SetLargeChange(int v) { setPageStep(v); }

  static int Clamp16(double v);

 signals:
  void Change(int value);

 private:
  void ApplyRange();
  int min_ = 0, max_ = 32767;
};

}  // namespace kavrel
