#pragma once
// A scroll bar with the program's own range rules: the minimum may lie above the maximum
// (the bar then runs from the minimum at its start to the maximum at its end), values are
// 16-bit, and a write outside the range comes to rest at the nearer end.
//
// A reversed bar is held by the underlying QScrollBar as the negated value, so that its
// arrows, track clicks, keys and wheel all move the thumb the way they point, towards the
// end they point at: the right (or lower) arrow always moves towards the maximum. Read and
// write the bar through Value and SetValue; the inherited value() is negated on such a bar.
//
// However a layout squeezes it, the bar keeps a track that its handle can be dragged along.
// The handle has the style's smallest length whatever the large change: the large change is
// a step, not a share of the range in sight.
#include <QScrollBar>
#include <optional>

namespace kavrel {

class ScrollBar : public QScrollBar {
  Q_OBJECT
 public:
  // How far, in device-independent pixels, the handle can travel along the track at the
  // smallest size the bar takes: beyond the arrows and the handle itself, enough for a drag
  // of a few pixels to move the value a few steps rather than from one end to the other.
  static constexpr int kMinTravel = 64;

  explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

  QSize minimumSizeHint() const override;
  QSize sizeHint() const override;
  void initStyleOption(QStyleOptionSlider* option) const override;

  int Min() const { return min_; }
  int Max() const { return max_; }
  // Changing the range pulls the value into it; Change is raised when that moves the value.
  void SetMin(int v);
  void SetMax(int v);
  void SetRange(int minimum, int maximum);
  int Value() const { return value_; }
  // Rounded and clamped into the bar's range; raises Change when the value changes.
  // NaN is ignored.
  void SetValue(double v);
  int SmallChange() const { return singleStep(); }
  int LargeChange() const { return pageStep(); }
  void SetSmallChange(int v) { setSingleStep(v); }
  void SetLargeChange(int v) { setPageStep(v); }
  // The large change by the size of a value: above 100 it is 10, above 200 20, above 500 50,
  // above 1000 100, above 2000 200, above 5000 500, above 10000 1000; a magnitude of 100 or
  // less keeps the large change the bar has.
  void LargeChangeSteps(int value);

 protected:
  void sliderChange(SliderChange change) override;
  void paintEvent(QPaintEvent* event) override;

 signals:
  void Change(int value);
  // The user let go of the handle after dragging the value to `value`.
  void Settled(int value);

 private:
  bool Reversed() const { return min_ > max_; }
  int ToQt(int v) const { return Reversed() ? -v : v; }
  int FromQt(int q) const { return Reversed() ? -q : q; }
  void ApplyRange();
  void QtValueChanged(int q);
  // What a value draws: the handle's place and whether the bar is at an end. A new value that
  // draws what the bar last painted leaves it as it is, so that a view step of less than a
  // pixel's share of the range does not paint the bar again; one that only moves the handle
  // repaints where it was and where it is.
  struct Look {
    QRect handle;
    bool atMinimum = false, atMaximum = false;
    bool operator==(const Look&) const = default;
  };
  Look LookNow() const;
  std::optional<Look> painted_;

  int min_ = 0, max_ = 32767;
  int value_ = 0;
  bool applying_ = false;
  bool movedWhileHeld_ = false;
};

}  // namespace kavrel
