#include "core/files/NcErrors.h"

#include "core/resources/StringTable.h"

namespace kavrel {
std::string NcNotTracedText() {
  const Language l = CurrentLanguage();
  if (l == Language::Japanese || l == Language::German)
    return "現在の設定は描画されていません。\n設定を直して再描画してから保存してください。";
  return "The current setting has not been drawn.\nCorrect the setting and redraw it before saving.";
}

}  // namespace kavrel
