#pragma once
// The file dialogs' requests from the program's filter texts ("desc|pattern|desc|pattern"):
// each entry named once, with the extension it gives a name typed without one, in the folder
// of the file of that kind last used.
#include <QString>
#include <string>
#include <string_view>

#include "app/seams/Prompts.h"

namespace kavrel {

class FileStore;

// "Data(*.def);;TXT(*.txt)": every entry matches what it names, and names it once.
QString DialogFilter(std::string_view filterText);

// A dialog for the filter text with its first entry chosen, opening in the folder of
// `lastUsed` (the file of the kind last used), else in the documents folder, else at home.
FileDialogRequest DialogRequest(const QString& title, std::string_view filterText, const std::string& lastUsed,
                                FileStore& store);

// The path chosen, with the chosen entry's extension where the name has none.
QString ChosenPath(const FileChoice& choice, std::string_view filterText);

}  // namespace kavrel
