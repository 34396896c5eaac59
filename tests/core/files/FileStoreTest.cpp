#include "core/files/FileStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/files/FileErrors.h"
#include "core/resources/StringTable.h"

using namespace kavrel;
namespace fs = std::filesystem;

namespace {

struct TempFolder {
  fs::path path;
  TempFolder() {
    path = fs::temp_directory_path() / ("kavrel-store-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() {
    std::error_code e;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, e);
    fs::remove_all(path, e);
  }
  std::string operator/(const char* name) const { return (path / name).string(); }
};

std::string Content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A disk whose writes stop half way, as on a full disk.
class FullDisk : public DiskFileStore {
 protected:
  FileFailure WriteBytes(std::FILE* file, std::string_view bytes) override {
    DiskFileStore::WriteBytes(file, bytes.substr(0, bytes.size() / 2));
    return FileFailure::DiskFull;
  }
};

}  // namespace

TEST(FileErrors, TableAndReport) {
  SetLanguage(Language::EnglishUS);
  struct Case { int code; const char* text; } cases[] = {
      {53, "No FIle Exist!"}, {76, "No pass!"}, {61, "Less Space of HD!"}, {70, "Cannot write!"},
      {68, "Not Device"},     {71, "Not Device"}, {13, "Reeor!!!"},       {51, "Reeor!!!"},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadResString(FileErrorText(c.code)), c.text) << c.code;
  EXPECT_EQ(FileErrorReportText(76), "No pass!\nERR No.=  76");
  SetLanguage(Language::Japanese);
  EXPECT_EQ(FileErrorReportText(76), "パスが見つかりません！\nERR No.=  76");
  SetLanguage(Language::German);
  EXPECT_EQ(FileErrorReportText(61), "ファイル名又は番号が不正です！\nERR No.=  61");
  SetLanguage(Language::Japanese);
}

TEST(FileErrors, FailuresMapToTheirCodes) {
  TempFolder t;
  const std::string missingFolder = t / "gone/KvrDef.ini";
  struct Case { std::errc errc; std::string path; int code; } cases[] = {
      {std::errc::no_such_file_or_directory, t / "none.def", 53},
      {std::errc::no_such_file_or_directory, missingFolder, 76},
      {std::errc::not_a_directory, t / "a", 76},
      {std::errc::permission_denied, t / "a", 70},
      {std::errc::read_only_file_system, t / "a", 70},
      {std::errc::no_space_on_device, t / "a", 61},
      {std::errc::is_a_directory, t / "a", 75},
      {std::errc::io_error, t / "a", 57},
      {std::errc::too_many_files_open, t / "a", 67},
      {std::errc::connection_refused, t / "a", 51},
  };
  for (const Case& c : cases) EXPECT_EQ(FileErrorCode(FailureOf(std::make_error_code(c.errc), c.path)), c.code) << c.path;
  EXPECT_EQ(FileErrorCode(FileFailure::PastEnd), 62);
  EXPECT_EQ(FileErrorCode(FileFailure::TooLarge), 59);
  EXPECT_EQ(FileErrorCode(FileFailure::None), 0);
}

TEST(DiskFileStore, WritesReadsAndKeepsTheReadOnlyState) {
  TempFolder t;
  DiskFileStore disk;
  const std::string file = t / "a.def";
  ASSERT_EQ(disk.WriteAll(file, std::string("one\0two", 7)), FileFailure::None);
  std::string bytes;
  ASSERT_EQ(disk.ReadAll(file, 100, bytes), FileFailure::None);
  EXPECT_EQ(bytes, std::string("one\0two", 7));
  ASSERT_EQ(disk.SetReadOnly(file, true), FileFailure::None);
  EXPECT_EQ(fs::status(file).permissions() & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write),
            fs::perms::none);
  // A read-only file is replaced as a whole, and only the temporary file's name ever changes.
  ASSERT_EQ(disk.WriteAll(file, "three"), FileFailure::None);
  EXPECT_EQ(Content(file), "three");
  ASSERT_EQ(disk.SetReadOnly(file, false), FileFailure::None);
  EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_EQ(std::distance(fs::directory_iterator(t.path), fs::directory_iterator()), 1);
  EXPECT_TRUE(disk.Exists(file));
  EXPECT_FALSE(disk.IsFolder(file));
  EXPECT_TRUE(disk.IsFolder(t.path.string()));
}

TEST(DiskFileStore, FailuresLeaveTheFormerFileWhole) {
  TempFolder t;
  DiskFileStore disk;
  const std::string file = t / "a.def";
  ASSERT_EQ(disk.WriteAll(file, "former content"), FileFailure::None);
  FullDisk full;
  EXPECT_EQ(full.WriteAll(file, std::string(10000, 'x')), FileFailure::DiskFull);
  EXPECT_EQ(Content(file), "former content");
  EXPECT_EQ(std::distance(fs::directory_iterator(t.path), fs::directory_iterator()), 1);  // no temporary file left

  std::string bytes;
  EXPECT_EQ(disk.ReadAll(t / "none.def", 100, bytes), FileFailure::MissingFile);
  EXPECT_EQ(disk.ReadAll(t / "gone/none.def", 100, bytes), FileFailure::MissingFolder);
  EXPECT_EQ(disk.WriteAll(t / "gone/KvrDef.ini", "x"), FileFailure::MissingFolder);
  EXPECT_EQ(disk.ReadAll(t.path.string(), 100, bytes), FileFailure::IsFolder);
  EXPECT_EQ(disk.WriteAll(t.path.string(), "x"), FileFailure::IsFolder);
  EXPECT_EQ(disk.ReadAll(file, 5, bytes), FileFailure::TooLarge);
  EXPECT_EQ(bytes, "");
  EXPECT_EQ(disk.SetReadOnly(t / "none.def", true), FileFailure::MissingFile);
}
