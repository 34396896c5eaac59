#pragma once
// What the parameter boxes show at a first start, without a defaults file, and the help
// pages' table of them, filled from the same values so that the pages say what the program does.
#include <string>
#include <string_view>

namespace kavrel {

// The text box `box` shows at a first start: its built-in value, or the box's own where the
// built-in values leave it (box 16).
std::string StartText(int box);

// A help page with every start-value cell, a table cell carrying data-box="i", holding the
// start text of box i; everything else as it was.
std::string WithStartValues(std::string_view page);

}  // namespace kavrel
