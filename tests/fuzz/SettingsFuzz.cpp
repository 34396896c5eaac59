// Arbitrary bytes through the settings file image reader and every conversion the readers
// make: nothing may crash, whatever a reader takes must save, and the save must survive a
// re-read.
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
  s.RayText = {"0", "0", "0", "0"};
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
  const ReadResult oldResult = ReadOldLayout(old, o);

  // A setting a reader took saves, and the saved array reads back whole.
  for (auto [taken, snapshot] : {std::pair{!first.error, &s}, std::pair{!oldResult.error, &o}}) {
    if (!taken) continue;
    DataRecords saved = records;
    if (DataSave(*snapshot, saved) != 0) std::abort();
    if (DecodeImage(EncodeImage(saved)) != saved) std::abort();
  }
  return 0;
}
