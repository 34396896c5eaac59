#include "core/files/DialogFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

using namespace kavrel;
namespace fs = std::filesystem;

TEST(DialogFolder, FolderOfTheLastFileElseDocumentsElseHome) {
  const fs::path root = fs::temp_directory_path() / ("kavrel-dialogs-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "work" / "probes");
  fs::create_directories(root / "Documents");
  const std::string work = (root / "work" / "probes").string(), docs = (root / "Documents").string();
  const std::string home = root.string();
  DiskFileStore disk;
  struct Case {
    std::string lastUsed, documents, folder;
  } cases[] = {
      {work + "/a.def", docs, work},                      // the last file's folder, the file itself gone or not
      {work + "/gone/a.def", docs, docs},                 // its folder removed since: the documents folder
      {"", docs, docs},                                   // nothing used yet
      {"", (root / "NoDocuments").string(), home},        // no documents folder either: home
      {"a.def", docs, docs},                              // a bare name says no folder
      {"/a.def", docs, "/"},
  };
  for (const Case& c : cases) EXPECT_EQ(DialogFolder(c.lastUsed, c.documents, home, disk), c.folder) << c.lastUsed;
  fs::remove_all(root);
}
