#pragma once
// The texts and choices of the settings file commands that need no window: the shortened path
// of a window title, the path a command line names, and the file a drop of several uses.
#include <string>
#include <string_view>
#include <vector>

namespace kavrel {

// A path of more than 30 characters as its first 8, "...." and its last 15.
std::string ShortenFname(std::string_view filename);

// The path of a command text: blanks at both ends removed, then one leading and one trailing
// double quote. Empty for a text of blanks only.
std::string CommandLinePath(std::string_view commandText);

// At most this many dropped files are offered.
inline constexpr int kMaxDropFiles = 10;
// The question for a drop of several files: their number, the numbered list, the question.
std::string DropPrompt(const std::vector<std::string>& paths);
// The entry (from 1) an answer chooses among n files: the leading number of the answer with
// full-width digits read as digits; anything outside 1 to n chooses the first.
int DropChoice(std::string_view answer, int n);

// The comment kept after the user answered a comment prompt whose default was the text the
// comment line showed: the answer, but for a read-out shown in place of the kept comment and
// confirmed unchanged, which leaves the kept comment as it was.
std::string CommentAfterPrompt(const std::string& kept, const std::string& shown, const std::string& answer);

// The reader's messages: a record that must not be empty (no title of its own), and a record
// that could not be applied, with the extra lines the last records of older files get.
std::string MissingRecordText(int record);
std::string RecordErrorReportText(int code, int record);

}  // namespace kavrel
