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
  // The large change by the size of a value: above 100 it is 10, above 200 20, above 500 50,
  // above 1000 100, above 2000 200, above 5000 500, above 10000 1000; a magnitude of 100 or
  // less keeps the large change the bar has.
  void LargeChangeSteps(int value);

  static int Clamp16(double v);

 signals:
  void Change(int value);

 private:
  void ApplyRange();
  int min_ = 0, max_ = 32767;
};

}  // namespace kavrel
