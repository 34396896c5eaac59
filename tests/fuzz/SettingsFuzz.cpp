// Arbitrary bytes through the settings file image reader and every conversion the readers
// make: nothing may crash, and what the reader gives must survive a save and a re-read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/files/SettingsImage.h"
#include "core/files/SettingsRecords.h"

using namespace kavrel;

namespace {
SettingsSnapshot WindowLike() {
  SettingsSnapshot s;
  s.Bars = {BarState{0, 2000, -2000}, BarState{0, 2000, -2000}, BarState{220, 40, 400}};
  return s;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kImageLimit) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  DataRecords records = DecodeImage(bytes);
  (void)HeaderVersion(records[0]);

  DataRecords current = records;
  SettingsSnapshot s = WindowLike();
  const ReadResult first = ReadFirstPass(current, s);
  if (!first.error)
    for (int r : SecondPassRecords())
      if (ReadRecord(current[static_cast<size_t>(r)], r, s, Pass::Second)) break;

  DataRecords old = records;
  SettingsSnapshot o = WindowLike();
  (void)ReadOldLayout(old, o);

  // Whatever was read saves (or fails cleanly) and reads back whole.
  DataRecords saved = records;
  if (DataSave(s, saved) == 0 && DecodeImage(EncodeImage(saved)) != saved) std::abort();
  return 0;
}
