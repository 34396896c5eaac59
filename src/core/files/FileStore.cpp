#include "core/files/FileStore.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <random>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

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
    default: break;
  }
#ifdef EDQUOT
  if (error.value() == EDQUOT) return FileFailure::DiskFull;
#endif
  return FileFailure::Other;
}

namespace {
std::error_code LastError() { return std::error_code(errno, std::generic_category()); }

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

FileFailure DiskFileStore::ReadAll(const std::string& path, std::size_t limit, std::string& bytes) {
  bytes.clear();
  std::error_code e;
  if (fs::is_directory(path, e)) return FileFailure::IsFolder;
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) return FailureOf(LastError(), path);
  const std::uintmax_t size = fs::file_size(path, e);
  if (e) return FailureOf(e, path);
  if (size > limit) return FileFailure::TooLarge;
  bytes.resize(static_cast<std::size_t>(size));
  const std::size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), f.get());
  if (std::ferror(f.get())) {
    bytes.clear();
    return FailureOf(LastError(), path);
  }
  if (got < bytes.size()) {
    bytes.clear();
    return FileFailure::PastEnd;
  }
  return FileFailure::None;
}

FileFailure DiskFileStore::WriteBytes(std::FILE* file, std::string_view bytes) {
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
    return FailureOf(LastError(), std::string());
  return FileFailure::None;
}

FileFailure DiskFileStore::WriteAll(const std::string& path, std::string_view bytes) {
  std::error_code e;
  if (fs::is_directory(path, e)) return FileFailure::IsFolder;
  // A temporary name of our own beside the target, so that the rename stays on one disk.
  std::random_device seed;
  std::mt19937_64 random(seed());
  std::string temp;
  File f;
  for (int attempt = 0; attempt < 16 && !f; ++attempt) {
    temp = path + ".tmp" + std::to_string(random() % 1000000000ULL);
    errno = 0;
    f.reset(std::fopen(temp.c_str(), "wbx"));
    if (!f && errno != EEXIST) return FailureOf(LastError(), path);
  }
  if (!f) return FileFailure::Other;
  FileFailure failure = WriteBytes(f.get(), bytes);
  if (failure == FileFailure::None && std::fflush(f.get()) != 0) failure = FailureOf(LastError(), path);
#if defined(__unix__) || defined(__APPLE__)
  if (failure == FileFailure::None && ::fsync(::fileno(f.get())) != 0) failure = FailureOf(LastError(), path);
#endif
  if (std::fclose(f.release()) != 0 && failure == FileFailure::None) failure = FailureOf(LastError(), path);
  if (failure == FileFailure::None) {
    fs::rename(temp, path, e);
    if (e) failure = FailureOf(e, path);
  }
  if (failure != FileFailure::None) fs::remove(temp, e);
  return failure;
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
  std::error_code e;
  return fs::exists(path, e);
}

bool DiskFileStore::IsFolder(const std::string& path) {
  std::error_code e;
  return fs::is_directory(path, e);
}

bool DiskFileStore::IsReadOnly(const std::string& path) {
  std::error_code e;
  const fs::file_status s = fs::status(path, e);
  if (e || !fs::exists(s)) return false;
  constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  return (s.permissions() & kAnyWrite) == fs::perms::none;
}

}  // namespace kavrel
