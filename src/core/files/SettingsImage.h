#pragma once
// The bytes of a settings file: the 513 elements of the record array in order, each a 32-bit
// little-endian byte count followed by that many bytes of UTF-8, and nothing else.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/files/SettingsRecords.h"

namespace kavrel {

// No settings file is read that is larger than this.
inline constexpr std::size_t kImageLimit = 16u * 1024u * 1024u;

std::string EncodeImage(const DataRecords& records);
// Every element of `bytes` in order. An element that claims more bytes than remain ends the
// reading there; every element not read is empty, and bytes after the last element are
// ignored.
DataRecords DecodeImage(std::string_view bytes);

}  // namespace kavrel
