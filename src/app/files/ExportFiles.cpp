/*
 * Reads and writes whole files through Qt and turns each failure into an error number, 0 meaning
 * success. Both methods check the path first, so that a missing folder or a directory gets its own
 * number, and then map what the file object reports.
 */
#include "files/ExportFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "files/NcErrors.h"

namespace kavrel {
namespace {

// Far beyond any NC point file of 1001 rows.
constexpr qint64 kMaxReadBytes = 16 * 1024 * 1024;

int WriteErrorNumber(QFileDevice::FileError e) {
  switch (e) {
    case QFileDevice::ResourceError: return kErrorDiskFull;
    case QFileDevice::PermissionsError: return kErrorCannotWrite;
    case QFileDevice::OpenError: return kErrorPathAccess;
    default: return kErrorDeviceIo;
  }
}

}  // namespace

int DiskExportFiles::Read(const QString& path, std::string& bytes) {
  const QFileInfo info(path);
  if (!info.exists()) return info.dir().exists() ? kErrorFileNotFound : kErrorPathNotFound;
  if (info.isDir()) return kErrorPathAccess;
  if (info.size() > kMaxReadBytes) return kErrorOutOfMemory;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return kErrorPathAccess;
  // One byte past the limit is asked for, so a file that grew after the size check is refused
  // instead of being cut short.
  const QByteArray data = file.read(kMaxReadBytes + 1);
  if (file.error() != QFileDevice::NoError) return kErrorDeviceIo;
  if (data.size() > kMaxReadBytes) return kErrorOutOfMemory;
  bytes.assign(data.constData(), static_cast<size_t>(data.size()));
  return 0;
}

int DiskExportFiles::Write(const QString& path, const std::string& bytes) {
  const QFileInfo info(path);
  if (!info.dir().exists()) return kErrorPathNotFound;
  if (info.isDir()) return kErrorPathAccess;
  constexpr QFileDevice::Permissions kAnyWrite = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  // One write bit, whether owner, group or other, lets the write go on; a file with none is
  // refused here.
  if (info.exists() && !(info.permissions() & kAnyWrite)) return kErrorCannotWrite;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return WriteErrorNumber(file.error());
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    // Taken before cancelWriting, which sets an error code of its own.
    const int number = WriteErrorNumber(file.error());
    file.cancelWriting();
    return number;
  }
  if (!file.commit()) return WriteErrorNumber(file.error());
  return 0;
}

}  // namespace kavrel
