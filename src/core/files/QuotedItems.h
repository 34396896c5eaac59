#pragma once
// Text files of quoted items, one record a line: items separated by commas, records ended by
// CR LF, text items in double quotes with a double quote inside written twice, UTF-8. The NC
// point file and the shape file are written and read back in this form.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kavrel {

class QuotedWriter {
 public:
  // A text item in double quotes; a double quote inside it is doubled.
  QuotedWriter& Text(std::string_view text);
  // An item written as it stands, without quotes (a plain number).
  QuotedWriter& Bare(std::string_view text);
  // Ends the record with CR LF.
  void EndRecord();
  const std::string& Bytes() const { return bytes_; }

 private:
  void Separate();
  std::string bytes_;
  bool recordStarted_ = false;
};

struct QuotedItem {
  // What ended the item: a comma (the record goes on), CR LF as the writer ends a record,
  // another line end, or the end of the data.
  enum class End { Comma, CrLf, OtherLineEnd, Data };
  std::string text;
  bool quoted = false;
  bool closed = true;    // a quoted item's closing quote came
  bool trailing = false; // text after the closing quote was dropped
  End end = End::Data;
};

// Reads items one at a time across record ends. A quoted item comes back without its quotes,
// a doubled quote inside it as one, and may hold commas and line breaks; a quote that is never
// closed runs to the end of the data. An unquoted item loses its blanks at both ends. Every
// item of a record counts, an empty one too; a line with nothing on it holds no item. Each
// item tells how it was written, for readers that take only what the writer writes.
class QuotedReader {
 public:
  // The reader keeps a view of the bytes: they must outlive it.
  explicit QuotedReader(std::string_view bytes) : bytes_(bytes) {}
  explicit QuotedReader(std::string&&) = delete;
  // The next item, or nothing at the end of the data.
  std::optional<QuotedItem> Next();
  // Whether no item is left.
  bool AtEnd();

 private:
  void SkipBlankLines();
  std::string_view bytes_;
  size_t pos_ = 0;
  bool inRecord_ = false;  // an item of the current line has been read
};

}  // namespace kavrel
