#pragma once
// The terms file of the help menu (nditerms.hlp): a glossary of inspection terms in a plain
// text format of our own.
//
//   UTF-8 text, one entry a line: the term, a tab, its explanation.
//   A line that starts with a tab continues the explanation of the entry above it.
//   Empty lines and lines that start with '#' are skipped.
//   A byte-order mark at the start and a carriage return before a line feed are ignored.
//
// A line without a tab is a term without explanation.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kavrel {

struct GlossaryEntry {
  std::string term;
  std::string explanation;  // continuation lines joined with line feeds
};

// Larger terms files are refused unread.
inline constexpr std::size_t kMaxGlossaryBytes = 4u << 20;

std::vector<GlossaryEntry> ParseGlossary(std::string_view text);

}  // namespace kavrel
