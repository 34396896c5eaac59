#pragma once
// Settings files of the main window: the record array and the file commands of the File
// menu, the defaults file, the command line and dropped files. The only code that moves
// settings between the record array and the controls.
#include <QObject>
#include <QString>
#include <memory>
#include <string>

#include "core/files/FileStore.h"
#include "core/files/SettingsRecords.h"
#include "core/files/SettingsSnapshot.h"

class QMimeData;

namespace kavrel {

class MainView;
class Session;

class SettingsFiles : public QObject {
  Q_OBJECT
 public:
  SettingsFiles(Session& session, MainView& view);
  ~SettingsFiles() override;

  // The settings record array, as the last save filled it or the last file read brought it.
  kavrel::DataRecords DataRecords;

  // The controls and the state as one snapshot, and back (with LoadingFlag as the caller set it).
  SettingsSnapshot Take();
  void Apply(const SettingsSnapshot& s);

  // Fills the record array from the window; the error code (0 when it succeeded).
  int DataSave();
  // Applies the record array to the window.
  void DataLoad();
  // Applies an old-layout array with LoadingFlag set, which it leaves set; the error code.
  int DataLoad110();
  void FileDef_Click();

  void FileOpen_Click();
  void FileSave_Click();
  void FileNameDisp_Click();
  void FileExit_Click();

  void DefSave();
  void DefLoad();
  void ComLineLoad();
  void Form_OLEDragDrop(const QMimeData* data);
  void Picture1_OLEDragDrop(const QMimeData* data);

  // Where the defaults file lives: the program folder, and the user's configuration folder
  // for a program folder that cannot be written.
  QString DefaultsPath() const;
  QString UserDefaultsPath() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Drop(const QMimeData* data, bool onPicture);
  // Reads a file into the record array; the error code (0 when it was read).
  int ReadImage(const std::string& path, bool& empty);
  // Writes the record array: the file's read-only state cleared for the write and set again,
  // also on the former file when the write fails. The error code.
  int WriteImage(const std::string& path);
  void Report(int code, int titleText);
  void SetTitle(const QString& suffix);
  // Writes one record of the second pass into its control.
  void WriteControl(int record, const SettingsSnapshot& s);
  // The forward-mode captions and enables when switches set while loading left the reverse ones.
  void MatchLayoutToSwitch();

  Session& session_;
  MainView& view_;
  FileStore& store_;
  QString dialogFileName_;  // the file dialog keeps the name it last held
};

}  // namespace kavrel
