#include "core/files/QuotedItems.h"

#include "core/model/Numbers.h"

namespace kavrel {

void QuotedWriter::Separate() {
  if (recordStarted_) bytes_ += ',';
  recordStarted_ = true;
}

QuotedWriter& QuotedWriter::Text(std::string_view text) {
  Separate();
  bytes_ += '"';
  for (char c : text) {
    if (c == '"') bytes_ += '"';
    bytes_ += c;
  }
  bytes_ += '"';
  return *this;
}

QuotedWriter& QuotedWriter::Bare(std::string_view text) {
  Separate();
  bytes_ += text;
  return *this;
}

void QuotedWriter::EndRecord() {
  bytes_ += "\r\n";
  recordStarted_ = false;
}

namespace {
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
}  // namespace

void QuotedReader::SkipBlankLines() {
  // Between records: line ends, and lines of blanks only.
  for (;;) {
    size_t p = pos_;
    while (p < bytes_.size() && IsBlank(bytes_[p])) ++p;
    if (p < bytes_.size() && IsLineEnd(bytes_[p])) {
      pos_ = p + 1;
      continue;
    }
    if (p == bytes_.size()) pos_ = p;
    return;
  }
}

bool QuotedReader::AtEnd() {
  if (!inRecord_) SkipBlankLines();
  return pos_ >= bytes_.size() && !inRecord_;
}

std::optional<QuotedItem> QuotedReader::Next() {
  if (!inRecord_) {
    SkipBlankLines();
    if (pos_ >= bytes_.size()) return std::nullopt;
  }
  QuotedItem item;
  size_t p = pos_;
  while (p < bytes_.size() && IsBlank(bytes_[p])) ++p;
  if (p < bytes_.size() && bytes_[p] == '"') {
    item.quoted = true;
    item.closed = false;
    ++p;
    while (p < bytes_.size()) {
      if (bytes_[p] == '"') {
        if (p + 1 < bytes_.size() && bytes_[p + 1] == '"') {
          item.text += '"';
          p += 2;
          continue;
        }
        ++p;
        item.closed = true;
        break;
      }
      item.text += bytes_[p++];
    }
    // Anything between the closing quote and the next comma or line end is dropped.
    const size_t closedAt = p;
    while (p < bytes_.size() && bytes_[p] != ',' && !IsLineEnd(bytes_[p])) ++p;
    item.trailing = p != closedAt;
  } else {
    const size_t start = p;
    while (p < bytes_.size() && bytes_[p] != ',' && !IsLineEnd(bytes_[p])) ++p;
    item.text = Trim(bytes_.substr(start, p - start));
  }
  // The item ends at a comma (another item of this record follows, an empty one too), at a
  // line end or at the end of the data.
  if (p < bytes_.size() && bytes_[p] == ',') {
    item.end = QuotedItem::End::Comma;
    pos_ = p + 1;
    inRecord_ = true;
  } else {
    item.end = p == bytes_.size() ? QuotedItem::End::Data : QuotedItem::End::OtherLineEnd;
    if (p < bytes_.size() && bytes_[p] == '\r' && p + 1 < bytes_.size() && bytes_[p + 1] == '\n') {
      item.end = QuotedItem::End::CrLf;
      ++p;
    }
    pos_ = p < bytes_.size() ? p + 1 : p;
    inRecord_ = false;
  }
  return item;
}

}  // namespace kavrel
