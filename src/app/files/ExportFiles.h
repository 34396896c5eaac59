#pragma once
// How the NC point and shape files reach the disk: whole files only, each write atomic (a
// temporary file in the same folder, flushed, then renamed over the target), so that a
// failure never leaves a half-written file. Tests put failing stores in its place.
#include <QString>
#include <string>

namespace kavrel {

class ExportFiles {
 public:
  virtual ~ExportFiles() = default;
  // The whole content of a file: 0, or the error number (53 no such file, 76 no such
  // folder, 7 too large to be an NC point file, ...).
  virtual int Read(const QString& path, std::string& bytes) = 0;
  // Replaces the file's content with bytes, or creates it: 0, or the error number (76 no
  // such folder, 70 a read-only file, 61 disk full, ...). On an error the file is as it was.
  virtual int Write(const QString& path, const std::string& bytes) = 0;
};

class DiskExportFiles : public ExportFiles {
 public:
  int Read(const QString& path, std::string& bytes) override;
  int Write(const QString& path, const std::string& bytes) override;
};

}  // namespace kavrel
