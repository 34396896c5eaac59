/*
 * Keeps a box's text and its bar's value in step by rules that call each other through BoxAndBar:
 * a new text moves the bar, and a moved bar may rewrite the text. The recursion comes to rest
 * because writes happen only on a difference and a control ignores what it already holds. Pair
 * applies the rules to plain values, which lets TakeBoxText work out an outcome without touching a
 * window.
 */
#include "core/model/BoxEdit.h"

#include <algorithm>
#include <cmath>

#include "core/model/Numbers.h"

namespace kavrel {

int Clamp16(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -32768.0, 32767.0));
}

int HeldToRange(double v, BarRange range) {
  // std::clamp requires its lower bound first, and a bar's min may lie above its max.
  const double lo = std::min(range.min, range.max), hi = std::max(range.min, range.max);
  return static_cast<int>(std::clamp(RoundHalfEven(v), lo, hi));
}

BarRange RangeHolding(const ParamRow& row, double scaled, BarRange range) {
  const double n = IntFloor(scaled);
  // With factor 10, the text 12.34 scales to 123.4 and widens a max of 100 to 123. PullIntoRange
  // then finds 123.4 above 123 and writes 12.3.
  if (row.growth != RangeGrowth::None && n > range.max && n < 32767) range.max = static_cast<int>(n);
  if (row.growth == RangeGrowth::Both && n < range.min && n > -32769) range.min = static_cast<int>(n);
  return range;
}

void FitRangeToText(const ParamRow& row, BoxAndBar& pair) {
  const BarRange range = pair.Bar().Range();
  const BarRange held = RangeHolding(row, LeadingNumber(pair.Text()) * row.factor, range);
  if (held != range) pair.SetBarRange(held);
}

// Each step reads the box and the bar again: the writes before it may have run the rules of
// either, nested, and changed both.
bool TakeText(const ParamRow& row, BoxAndBar& pair) {
  if (!IsNumeric(pair.Text())) return false;
  // Widening comes first; otherwise PullIntoRange would cut a larger number down to the old end.
  FitRangeToText(row, pair);
  if (row.lowest > 0 && LeadingNumber(pair.Text()) <= 0) pair.WriteText(NumberText(row.lowest));
  PullIntoRange(row, pair);
  return true;
}

void PullIntoRange(const ParamRow& row, BoxAndBar& pair) { PullIntoRange(row.factor, pair); }

void PullIntoRange(int barFactor, BoxAndBar& pair) {
  const double factor = barFactor;
  // The box's value on the bar's scale; a whole-number box by its integer part.
  const auto scaled = [&] {
    const double v = LeadingNumber(pair.Text()) * factor;
    return factor == 1 ? IntFloor(v) : v;
  };
  if (scaled() > pair.Bar().max) pair.WriteText(NumberText(pair.Bar().max / factor));
  if (scaled() < pair.Bar().min) pair.WriteText(NumberText(pair.Bar().min / factor));
  if (scaled() != pair.Bar().value) pair.SetBarValue(RoundHalfEven(LeadingNumber(pair.Text()) * factor));
}

void TakeBarValue(const ParamRow& row, BoxAndBar& pair) {
  WriteBack(row.factor, pair);
  if (!row.oddCount) return;
  const int k = pair.Bar().value;
  // An even 8 becomes 9, or 7 when 8 is the max. The move runs the bar's rules again, which put
  // the odd number into the box.
  if (IntFloor(k * 0.5) * 2 == k) pair.SetBarValue(k < pair.Bar().max ? k + 1 : k - 1);
}

void WriteBack(int barFactor, BoxAndBar& pair) {
  const double factor = barFactor;
  const int k = pair.Bar().value;
  // Numbers are compared, not texts, so a typed 5.0 is not rewritten as 5.
  if (LeadingNumber(pair.Text()) * factor != k) pair.WriteText(NumberText(k / factor));
}

std::optional<BarRange> RangeAround(const ParamRow& row, BarState bar) {
  if (row.growth == RangeGrowth::None) return bar.Range();
  const int k = bar.value;
  double m = 100;
  while (k <= -0.9 * m || k >= 0.9 * m) m *= 2;
  // The doubling runs 100, 200 and so on to 25600; the next step, 51200, no longer fits 16 bits. A
  // value of 95 gets 200, since 95 is not below 90, and from 23040 upwards there is no range.
  if (m > 32767) return std::nullopt;
  return BarRange{row.floorZero ? 0 : -static_cast<int>(m), static_cast<int>(m)};
}

namespace {

// A box and a bar of plain values that run the rules as the window's controls run them.
class Pair final : public BoxAndBar {
 public:
  Pair(const ParamRow& row, std::string text, BarState bar) : row_(row), text_(std::move(text)), bar_(bar) {}
  std::string Text() const override { return text_; }
  void WriteText(const std::string& text) override {
    if (text == text_) return;
    text_ = text;
    TakeText(row_, *this);
  }
  BarState Bar() const override { return bar_; }
  void SetBarValue(double value) override {
    if (std::isnan(value)) return;
    Move(HeldToRange(value, bar_.Range()));
  }
  void SetBarRange(BarRange range) override {
    bar_.min = Clamp16(range.min);
    bar_.max = Clamp16(range.max);
    Move(HeldToRange(bar_.value, bar_.Range()));
  }

 private:
  void Move(int value) {
    if (value == bar_.value) return;
    bar_.value = value;
    TakeBarValue(row_, *this);
    // Reads bar_ afresh, since TakeBarValue may have moved it again. Typing 150 into a growing bar
    // that ends at 100 first widens it to 150; this step then makes the end 200.
    if (const std::optional<BarRange> r = RangeAround(row_, bar_)) SetBarRange(*r);
  }

  const ParamRow& row_;
  std::string text_;
  BarState bar_;
};

}  // namespace

BoxOutcome TakeBoxText(const ParamRow& row, std::string_view text, BarState bar) {
  Pair pair(row, std::string(text), bar);
  BoxOutcome out;
  out.number = TakeText(row, pair);
  out.text = pair.Text();
  out.bar = pair.Bar();
  return out;
}

bool TakesAsTyped(const ParamRow& row, std::string_view text, BarState bar) {
  const BoxOutcome out = TakeBoxText(row, text, bar);
  // Spelling counts here: 007 passes if its number needs no correction, while a text rewritten to
  // an end or to the lowest value fails.
  return out.number && out.text == text;
}

}  // namespace kavrel
