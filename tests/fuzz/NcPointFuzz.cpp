// Arbitrary bytes through the reader of an NC point file that a new file is appended to:
// nothing may crash, a read never holds more rows than the file format allows, and what it
// takes is only what the writer writes: every value a finite number, and the appended file,
// read again, gives the same rows back, in the Str form, with the new ones after them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/files/NcPointFile.h"
#include "core/model/Numbers.h"

using namespace kavrel;

namespace {
bool Finite(const NcPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.xt) && std::isfinite(p.yt);
}
// As the file writes them: a separator typed with more digits than the Str form keeps is
// written back in the Str form.
bool Same(const NcPoint& a, const NcPoint& b) {
  return StrText(a.x) == StrText(b.x) && StrText(a.y) == StrText(b.y) && StrText(a.xt) == StrText(b.xt) &&
         StrText(a.yt) == StrText(b.yt);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const NcReadResult r = ReadNcPointFile(bytes);
  if (r.file.rows.size() > static_cast<std::size_t>(kNcMaxOldRows)) std::abort();
  if (r.error != 0 && r.error != kNcErrorPastEnd && r.error != kNcErrorDamaged && r.error != kNcErrorIndex) std::abort();
  if (r.error != 0 || !r.formatMatches) return 0;
  if (r.row != 0) std::abort();
  for (const NcPoint& p : r.file.rows)
    if (!Finite(p)) std::abort();
  std::vector<NcPoint> points(3);
  for (int k = 0; k < 3; ++k) points[static_cast<std::size_t>(k)] = NcPoint{double(k), -1.0 * k, 0.5 * k, 2.0};
  NcSetting s;
  s.path = "/fuzz/new.csv";
  const std::string appended = NcPointFileAppendText(s, r.file, {}, points);
  // An append that the old rows would make unreadable would lose them at the next append.
  const NcReadResult again = ReadNcPointFile(appended);
  if (r.file.rows.size() < static_cast<std::size_t>(kNcMaxOldRows) - points.size() + 1) {
    if (again.error != 0 || !again.formatMatches || again.file.rows.size() != r.file.rows.size() + points.size())
      std::abort();
    for (std::size_t i = 0; i < r.file.rows.size(); ++i)
      if (!Same(again.file.rows[i], r.file.rows[i])) std::abort();
  }
  return 0;
}
