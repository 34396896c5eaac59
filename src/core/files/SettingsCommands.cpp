/*
 * Composes the titles, prompts and error reports of the settings file commands and interprets the
 * typed answers. DropPrompt numbers its entries from 1, and DropChoice returns a number on that
 * same scale, not an index.
 */
#include "core/files/SettingsCommands.h"

#include "core/files/FileErrors.h"
#include "core/files/SettingsRecords.h"
#include "core/model/Narrow.h"
#include "core/model/Numbers.h"
#include "core/resources/StringTable.h"

namespace kavrel {

std::string ShortenFname(std::string_view filename) {
  // Lengths are in characters, not bytes, so multi-byte text is not split. A shortened name has 8
  // + 4 + 15 = 27 characters.
  if (Utf8Length(filename) <= 30) return std::string(filename);
  return Utf8Left(filename, 8) + "...." + Utf8Right(filename, 15);
}

std::string CommandLinePath(std::string_view commandText) {
  std::string path = Trim(commandText);
  if (!path.empty() && path.front() == '"') path.erase(0, 1);
  if (!path.empty() && path.back() == '"') path.pop_back();
  return path;
}

std::string DropPrompt(const std::vector<std::string>& paths) {
  std::string list;
  for (size_t k = 0; k < paths.size(); ++k) list += "\n" + FormatNumber(static_cast<double>(k + 1), "00") + " : " + paths[k];
  return "データは" + IntegerText(static_cast<long long>(paths.size())) + "あります\n" + list + "\n何番目のファイルを使いますか？";
}

int DropChoice(std::string_view answer, int n) {
  const double v = LeadingNumber(NarrowWidth(answer));
  const double k = RoundHalfEven(v - 1);
  // The upper bound is tested before rounding: with 3 files, 3.2 falls back to the first. An
  // answer of 2.5 rounds 1.5 to 2 and chooses the third.
  return v <= n && k >= 0 ? static_cast<int>(k) + 1 : 1;
}

std::string CommentAfterPrompt(const std::string& kept, const std::string& shown, const std::string& answer) {
  return answer == shown && shown != kept ? kept : answer;
}

std::string MissingRecordText(int record) {
  return IntegerText(record) + LoadResString(1260) + "\n" + LoadResString(1261);
}

std::string RecordErrorReportText(int code, int record) {
  const std::string at = " at #" + IntegerText(record);
  // Missing data has the record number in its own text; the other codes get it appended.
  std::string text = code == kErrMissingData   ? "No data at #" + IntegerText(record)
                     : code == kErrTypeMismatch ? LoadResString(1237) + at
                                                : FileErrorMessageText(code) + at;
  if (record == 250) text += "\nMaterial error only\nNo affect to data\n";
  if (record == 265) text += "\nOlder than Version 3.5 !";
  return text + "\nERR No.= " + StrText(code);
}

}  // namespace kavrel
