#pragma once
// How the program's files reach the disk: read a whole file with a size bound, replace a whole
// file atomically, set or clear its read-only state. Settings and defaults files, NC point and
// shape files and the glossary are read and written only through this interface, so that the
// rules below hold for all of them and tests can reach the failures a disk has.
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "core/files/FileErrors.h"

namespace kavrel {

class FileStore {
 public:
  virtual ~FileStore() = default;
  // The whole content of a regular file; a file larger than `limit` bytes is refused before
  // anything is read. Anything but a regular file (a pipe, a device) is refused at once.
  virtual FileFailure ReadAll(const std::string& path, std::size_t limit, std::string& bytes) = 0;
  // Replaces the content of a regular file as a whole: a failed write leaves the former file
  // as it was. Through a symbolic link the file it points to is written. The new content keeps
  // the former file's permissions; a file that may not be written, or that has other names
  // (hard links), is refused.
  virtual FileFailure WriteAll(const std::string& path, std::string_view bytes) = 0;
  // Read-only: the write permissions removed; cleared: the owner may write again.
  virtual FileFailure SetReadOnly(const std::string& path, bool readOnly) = 0;
  // Whether something is there to be read or reported: false only for a path that names
  // nothing (a missing file, or a link to one).
  virtual bool Exists(const std::string& path) = 0;
  virtual bool IsFolder(const std::string& path) = 0;
  // An existing file that nobody may write.
  virtual bool IsReadOnly(const std::string& path) = 0;
  // Whether a save could replace the file: its folder may be written and so may the file, or
  // its owner may make it writable. A missing file counts when its folder may be written.
  virtual bool CanReplace(const std::string& path) = 0;
  // When the file was last written, as a count that only grows; 0 for a missing file.
  virtual long long ModifiedTime(const std::string& path) = 0;
};

// The disk, through the operating system. A write goes into a temporary file of our own name
// beside the target, is flushed to the disk and renamed over the target; the temporaries that
// an earlier, ended run left beside the same target are removed first.
class DiskFileStore : public FileStore {
 public:
  DiskFileStore();
  FileFailure ReadAll(const std::string& path, std::size_t limit, std::string& bytes) override;
  FileFailure WriteAll(const std::string& path, std::string_view bytes) override;
  FileFailure SetReadOnly(const std::string& path, bool readOnly) override;
  bool Exists(const std::string& path) override;
  bool IsFolder(const std::string& path) override;
  bool IsReadOnly(const std::string& path) override;
  bool CanReplace(const std::string& path) override;
  long long ModifiedTime(const std::string& path) override;

  // The name of a temporary file for `target` written by process `pid`; `tag` tells two of
  // one process apart.
  static std::string TemporaryName(const std::string& target, long pid, unsigned tag);

 protected:
  // Writes the bytes into the open temporary file; tests make it fail half way.
  virtual FileFailure WriteBytes(int fd, std::string_view bytes);
};

// The failure an operating-system error stands for; `path` tells a missing file from a
// missing folder.
FileFailure FailureOf(std::error_code error, const std::string& path);

}  // namespace kavrel
