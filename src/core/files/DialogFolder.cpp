/*
 * Picks the first candidate folder that the store confirms, falling back on home unchecked.
 */
#include "core/files/DialogFolder.h"

namespace kavrel {

std::string DialogFolder(const std::string& lastUsed, const std::string& documents, const std::string& home,
                         FileStore& store) {
  const size_t slash = lastUsed.find_last_of('/');
  if (slash != std::string::npos) {
    // For "/a.txt" the slash is at 0, where substr would give an empty name.
    const std::string folder = slash == 0 ? "/" : lastUsed.substr(0, slash);
    if (store.IsFolder(folder)) return folder;
  }
  if (!documents.empty() && store.IsFolder(documents)) return documents;
  return home;
}

}  // namespace kavrel
