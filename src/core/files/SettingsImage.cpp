/*
 * Packs the record array into length-prefixed elements and unpacks it by position alone, so both
 * directions must walk the same array in the same order.
 */
#include "core/files/SettingsImage.h"

#include <cstdint>

namespace kavrel {

std::string EncodeImage(const DataRecords& records) {
  std::string out;
  std::size_t total = 0;
  for (const std::string& r : records) total += 4 + r.size();
  out.reserve(total);
  for (const std::string& r : records) {
    const auto n = static_cast<std::uint32_t>(r.size());
    for (int b = 0; b < 4; ++b) out += static_cast<char>((n >> (8 * b)) & 0xFF);
    out += r;
  }
  return out;
}

DataRecords DecodeImage(std::string_view bytes) {
  DataRecords records;
  std::size_t pos = 0;
  for (std::string& r : records) {
    if (bytes.size() - pos < 4) break;
    std::uint32_t n = 0;
    // The unsigned char cast stops bytes from 0x80 up being sign-extended into the higher bits.
    for (int b = 0; b < 4; ++b) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[pos + b])) << (8 * b);
    pos += 4;
    // Comparing with the remainder avoids a sum that could overflow; pos never passes the end.
    if (n > bytes.size() - pos) break;
    r.assign(bytes.substr(pos, n));
    pos += n;
  }
  return records;
}

}  // namespace kavrel
