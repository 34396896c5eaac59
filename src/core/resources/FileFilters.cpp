/*
 * Turns a dialog filter text into entries and derives labels and file extensions from them.
 * ParseFileFilter cuts the text at '|' into description and pattern pairs, splits each pattern
 * into globs, and falls back on the description when a glob is unusable. The entries it returns
 * have at least one pattern; EntryLabel and WithEntryExtension then work on a single entry.
 */
#include "core/resources/FileFilters.h"

#include "core/model/Numbers.h"

namespace kavrel {
namespace {

// Empty parts are kept, so n separators give n + 1 parts and the pairing by position in
// ParseFileFilter holds. The parts are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Whether a glob can match some file name: not empty, and free of characters that no file
// name holds.
bool Usable(std::string_view glob) {
  if (glob.empty()) return false;
  for (char c : glob) {
    const auto u = static_cast<unsigned char>(c);
    // Compared as unsigned, since bytes of UTF-8 names may be negative as plain char and would
    // pass for control characters.
    if (u < 0x20 || c == '"' || c == '<' || c == '>' || c == '|') return false;
  }
  return true;
}

std::vector<std::string> Globs(std::string_view pattern) {
  std::vector<std::string> globs;
  for (std::string_view part : Split(pattern, ';')) globs.push_back(Trim(part));
  return globs;
}

// An empty list counts as unusable, which sends an entry without a pattern to its description.
bool AllUsable(const std::vector<std::string>& globs) {
  if (globs.empty()) return false;
  for (const std::string& g : globs)
    if (!Usable(g)) return false;
  return true;
}

// The globs in a description's last parentheses, "TXT(*.txt)" -> {"*.txt"}; empty when it
// names none.
std::vector<std::string> NamedGlobs(std::string_view description) {
  const size_t close = description.rfind(')');
  if (close == std::string_view::npos) return {};
  // Searching back from the last ')' finds the nearest '(' before it: "A (old) B(*.b)" gives
  // "*.b".
  const size_t open = description.rfind('(', close);
  if (open == std::string_view::npos) return {};
  std::vector<std::string> globs = Globs(description.substr(open + 1, close - open - 1));
  // Only something that looks like a file pattern, not an aside such as "(old)".
  for (const std::string& g : globs)
    if (g.find_first_of("*?.") == std::string::npos) return {};
  return AllUsable(globs) ? globs : std::vector<std::string>{};
}

}  // namespace

std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter) {
  std::vector<FileFilterEntry> entries;
  if (filter.empty()) return entries;
  const std::vector<std::string_view> parts = Split(filter, '|');
  // An odd last part is a description without a pattern; its glob list stays empty.
  for (size_t i = 0; i < parts.size(); i += 2) {
    FileFilterEntry entry{std::string(parts[i]), {}};
    const bool hasPattern = i + 1 < parts.size();
    std::vector<std::string> globs = hasPattern ? Globs(parts[i + 1]) : std::vector<std::string>{};
    // One bad glob is enough to prefer the description's globs. "Data|*.a;" has an empty second
    // glob and a description that names none, so the last branch keeps just "*.a".
    if (AllUsable(globs)) {
      entry.patterns = std::move(globs);
    } else if (std::vector<std::string> named = NamedGlobs(entry.description); !named.empty()) {
      entry.patterns = std::move(named);
    } else {
      for (std::string& g : globs)
        if (Usable(g)) entry.patterns.push_back(std::move(g));
    }
    if (!entry.patterns.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

std::string EntryLabel(const FileFilterEntry& entry) {
  std::string joined;
  for (const std::string& p : entry.patterns) joined += (joined.empty() ? "" : " ") + p;
  const std::string& d = entry.description;
  const size_t close = d.rfind(')');
  const size_t open = close == std::string::npos ? std::string::npos : d.rfind('(', close);
  // The parentheses must also end the description, and the text is compared exactly: "T(*.a;*.b)"
  // differs from the joined "*.a *.b" and gets the patterns appended.
  if (open != std::string::npos && close + 1 == d.size() && d.substr(open + 1, close - open - 1) == joined) return d;
  return d + " (" + joined + ")";
}

std::string EntryExtension(const FileFilterEntry& entry) {
  if (entry.patterns.empty()) return {};
  const std::string& p = entry.patterns.front();
  if (p.size() < 3 || p.compare(0, 2, "*.") != 0) return {};
  const std::string ext = p.substr(2);
  // A further point or wildcard rules the extension out, so "*.tar.gz" gives none.
  if (ext.find_first_of("*?[]. ") != std::string::npos) return {};
  return ext;
}

std::string WithEntryExtension(const std::string& path, const FileFilterEntry& entry) {
  const size_t slash = path.find_last_of('/');
  // Only the part after the last slash is examined, so a point in a folder name does not count as
  // an extension.
  const std::string_view name = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  const std::string ext = EntryExtension(entry);
  // A name with a point after its first character has an extension ("a.b", "a."); a leading
  // point alone (".hidden") does not make one.
  if (name.empty() || ext.empty() || name.find('.', 1) != std::string_view::npos) return path;
  return path + "." + ext;
}

}  // namespace kavrel
