/*
 * Holds the help menu's fixed lines as static arrays, handed out as spans and joined into one text
 * on request.
 */
#include "core/resources/HelpTexts.h"

#include <cstddef>

namespace kavrel {

namespace {

// The included file supplies the array's initialisers, so it must expand to a list of string
// literals.
constexpr const char* kFileNamingHelp[] = {
#include "core/resources/FileNamingHelpData.inc"
};

constexpr const char* kAbout[] = {
    "Kavrel Focused Probe Design   (C) Sorvenix Co.,Ltd. All rights reserved.",
    "Location: not published",
    "TEL: not published   FAX: not published",
    "Web: not published",
    "",
    "   Version 1.51   1999.5.19",
    "   Version 2.20   1999.11.24",
    "   Version 2.40   2000.01.18",
    "   Version 3.00   2000.11.18",
    "   Version 3.70   2007.02/9 tool disp",
    "   Version 3.71   2008.03/20 file disp",
};

}  // namespace

std::span<const char* const> FileNamingHelpLines() { return kFileNamingHelp; }
std::span<const char* const> AboutLines() { return kAbout; }

// The line feed goes before each line but the first, so none trails, and an empty list gives an
// empty text.
std::string JoinLines(std::span<const char* const> lines) {
  std::string text;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) text += '\n';
    text += lines[k];
  }
  return text;
}

}  // namespace kavrel
