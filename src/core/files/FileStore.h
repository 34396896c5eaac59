#pragma once
// How the settings files reach the disk: read a whole file with a size bound, replace a whole
// file atomically, set or clear its read-only state. The window works through this interface
// so that tests can reach the failures a disk has.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

#include "core/files/FileErrors.h"

namespace kavrel {

class FileStore {
 public:
  virtual ~FileStore() = default;
  // The whole content of a file; a file larger than `limit` bytes is refused before anything
  // is read.
  virtual FileFailure ReadAll(const std::string& path, std::size_t limit, std::string& bytes) = 0;
  // Replaces the file's content as a whole: a failed write leaves the former file as it was.
  virtual FileFailure WriteAll(const std::string& path, std::string_view bytes) = 0;
  // Read-only: the write permissions removed; cleared: the owner may write again.
  virtual FileFailure SetReadOnly(const std::string& path, bool readOnly) = 0;
  virtual bool Exists(const std::string& path) = 0;
  virtual bool IsFolder(const std::string& path) = 0;
  // An existing file that nobody may write.
  virtual bool IsReadOnly(const std::string& path) = 0;
};

// The disk, through the standard library. A write goes into a temporary file beside the
// target, is flushed to the disk and renamed over the target.
class DiskFileStore : public FileStore {
 public:
  FileFailure ReadAll(const std::string& path, std::size_t limit, std::string& bytes) override;
  FileFailure WriteAll(const std::string& path, std::string_view bytes) override;
  FileFailure SetReadOnly(const std::string& path, bool readOnly) override;
  bool Exists(const std::string& path) override;
  bool IsFolder(const std::string& path) override;
  bool IsReadOnly(const std::string& path) override;

 protected:
  // Writes the bytes into the open temporary file; tests make it fail half way.
  virtual FileFailure WriteBytes(std::FILE* file, std::string_view bytes);
};

// The failure an operating-system error stands for; `path` tells a missing file from a
// missing folder.
FileFailure FailureOf(std::error_code error, const std::string& path);

}  // namespace kavrel
