#pragma once
// Where the file dialogs open: each kind of file in the folder of the file of that kind last
// used, so that settings and exports each come back to where the user keeps them.
#include <array>
#include <string>

#include "core/files/FileStore.h"

namespace kavrel {

enum class FileKind { Settings, NcPoints, Shape };
inline constexpr int kFileKinds = 3;

// The file last used of each kind (FileKind), empty until one is.
using LastFiles = std::array<std::string, kFileKinds>;

// The folder a dialog for a kind of file opens in: that of the file of the kind last used
// while it is still a folder, else the documents folder, else the home folder.
std::string DialogFolder(const std::string& lastUsed, const std::string& documents, const std::string& home,
                         FileStore& store);

}  // namespace kavrel
