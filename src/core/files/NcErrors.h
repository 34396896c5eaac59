#pragma once
// The NC point and shape files' own refusal; their file errors go through the file error
// report (files/FileErrors.h).
#include <string>

namespace kavrel {

// The refusal when the point arrays do not hold the current setting (its last redraw did
// not trace it), in the language of the program.
std::string NcNotTracedText();

}  // namespace kavrel
