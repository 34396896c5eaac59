#pragma once
// File-dialog filter texts of the form "description|pattern|description|pattern...", where a
// pattern is one or more globs separated by ';' ("Data(*.def)|*.def|Text(*.txt)|*.txt").
#include <string>
#include <string_view>
#include <vector>

namespace kavrel {

struct FileFilterEntry {
  std::string description;            // as the text gives it, e.g. "TXT(*.txt)"
  std::vector<std::string> patterns;  // e.g. {"*.txt"}
};

// The entries of a filter text, in order. A pattern that no file name can match (one holding
// a double quote, '<', '>' or a control character, or an empty one) is replaced by the globs
// that its description names in its last parentheses, so that "TXT(*.txt)|*.txt\" '" offers
// "*.txt"; without such globs only the pattern's usable globs stay, and an entry left with
// none is dropped. A description without a pattern after it is treated the same way.
std::vector<FileFilterEntry> ParseFileFilter(std::string_view filter);

// The name a file dialog shows for an entry, naming its patterns once: the description where
// its last parentheses hold exactly the entry's patterns, blank-separated ("Data(*.def)"),
// else the description followed by the patterns in parentheses ("All (*.a *.b)").
std::string EntryLabel(const FileFilterEntry& entry);

// The extension an entry gives a file name typed without one: "dat" for "*.dat"; none where
// its first pattern names no one extension ("*", "*.*", "data*").
std::string EntryExtension(const FileFilterEntry& entry);

// A chosen path, with the entry's extension added where its file name has none.
std::string WithEntryExtension(const std::string& path, const FileFilterEntry& entry);

}  // namespace kavrel
