#pragma once
// What the parameter-box handler makes of a text that the user is typing.
#include <string_view>

namespace kavrel {

// The bars of the position and radius boxes (0, 1, 7, 10, 15) widen their range to a value
// typed beyond it; those of 0, 1 and 15 downwards as well.
inline constexpr bool GrowsWithValue(int i) { return i == 0 || i == 1 || i == 7 || i == 10 || i == 15; }
inline constexpr bool GrowsDownwards(int i) { return i == 0 || i == 1 || i == 15; }

// A bar's ends, the minimum first.
struct BarRange {
  int min, max;
  bool operator==(const BarRange&) const = default;
};
// The range bar `index` takes for its box's number times the bar's scale: a position or
// radius bar widens to hold it (within 16 bits), upwards, and for 0, 1 and 15 downwards as
// well; any other bar keeps its range.
BarRange RangeHolding(int index, double scaled, BarRange range);

// Whether the box handler takes `text` for box `index`, whose bar runs from barMin to barMax,
// as it stands, without writing anything else into the box: a number written the way the box
// writes numbers, that the bar holds once a position or radius bar has widened to it, an odd
// ray count, an entry radius above 0. Any other text the handler would rewrite (clamped into
// the range, made odd, raised to 0.01, written back in the bar's steps).
bool TakesAsTyped(int index, std::string_view text, int barMin, int barMax);

}  // namespace kavrel
