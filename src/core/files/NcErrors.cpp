/*
 * Builds the refusal messages for NC point files in the current language, adding the row's text
 * when the read result names a row.
 */
#include "core/files/NcErrors.h"

#include "core/files/FileErrors.h"
#include "core/files/NcPointFile.h"
#include "core/resources/BuiltinTexts.h"

namespace kavrel {

std::string NcNotTracedText() { return builtin::kNotTraced.In(CurrentLanguage()); }

std::string NcReadErrorText(const NcReadResult& read) {
  std::string text = FileErrorReportText(read.error);
  if (read.row > 0) {
    std::string row = builtin::kNcDamagedRow.In(CurrentLanguage());
    // The text must contain "%1"; otherwise find gives npos and replace throws std::out_of_range.
    row.replace(row.find("%1"), 2, std::to_string(read.row));
    text += "\n" + row;
  }
  return text;
}

}  // namespace kavrel
