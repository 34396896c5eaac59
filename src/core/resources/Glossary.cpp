/*
 * Reads the glossary text in one pass, line by line, into entries in file order. A line either
 * starts a new entry or, with a leading tab, extends the last one stored, so the order of lines
 * matters.
 */
#include "core/resources/Glossary.h"

namespace kavrel {

namespace {
// Without blanks and tabs at either end.
std::string Stripped(std::string_view s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return {};
  return std::string(s.substr(b, s.find_last_not_of(" \t") - b + 1));
}
}  // namespace

std::vector<GlossaryEntry> ParseGlossary(std::string_view text) {
  // Removed before the first line is read, or the mark would become part of its term or hide a
  // leading '#'.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<GlossaryEntry> entries;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '\t') {
      std::string more = Stripped(line);
      // A continuation with no entry above it, or with only blanks, is dropped.
      if (entries.empty() || more.empty()) continue;
      std::string& explanation = entries.back().explanation;
      if (!explanation.empty()) explanation += '\n';
      explanation += more;
      continue;
    }
    std::size_t tab = line.find('\t');
    GlossaryEntry entry;
    entry.term = Stripped(line.substr(0, tab));
    if (tab != std::string_view::npos) entry.explanation = Stripped(line.substr(tab + 1));
    if (!entry.term.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace kavrel
