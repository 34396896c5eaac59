#include "core/files/NcErrors.h"

#include "core/files/FileErrors.h"
#include "core/files/NcPointFile.h"
#include "core/resources/BuiltinTexts.h"
#include "core/resources/StringTable.h"

namespace kavrel {
std::string NcNotTracedText() {
  const Language l = CurrentLanguage();
  if (l == Language::Japanese || l == Language::German)
    return "現在の設定は描画されていません。\n設定を直して再描画してから保存してください。";
  return "The current setting has not been drawn.\nCorrect the setting and redraw it before saving.";
}

std::string NcReadErrorText(const NcReadResult& read) {
  std::string text = FileErrorReportText(read.error);
  if (read.row > 0) {
    std::string row = builtin::InLanguage(builtin::kNcDamagedRow);
    row.replace(row.find("%1"), 2, std::to_string(read.row));
    text += "\n" + row;
  }
  return text;
}

}  // namespace kavrel
