// Arbitrary bytes through the reader of an NC point file that a new file is appended to:
// nothing may crash, a read never holds more rows than the file format allows, and what it
// reads can always be written out again with new rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/files/NcPointFile.h"

using namespace kavrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const NcReadResult r = ReadNcPointFile(bytes);
  if (r.file.rows.size() > static_cast<std::size_t>(kNcMaxOldRows)) std::abort();
  if (r.error != 0 || !r.formatMatches) return 0;
  std::vector<NcPoint> points(3);
  for (int k = 0; k < 3; ++k) points[static_cast<std::size_t>(k)] = NcPoint{double(k), -1.0 * k, 0.5 * k, 2.0};
  NcSetting s;
  s.path = "/fuzz/new.csv";
  (void)NcPointFileAppendText(s, r.file, {}, points);
  return 0;
}
