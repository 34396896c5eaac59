#include "core/model/BoxEdit.h"

#include <cmath>

#include "core/model/Numbers.h"
#include "core/model/ParamTable.h"

namespace kavrel {

BarRange RangeHolding(int index, double scaled, BarRange range) {
  const double n = IntFloor(scaled);
  if (GrowsWithValue(index) && n > range.max && n < 32767) range.max = static_cast<int>(n);
  if (GrowsDownwards(index) && n < range.min && n > -32769) range.min = static_cast<int>(n);
  return range;
}

bool TakesAsTyped(int index, std::string_view text, int barMin, int barMax) {
  if (!IsNumeric(text)) return false;
  const double value = LeadingNumber(text);
  const double factor = ParamFactor(index);
  // The same arithmetic as the handler's: the bar takes the value times its factor.
  const double scaled = value * factor;
  const double bar = RoundHalfEven(scaled);
  // The bar's value written back as the box writes it must be the text itself.
  if (NumberText(bar / factor) != text) return false;
  const BarRange range = RangeHolding(index, scaled, {barMin, barMax});
  if (scaled > range.max || scaled < range.min) return false;
  if (index == 5 && std::fmod(bar, 2) == 0) return false;
  if (index == 7 && value <= 0) return false;
  return true;
}

}  // namespace kavrel
