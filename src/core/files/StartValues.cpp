/*
 * Finds the text a parameter box starts with and splices it into a help page. WithStartValues
 * copies the page in one forward pass, reads the box number from each marked tag and asks
 * StartText for the content.
 */
#include "core/files/StartValues.h"

#include "core/files/BuiltInDefaults.h"
#include "core/model/ParamTable.h"

namespace kavrel {

std::string StartText(int box) {
  for (const DefaultBox& d : kDefaultBoxes)
    if (d.box == box) return d.text;
  if (box < 0 || box >= kParamCount) return {};
  return kParamRows[static_cast<size_t>(box)].text;
}

std::string WithStartValues(std::string_view page) {
  static constexpr std::string_view kMark = "data-box=\"";
  std::string out;
  size_t at = 0;
  for (;;) {
    const size_t mark = page.find(kMark, at);
    const size_t open = mark == std::string_view::npos ? mark : page.find('>', mark);
    const size_t close = open == std::string_view::npos ? open : page.find('<', open);
    if (close == std::string_view::npos) break;
    const size_t digits = mark + kMark.size();
    int box = -1;
    if (digits < page.size() && page[digits] >= '0' && page[digits] <= '9') {
      box = 0;
      // The scan stops once the number reaches 100, so a long run of digits cannot overflow: 1234
      // is read as 123.
      for (size_t k = digits; k < page.size() && page[k] >= '0' && page[k] <= '9' && box < 100; ++k)
        box = box * 10 + (page[k] - '0');
    }
    out.append(page.substr(at, open + 1 - at));
    const std::string start = StartText(box);
    // When StartText has nothing for the box, the cell keeps the content it came with.
    out.append(start.empty() ? page.substr(open + 1, close - open - 1) : std::string_view(start));
    at = close;
  }
  out.append(page.substr(at));
  return out;
}

}  // namespace kavrel
