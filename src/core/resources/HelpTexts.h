#pragma once
// The fixed texts of the help menu: the file-naming help and the about box, each a list of
// lines.
#include <span>
#include <string>

namespace kavrel {

// The file-naming help: how NC point and shape files are named (58 lines).
std::span<const char* const> FileNamingHelpLines();

// The about box: the maker's lines, an empty line and the revision list.
std::span<const char* const> AboutLines();
inline constexpr const char* kAboutTitle = "Version/Revision Information";

// The lines as one text with a line feed between lines, the line break of the windows'
// labels and message boxes.
std::string JoinLines(std::span<const char* const> lines);

// The files beside the program that the help menu uses. The help page itself is named by the
// string table (text 1387), one page per language.
inline constexpr const char* kVelocityPage = "Velocity.htm";
inline constexpr const char* kTermsFile = "nditerms.hlp";

}  // namespace kavrel
