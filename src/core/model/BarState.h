#pragma once
// A scroll bar as plain values: its ends and the value it stands at.

namespace kavrel {

// A bar's ends, the minimum first.
struct BarRange {
  int min, max;
  bool operator==(const BarRange&) const = default;
};

struct BarState {
  int value = 0;
  int min = 0, max = 0;  // the bar's ends; min may lie above max
  bool Holds(double v) const { return v >= (min < max ? min : max) && v <= (min < max ? max : min); }
  BarRange Range() const { return {min, max}; }
  bool operator==(const BarState&) const = default;
};

}  // namespace kavrel
