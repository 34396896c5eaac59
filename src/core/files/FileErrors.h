#pragma once
// The file error report: one message per error code, from the string table, shared by every
// file operation; and the codes of the failures that file access meets.
#include <span>
#include <string>

namespace kavrel {

struct FileErrorRow {
  int code;
  int text;  // string-table text
};

// The table; any code it lacks shows text 1258.
std::span<const FileErrorRow> FileErrorMessages();
inline constexpr int kOtherFileErrorText = 1258;
int FileErrorText(int code);

// The message of a code in the current language: the table's text, or for the failures of
// our own codes (80 and up) a text of ours.
std::string FileErrorMessageText(int code);

// The report's text: the code's message, a line break, "ERR No.= " and the code in Str form.
std::string FileErrorReportText(int code);

// What a file operation ran into.
enum class FileFailure {
  None,
  MissingFile,    // 53
  MissingFolder,  // 76
  NoPermission,   // 70: access denied or a read-only target
  DiskFull,       // 61
  PastEnd,        // 62: the file ended while it was read
  IsFolder,       // 75: a folder where a file is expected
  TooLarge,       // 59: larger than any settings file
  TooManyFiles,   // 67
  DeviceIo,       // 57
  BadName,        // 52
  // Failures no message of the table names; our own codes and texts.
  Unreadable,     // 80: reading refused
  NotRegular,     // 81: a device, a pipe or a socket where a file is expected
  LinkLoop,       // 82: symbolic links that lead back to themselves
  SizeMismatch,   // 83: more content than the size the file reports
  OtherNames,     // 84: a file with more than one hard link is not rewritten
  Other,          // a code the table lacks
};

// The error code the report shows for a failure; 0 for none.
int FileErrorCode(FileFailure f);

}  // namespace kavrel
