#pragma once
// How the NC point and shape files report a failure: the message of the error number, a
// line break and "ERR No.= " with the number. Only the numbers these files can meet are
// listed; any other gets the general message.
#include <string>

namespace kavrel {

inline constexpr int kErrorOutOfMemory = 7;
inline constexpr int kErrorFileNotFound = 53;
inline constexpr int kErrorDeviceIo = 57;
inline constexpr int kErrorDiskFull = 61;
inline constexpr int kErrorCannotWrite = 70;
inline constexpr int kErrorPathAccess = 75;
inline constexpr int kErrorPathNotFound = 76;

std::string NcFileErrorText(int code);

// The refusal when the point arrays do not hold the current setting (its last redraw
// failed validation), in the language of the program.
std::string NcNotTracedText();

}  // namespace kavrel
