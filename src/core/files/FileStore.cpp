#include "core/files/FileStore.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavrel {

namespace fs = std::filesystem;

FileFailure FailureOf(std::error_code error, const std::string& path) {
  if (!error) return FileFailure::None;
  if (error.category() != std::generic_category() && error.category() != std::system_category())
    return FileFailure::Other;
  switch (static_cast<std::errc>(error.value())) {
    case std::errc::no_such_file_or_directory: {
      std::error_code e;
      const fs::path parent = fs::path(path).parent_path();
      return parent.empty() || fs::is_directory(parent, e) ? FileFailure::MissingFile : FileFailure::MissingFolder;
    }
    case std::errc::not_a_directory: return FileFailure::MissingFolder;
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
    case std::errc::read_only_file_system:
    case std::errc::text_file_busy: return FileFailure::NoPermission;
    case std::errc::no_space_on_device:
    case std::errc::file_too_large: return FileFailure::DiskFull;
    case std::errc::is_a_directory: return FileFailure::IsFolder;
    case std::errc::too_many_files_open:
    case std::errc::too_many_files_open_in_system: return FileFailure::TooManyFiles;
    case std::errc::io_error: return FileFailure::DeviceIo;
    case std::errc::filename_too_long:
    case std::errc::invalid_argument: return FileFailure::BadName;
    case std::errc::too_many_symbolic_link_levels: return FileFailure::LinkLoop;
    case std::errc::no_such_device_or_address:
    case std::errc::no_such_device: return FileFailure::NotRegular;
    default: break;
  }
#ifdef EDQUOT
  if (error.value() == EDQUOT) return FileFailure::DiskFull;
#endif
  return FileFailure::Other;
}

namespace {

constexpr int kMaxLinkHops = 40;
constexpr std::size_t kMaxTemporaryBase = 200;  // leaves room for our suffix in a 255-byte name
constexpr std::string_view kTemporaryMark = ".kavrel-";
constexpr std::string_view kTemporaryEnd = ".tmp";

std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

// A reading refused for want of permission says so, not that writing is refused.
FileFailure ReadFailure(const std::string& path) {
  const FileFailure f = FailureOf(LastError(), path);
  return f == FileFailure::NoPermission ? FileFailure::Unreadable : f;
}

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

std::string FolderOf(const std::string& path) {
  const std::string parent = fs::path(path).parent_path().string();
  return parent.empty() ? std::string(".") : parent;
}

std::string TemporaryPrefix(const std::string& target) {
  const std::string base = fs::path(target).filename().string();
  return "." + base.substr(0, kMaxTemporaryBase) + std::string(kTemporaryMark);
}

// The file a path leads to through its symbolic links: the path itself when it is no link or
// names nothing yet.
FileFailure ResolveLinks(const std::string& path, std::string& target) {
  fs::path p = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat st {};
    if (::lstat(p.c_str(), &st) != 0) {
      if (errno != ENOENT) return FailureOf(LastError(), p.string());
      target = p.string();
      return FileFailure::None;
    }
    if (!S_ISLNK(st.st_mode)) {
      target = p.string();
      return FileFailure::None;
    }
    std::error_code e;
    const fs::path link = fs::read_symlink(p, e);
    if (e) return FailureOf(e, p.string());
    p = link.is_absolute() ? link : p.parent_path() / link;
  }
  return FileFailure::LinkLoop;
}

bool RunningProcess(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

// Removes the temporaries of `target` whose writer has ended: their process is gone and
// nobody holds their lock. A save running elsewhere keeps its own.
void RemoveStaleTemporaries(const std::string& folder, const std::string& target) {
  const std::string prefix = TemporaryPrefix(target);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name.size() <= prefix.size() + kTemporaryEnd.size() || name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - kTemporaryEnd.size()) != kTemporaryEnd)
      continue;
    const std::string rest(name.substr(prefix.size()));
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(rest.c_str(), &end, 10);
    if (errno != 0 || end == rest.c_str() || *end != '-') continue;
    if (pid != static_cast<long>(::getpid()) && RunningProcess(pid)) continue;
    const std::string full = folder + "/" + std::string(name);
    Descriptor fd(::open(full.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat st {};
    if (fd && ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
      ::unlink(full.c_str());
  }
  ::closedir(dir);
}

void SyncFolder(const std::string& folder) {
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd) ::fsync(fd.get());
}

}  // namespace

DiskFileStore::DiskFileStore() {
  // A file-size limit makes a write fail with EFBIG, reported as a full disk, instead of
  // ending the program.
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGXFSZ, SIG_IGN); });
}

std::string DiskFileStore::TemporaryName(const std::string& target, long pid, unsigned tag) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex(8, '0');
  for (int k = 7; k >= 0; --k, tag >>= 4) hex[static_cast<std::size_t>(k)] = kHex[tag & 15];
  return (fs::path(FolderOf(target)) / (TemporaryPrefix(target) + std::to_string(pid) + "-" + hex +
                                        std::string(kTemporaryEnd)))
      .string();
}

FileFailure DiskFileStore::ReadAll(const std::string& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  // The kind of file is known before it is opened: opening a pipe or a device can wait for
  // ever or do something of its own.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return ReadFailure(path);
  if (S_ISDIR(st.st_mode)) return FileFailure::IsFolder;
  if (!S_ISREG(st.st_mode)) return FileFailure::NotRegular;
  if (static_cast<std::uintmax_t>(st.st_size) > limit) return FileFailure::TooLarge;
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (!fd) return ReadFailure(path);
  // What was opened is checked again: the name may lead elsewhere by now.
  if (::fstat(fd.get(), &st) != 0) return ReadFailure(path);
  if (!S_ISREG(st.st_mode)) return FileFailure::NotRegular;
  if (static_cast<std::uintmax_t>(st.st_size) > limit) return FileFailure::TooLarge;
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  bytes.resize(static_cast<std::size_t>(st.st_size));
  for (std::size_t got = 0; got < bytes.size();) {
    const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const FileFailure f = n < 0 ? ReadFailure(path) : FileFailure::PastEnd;
      bytes.clear();
      return f;
    }
    got += static_cast<std::size_t>(n);
  }
  // A file with more behind it than its size says (as the system's own status files do) is
  // not taken for its first part.
  char more = 0;
  ssize_t n;
  while ((n = ::read(fd.get(), &more, 1)) < 0 && errno == EINTR) {
  }
  if (n != 0) {
    const FileFailure f = n < 0 ? ReadFailure(path) : FileFailure::SizeMismatch;
    bytes.clear();
    return f;
  }
  return FileFailure::None;
}

FileFailure DiskFileStore::WriteBytes(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? FailureOf(LastError(), std::string()) : FileFailure::DeviceIo;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return FileFailure::None;
}

FileFailure DiskFileStore::WriteAll(const std::string& path, std::string_view bytes) {
  std::string target;
  if (FileFailure f = ResolveLinks(path, target); f != FileFailure::None) return f;
  struct stat former {};
  const bool existed = ::stat(target.c_str(), &former) == 0;
  if (!existed && errno != ENOENT) return FailureOf(LastError(), target);
  if (existed) {
    if (S_ISDIR(former.st_mode)) return FileFailure::IsFolder;
    if (!S_ISREG(former.st_mode)) return FileFailure::NotRegular;
    // Replacing one name of a file with several would leave the others with the old content.
    if (former.st_nlink > 1) return FileFailure::OtherNames;
    // The rename only needs the folder: the file itself must be ours to write.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) return FailureOf(LastError(), target);
  }
  const std::string folder = FolderOf(target);
  RemoveStaleTemporaries(folder, target);

  std::random_device seed;
  std::string temp;
  int created = -1;
  for (int attempt = 0; attempt < 16 && created < 0; ++attempt) {
    temp = TemporaryName(target, static_cast<long>(::getpid()), seed());
    // Until it takes the former file's permissions the new content is the writer's alone.
    created = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, existed ? 0600 : 0666);
    if (created < 0 && errno != EEXIST) return FailureOf(LastError(), target);
  }
  if (created < 0) return FileFailure::Other;
  const Descriptor fd(created);
  // Held while the temporary exists, so that another run never takes it for a stale one.
  ::flock(fd.get(), LOCK_EX | LOCK_NB);
  FileFailure failure = WriteBytes(fd.get(), bytes);
  if (failure == FileFailure::None && existed) {
    // The owner and group stay where the system lets us keep them; the permission bits stay.
    if (::fchown(fd.get(), former.st_uid, former.st_gid) != 0 && errno == EPERM)
      (void)::fchown(fd.get(), static_cast<uid_t>(-1), former.st_gid);
    if (::fchmod(fd.get(), former.st_mode & 0777) != 0) failure = FailureOf(LastError(), target);
  }
  if (failure == FileFailure::None && ::fsync(fd.get()) != 0) failure = FailureOf(LastError(), target);
  if (failure == FileFailure::None && ::rename(temp.c_str(), target.c_str()) != 0)
    failure = FailureOf(LastError(), target);
  if (failure != FileFailure::None) {
    ::unlink(temp.c_str());
    return failure;
  }
  SyncFolder(folder);
  return FileFailure::None;
}

FileFailure DiskFileStore::SetReadOnly(const std::string& path, bool readOnly) {
  std::error_code e;
  if (readOnly)
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, e);
  else
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, e);
  return FailureOf(e, path);
}

bool DiskFileStore::Exists(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return true;
  // A link loop or a folder we may not search still names something to report.
  return errno != ENOENT && errno != ENOTDIR;
}

bool DiskFileStore::IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool DiskFileStore::IsReadOnly(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
}

bool DiskFileStore::CanReplace(const std::string& path) {
  std::string target;
  if (ResolveLinks(path, target) != FileFailure::None) return false;
  if (::faccessat(AT_FDCWD, FolderOf(target).c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return errno == ENOENT;
  return st.st_uid == ::geteuid() || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
}

long long DiskFileStore::ModifiedTime(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return 0;
  return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

}  // namespace kavrel
