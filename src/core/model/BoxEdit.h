#pragma once
// The rules by which a parameter box and its bar keep in step: what the box's handler does
// with a text, what the bar's handler does with a value, and what a typed text comes to once
// both have taken it. The main window runs these rules on its controls; TakeBoxText runs the
// same rules on a box and bar of its own, so that what the window foresees of a keystroke is
// what its handlers then do.
#include <optional>
#include <string>
#include <string_view>

#include "core/model/BarState.h"
#include "core/model/ParamTable.h"

namespace kavrel {

// A bar value within 16 bits (NaN reads 0), and the value a bar takes for a write of v:
// rounded half to even and held to its ends, whichever of them is the larger.
int Clamp16(double v);
int HeldToRange(double v, BarRange range);

// A box and its bar as the rules work on them. A write that changes the box's text runs the
// box's rules again at once, nested, before the write returns; one that changes the bar's
// value (also through a new range) runs the bar's rules. A write of what a control already
// holds runs nothing.
class BoxAndBar {
 public:
  virtual std::string Text() const = 0;
  virtual void WriteText(const std::string& text) = 0;
  virtual BarState Bar() const = 0;
  // Rounded half to even and held to the range; NaN is ignored.
  virtual void SetBarValue(double value) = 0;
  // The ends within 16 bits; a value outside them comes to rest at the nearer end.
  virtual void SetBarRange(BarRange range) = 0;

 protected:
  ~BoxAndBar() = default;
};

// The range a bar takes for its box's number times the bar's scale: a bar that grows with its
// value widens to hold it (within 16 bits), upwards, or both ways; any other keeps its range.
BarRange RangeHolding(const ParamRow& row, double scaled, BarRange range);
// The bar widened so, for the leading number of the box's text.
void FitRangeToText(const ParamRow& row, BoxAndBar& pair);

// The box's rules for the text it holds, when that text is a number (else they do nothing and
// answer false): the bar widens to the value, a value at or below 0 is raised to the row's
// lowest, then PullIntoRange.
bool TakeText(const ParamRow& row, BoxAndBar& pair);
// A text outside the bar's range is written as the nearer end; then the bar takes the box's
// value when the two differ (a whole-number box compares the integer part).
void PullIntoRange(const ParamRow& row, BoxAndBar& pair);
// The same for a bar that holds `factor` times its box's value.
void PullIntoRange(int factor, BoxAndBar& pair);

// The bar's rules for its value: written back into the box when the box's number differs,
// and an even value of an odd-count bar moved to the odd one beside it.
void TakeBarValue(const ParamRow& row, BoxAndBar& pair);
// The write-back alone, for a bar that holds `factor` times its box's value.
void WriteBack(int factor, BoxAndBar& pair);
// Then, for a bar that grows with its value, the range re-centred on the value: the smallest
// power-of-two multiple of 100 that holds it within 90 percent, from 0 or from the negative
// end. Any other bar keeps its range. No range when the value is too large for one (the bar's
// handler then stops there).
std::optional<BarRange> RangeAround(const ParamRow& row, BarState bar);

// What a box and its bar come to when the box takes `text` and the bar stood as `bar`.
struct BoxOutcome {
  bool number = false;  // else the rules leave box and bar as they were
  std::string text;     // the text shown at rest
  BarState bar{};       // the bar's range and value at rest
};
BoxOutcome TakeBoxText(const ParamRow& row, std::string_view text, BarState bar);

// Whether the rules take `text` as it stands: a number that they leave in the box unchanged.
bool TakesAsTyped(const ParamRow& row, std::string_view text, BarState bar);

}  // namespace kavrel
