#pragma once
// The NC point file, the shape file and the two tool dialogs that set the cutter they are
// machined with. Owned by the main window; connects its own menu items.
#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/files/DialogFolder.h"
#include "core/files/FileStore.h"
#include "app/commands/ExportHost.h"
#include "core/files/NcPointFile.h"

namespace kavrel {

class MainView;
class Session;

class Export : public QObject {
  Q_OBJECT
 public:
  Export(Session& session, MainView& view);

  // Where the help windows and the settings save are reached; nullptr for none.
  void SetHost(ExportHost* host);
  // Where files are read and written; nullptr for the session's store.
  void SetFiles(FileStore* files);

  // ---- Option menu ----------------------------------------------------------------------
  void MainOptionToolDia_Click();
  void MainOptionToolPos_Click();

  // ---- File menu -------------------------------------------------------------------------
  void FileSavePoints_Click();
  void FileSavePointsAppend_Click();
  void FileSavePointsAppendWithSep_Click();
  void FileRevSave_Click();
  // "NORMAL" writes a new file; a kind starting "APPEND" appends, with separator rows when
  // it goes on with "SEP".
  void PointsSave(const std::string& SaveType);

 private:
  // Asks for the comment, then saves; a cancelled comment box ends the command.
  void CommentThenSave(const std::string& SaveType);
  // Refuses, with a message, when the point arrays do not hold the current setting.
  bool PointsAreCurrent();
  // The path chosen in the save dialog for a kind of file, with the extension of the entry
  // chosen where the name has none; nothing when cancelled.
  std::optional<QString> ChooseFile(FileKind kind, int titleText, bool confirmReplace);
  bool AskNegateX();
  // The separator count, then the separator text, each asked until the answer is usable.
  NcSeparators AskSeparators(const std::vector<NcPoint>& points);
  NcSetting CurrentSetting(const QString& path);
  void ReportError(int number);
  // The file error report of the command, with its text made.
  void Report(const std::string& text);
  // The whole file, or the error number.
  int Read(const QString& path, std::string& bytes);
  // Replaces the file atomically, or gives the error number; a read-only file is refused.
  int Write(const QString& path, const std::string& bytes);

  Session& session_;
  MainView& view_;
  NoExportHost noHost_;
  ExportHost* host_ = &noHost_;
  FileStore* files_ = nullptr;
};

}  // namespace kavrel
