#include "core/files/FileStore.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
  FileFailure WriteBytes(int fd, std::string_view bytes) override {
    DiskFileStore::WriteBytes(fd, bytes.substr(0, bytes.size() / 2));
    return FileFailure::DiskFull;
  }
};

// Runs `check` in a child process and gives its exit code; a child killed by a signal gives
// 128 + the signal. The child leaves with _exit, past the test framework.
template <typename Check>
int InChild(Check check) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(check());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs `check` as an ordinary user: as it stands when the tests run as one, else in a child
// that has given up root for the unprivileged account (uid and gid 65534), so that a refusal
// the system makes to a user is one the tests can see.
template <typename Check>
int AsOrdinaryUser(Check check) {
  if (::geteuid() != 0) return check();
  return InChild([&] {
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) return 99;
    return check();
  });
}

size_t Entries(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

fs::perms Mode(const std::string& path) { return fs::status(path).permissions(); }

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
  EXPECT_EQ(FileErrorCode(FailureOf(std::make_error_code(std::errc::too_many_symbolic_link_levels), t / "a")), 82);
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
  ASSERT_EQ(disk.SetReadOnly(file, false), FileFailure::None);
  EXPECT_NE(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::none);
  // The file is replaced as a whole, and only the temporary file's name ever changes.
  ASSERT_EQ(disk.WriteAll(file, "three"), FileFailure::None);
  EXPECT_EQ(Content(file), "three");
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

// Failures no message of the table names get texts of our own that say what they are.
TEST(FileErrors, OwnCodesSayWhatTheFileIs) {
  struct Case { FileFailure failure; int code; const char* japanese; const char* english; } cases[] = {
      {FileFailure::Unreadable, 80, "読み込みできません！", "Cannot read!"},
      {FileFailure::NotRegular, 81, "ファイルではなく、デバイスかパイプです！", "Not a file but a device or a pipe!"},
      {FileFailure::LinkLoop, 82, "シンボリックリンクが循環しています！", "The symbolic links form a loop!"},
      {FileFailure::SizeMismatch, 83, "ファイルの示す大きさと中身が合いません！", "The file holds more than the size it reports!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileErrorCode(c.failure), c.code);
    SetLanguage(Language::EnglishUK);
    EXPECT_EQ(FileErrorReportText(c.code), std::string(c.english) + "\nERR No.=  " + std::to_string(c.code));
    SetLanguage(Language::German);
    EXPECT_EQ(FileErrorReportText(c.code), std::string(c.japanese) + "\nERR No.=  " + std::to_string(c.code));
  }
  SetLanguage(Language::EnglishUS);
  EXPECT_EQ(FileErrorReportText(84),
            "This file has other names (hard links).\nWriting it would change them too, so it was not saved!\n"
            "ERR No.=  84");
  SetLanguage(Language::Japanese);
}

// Anything but a regular file is refused before it is opened for good: a pipe never makes
// the program wait.
TEST(DiskFileStore, SpecialFilesAreRefusedAtOnce) {
  TempFolder t;
  DiskFileStore disk;
  const std::string fifo = t / "pipe.def";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string loop = t / "loop.def";
  fs::create_symlink("loop.def", loop);
  std::string bytes = "stale";
  struct Case { std::string path; FileFailure read, write; } cases[] = {
      {fifo, FileFailure::NotRegular, FileFailure::NotRegular},
      {"/dev/null", FileFailure::NotRegular, FileFailure::NotRegular},
      {loop, FileFailure::LinkLoop, FileFailure::LinkLoop},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(disk.ReadAll(c.path, 100, bytes), c.read) << c.path;
    EXPECT_EQ(bytes, "") << c.path;
    EXPECT_TRUE(disk.Exists(c.path)) << c.path;
  }
  // Writing is refused where a normal save could not go: the pipe stays a pipe.
  EXPECT_EQ(disk.WriteAll(fifo, "x"), FileFailure::NotRegular);
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(disk.WriteAll(loop, "x"), FileFailure::LinkLoop);
  EXPECT_EQ(Entries(t.path), 2u);
  // A file that reports no size but has content behind it.
  EXPECT_EQ(disk.ReadAll("/proc/self/status", 1 << 20, bytes), FileFailure::SizeMismatch);
  EXPECT_FALSE(disk.Exists(t / "none.def"));
}

// A save through a symbolic link writes the file it points to; a file with a second name is
// refused rather than split from it; the permissions stay.
TEST(DiskFileStore, SavesKeepLinksAndPermissions) {
  TempFolder t;
  DiskFileStore disk;
  fs::create_directory(t.path / "real");
  const std::string target = t / "real/t.def";
  ASSERT_EQ(disk.WriteAll(target, "old"), FileFailure::None);
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("real/t.def", t / "first.def");     // relative, beside the folder
  fs::create_symlink(t / "first.def", t / "second.def");  // absolute, to a link
  ASSERT_EQ(disk.WriteAll(t / "second.def", "new"), FileFailure::None);
  EXPECT_EQ(Content(target), "new");
  EXPECT_TRUE(fs::is_symlink(t / "first.def"));
  EXPECT_TRUE(fs::is_symlink(t / "second.def"));
  EXPECT_EQ(Mode(target), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Entries(t.path / "real"), 1u);
  // A link to a file not yet there makes it.
  fs::create_symlink("real/made.def", t / "dangling.def");
  EXPECT_FALSE(disk.Exists(t / "dangling.def"));
  ASSERT_EQ(disk.WriteAll(t / "dangling.def", "made"), FileFailure::None);
  EXPECT_EQ(Content(t / "real/made.def"), "made");
  EXPECT_TRUE(fs::is_symlink(t / "dangling.def"));

  const std::string shared = t / "shared.def";
  ASSERT_EQ(disk.WriteAll(shared, "both names"), FileFailure::None);
  fs::permissions(shared, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_hard_link(shared, t / "other.def");
  EXPECT_EQ(disk.WriteAll(shared, "changed"), FileFailure::OtherNames);
  EXPECT_EQ(Content(t / "other.def"), "both names");
  EXPECT_EQ(fs::hard_link_count(shared), 2u);
  fs::remove(t / "other.def");
  ASSERT_EQ(disk.WriteAll(shared, "changed"), FileFailure::None);
  EXPECT_EQ(Mode(shared), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A file the user may not write is refused with the write error, never replaced by the
// rename that the folder would allow; one the user may not read says so.
TEST(DiskFileStore, PermissionRefusalsAsAnOrdinaryUser) {
  TempFolder t;
  fs::permissions(t.path, fs::perms::all);  // a folder everybody may write, without the sticky bit
  DiskFileStore disk;
  const std::string readOnly = t / "read-only.csv", writeOnly = t / "write-only.def", others = t / "others.csv";
  for (const std::string& p : {readOnly, writeOnly, others}) ASSERT_EQ(disk.WriteAll(p, "former"), FileFailure::None);
  fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(writeOnly, fs::perms::owner_write);
  fs::permissions(others, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
  // A folder nobody but root may write, with a file in it.
  fs::create_directory(t.path / "locked");
  const std::string locked = t / "locked/KvrDef.ini";
  ASSERT_EQ(disk.WriteAll(locked, "installed"), FileFailure::None);
  fs::permissions(t.path / "locked", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  const bool root = ::geteuid() == 0;
  const int result = AsOrdinaryUser([&] {
    DiskFileStore user;
    std::string bytes;
    if (user.WriteAll(readOnly, "replaced") != FileFailure::NoPermission) return 1;
    if (user.ReadAll(writeOnly, 100, bytes) != FileFailure::Unreadable) return 2;
    // Another user's file that this one may read: the folder allows a rename, the file no write.
    if (root && user.WriteAll(others, "replaced") != FileFailure::NoPermission) return 3;
    if (user.CanReplace(locked) || user.WriteAll(locked, "mine") != FileFailure::NoPermission) return 4;
    return user.CanReplace(t / "new.def") ? 0 : 5;
  });
  EXPECT_EQ(result, 0);
  for (const std::string& p : {readOnly, others}) EXPECT_EQ(Content(p), "former") << p;
  EXPECT_EQ(Content(locked), "installed");
  struct stat st {};
  ASSERT_EQ(::stat(others.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, ::geteuid());  // still the owner's
  EXPECT_EQ(Entries(t.path), 4u);
  fs::permissions(t.path / "locked", fs::perms::owner_all);
}

// A save killed half way leaves the former file whole and a temporary of ours, which the next
// save beside the same file removes; temporaries of running saves and of other files stay.
TEST(DiskFileStore, KilledSaveLeavesTheFormerFileAndTheNextSaveClearsUp) {
  TempFolder t;
  DiskFileStore disk;
  const std::string file = t / "points.csv";
  ASSERT_EQ(disk.WriteAll(file, "former content"), FileFailure::None);
  struct StopsHalfWay : DiskFileStore {
    FileFailure WriteBytes(int fd, std::string_view bytes) override {
      DiskFileStore::WriteBytes(fd, bytes.substr(0, bytes.size() / 2));
      ::raise(SIGKILL);
      return FileFailure::None;
    }
  };
  EXPECT_EQ(InChild([&] {
              StopsHalfWay stops;
              stops.WriteAll(file, std::string(100000, 'x'));
              return 0;
            }),
            128 + SIGKILL);
  EXPECT_EQ(Content(file), "former content");
  ASSERT_EQ(Entries(t.path), 2u);  // the file and the killed save's temporary
  const std::string running = DiskFileStore::TemporaryName(file, static_cast<long>(::getppid()), 7);
  const std::string otherFile = DiskFileStore::TemporaryName(t / "other.csv", 999999999, 7);
  std::ofstream(running) << "a save in progress";
  std::ofstream(otherFile) << "not ours to judge";
  ASSERT_EQ(disk.WriteAll(file, "new content"), FileFailure::None);
  EXPECT_EQ(Content(file), "new content");
  EXPECT_TRUE(fs::exists(running));
  EXPECT_TRUE(fs::exists(otherFile));
  EXPECT_EQ(Entries(t.path), 3u);
  EXPECT_EQ(fs::path(running).filename().string().rfind(".points.csv.kavrel-", 0), 0u);
}

// Under a file-size limit the write fails as on a full disk instead of ending the program.
TEST(DiskFileStore, FileSizeLimitIsADiskFullError) {
  TempFolder t;
  DiskFileStore disk;
  const std::string file = t / "big.csv";
  ASSERT_EQ(disk.WriteAll(file, "former"), FileFailure::None);
  EXPECT_EQ(InChild([&] {
              const rlimit limit{4096, 4096};
              if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 99;
              DiskFileStore limited;
              return limited.WriteAll(file, std::string(100000, 'x')) == FileFailure::DiskFull ? 0 : 1;
            }),
            0);
  EXPECT_EQ(Content(file), "former");
  EXPECT_EQ(Entries(t.path), 1u);
}
