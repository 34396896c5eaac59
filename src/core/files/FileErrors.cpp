/*
 * Turns a failure into a numeric code, and a code into message text, by scanning small constant
 * tables. FileErrorCode handles the first step; FileErrorMessageText handles the second, trying
 * the texts of our own codes before the string table. Both steps have a fallback, so an unlisted
 * value still gets a code or a text.
 */
#include "core/files/FileErrors.h"

#include "core/model/Numbers.h"
#include "core/resources/BuiltinTexts.h"
#include "core/resources/StringTable.h"

namespace kavrel {

namespace {
constexpr FileErrorRow kRows[] = {
    {6, 1234},  {7, 1235},  {11, 1236}, {28, 1238}, {48, 1239}, {49, 1240}, {52, 1241}, {53, 1242},
    {54, 1243}, {55, 1244}, {57, 1245}, {58, 1246}, {59, 1247}, {61, 1248}, {62, 1249}, {63, 1250},
    {67, 1251}, {68, 1252}, {70, 1253}, {71, 1252}, {74, 1254}, {75, 1255}, {76, 1256}, {31001, 1257},
};

// Failures and their codes; Other stands for any failure no message names.
constexpr struct {
  FileFailure failure;
  int code;
} kFailureCodes[] = {
    {FileFailure::None, 0},          {FileFailure::MissingFile, 53}, {FileFailure::MissingFolder, 76},
    {FileFailure::NoPermission, 70}, {FileFailure::DiskFull, 61},    {FileFailure::PastEnd, 62},
    {FileFailure::IsFolder, 75},     {FileFailure::TooLarge, 59},    {FileFailure::TooManyFiles, 67},
    {FileFailure::DeviceIo, 57},     {FileFailure::BadName, 52},     {FileFailure::Unreadable, 80},
    {FileFailure::NotRegular, 81},   {FileFailure::LinkLoop, 82},    {FileFailure::SizeMismatch, 83},
    {FileFailure::OtherNames, 84},   {FileFailure::Other, 51},
};

// Our own codes and their texts.
constexpr struct {
  int code;
  const builtin::LanguageText* text;
} kOwnTexts[] = {
    {80, &builtin::kCannotRead}, {81, &builtin::kNotRegularFile}, {82, &builtin::kLinkLoop},
    {83, &builtin::kSizeMismatch}, {84, &builtin::kOtherNames},
};
}  // namespace

std::span<const FileErrorRow> FileErrorMessages() { return kRows; }

int FileErrorText(int code) {
  for (const FileErrorRow& r : kRows)
    if (r.code == code) return r.text;
  return kOtherFileErrorText;
}

// Our own codes must be caught first: kRows lacks 80 to 84, so FileErrorText would turn them into
// the general text 1258.
std::string FileErrorMessageText(int code) {
  for (const auto& own : kOwnTexts)
    if (own.code == code) return own.text->In(CurrentLanguage());
  return LoadResString(FileErrorText(code));
}

// Code 0, given for no failure, is in neither text table, so a report on it would carry text 1258.
std::string FileErrorReportText(int code) { return FileErrorMessageText(code) + "\nERR No.= " + StrText(code); }

int FileErrorCode(FileFailure f) {
  for (const auto& r : kFailureCodes)
    if (r.failure == f) return r.code;
  // The same code as Other; kRows has no 51, so its message becomes text 1258.
  return 51;
}

}  // namespace kavrel
