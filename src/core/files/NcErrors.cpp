#include "files/NcErrors.h"

#include "files/NcPointFile.h"
#include "model/Numbers.h"
#include "resources/StringTable.h"

namespace kavrel {
namespace {

struct ErrorText {
  int code;
  int text;  // string-table number
};
constexpr ErrorText kErrorTexts[] = {
    {kErrorOutOfMemory, 1235}, {kErrorFileNotFound, 1242}, {kErrorDeviceIo, 1245}, {kErrorDiskFull, 1248},
    {kNcErrorPastEnd, 1249},   {kErrorCannotWrite, 1253},  {kErrorPathAccess, 1255}, {kErrorPathNotFound, 1256},
};
constexpr int kGeneralText = 1258;

}  // namespace

std::string NcFileErrorText(int code) {
  int text = kGeneralText;
  for (const ErrorText& e : kErrorTexts)
    if (e.code == code) text = e.text;
  return LoadResString(text) + "\nERR No.= " + StrText(code);
}

std::string NcNotTracedText() {
  const Language l = CurrentLanguage();
  if (l == Language::Japanese || l == Language::German)
    return "現在の設定は描画されていません。\n設定を直して再描画してから保存してください。";
  return "The current setting has not been drawn.\nCorrect the setting and redraw it before saving.";
}

}  // namespace kavrel
