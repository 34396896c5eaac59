#pragma once
// The NC point and shape files' own refusal; their file errors go through the file error
// report (files/FileErrors.h).
#include <string>

namespace kavrel {

struct NcReadResult;

// The refusal when the point arrays do not hold the current setting (its last redraw did
// not trace it), in the language of the program.
std::string NcNotTracedText();

// The report of a file that an append refuses to read: the file error report, and the data
// row that the refusal names.
std::string NcReadErrorText(const NcReadResult& read);

}  // namespace kavrel
