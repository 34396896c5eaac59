#pragma once
// Settings files of the main window: the record array and the file commands of the File
// menu, the defaults file, the command line and dropped files. The only code that moves
// settings between the record array and the controls.
#include <QObject>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "core/files/FileStore.h"
#include "core/files/SettingsRecords.h"
#include "core/files/SettingsSnapshot.h"

class QMimeData;

namespace kavrel {

class MainView;
class Session;

// What an opening command changes once a reader has taken the array, before the records
// apply: the open command checks both memory-store boxes (the file's records may clear them
// again) and names the file in the title.
struct WhenTaken {
  bool storeBoxes = false;
  std::optional<QString> title;
};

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
  // Applies an array read from a file to the window, and keeps it as the record array. False,
  // after the reader's message, when its first pass refuses the array: then nothing changes.
  bool DataLoad(const kavrel::DataRecords& image, const WhenTaken& taken = {});
  // The record array as it stands, applied the same way.
  bool DataLoad() { return DataLoad(DataRecords); }
  // Applies an old-layout array, all or nothing, and leaves LoadingFlag set; the error code.
  int DataLoad110(const kavrel::DataRecords& image, const WhenTaken& taken = {});
  void FileDef_Click();

  void FileOpen_Click();
  void FileSave_Click();
  void FileNameDisp_Click();
  void FileExit_Click();

  // Writes the defaults file; false, after saying why, when it could not be written.
  bool DefSave();
  void DefLoad();
  void ComLineLoad();
  void Form_OLEDragDrop(const QMimeData* data);
  void Picture1_OLEDragDrop(const QMimeData* data);

  // Where the defaults file lives: the program folder, and the user's configuration folder
  // for a program folder that cannot be written.
  QString DefaultsPath() const;
  QString UserDefaultsPath() const;
  // The copy a start reads: the one the last exit wrote.
  QString DefaultsReadPath();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Drop(const QMimeData* data, bool onPicture);
  // Reads a file's array; the error code (0 when it was read).
  int ReadImage(const std::string& path, kavrel::DataRecords& image, bool& empty);
  // The window as a reader starts from, with what the caller changes first.
  SettingsSnapshot TakeFor(const WhenTaken& taken);
  // A reader took `records`: they become the record array, and the caller's changes are made.
  void Accept(const kavrel::DataRecords& records, const WhenTaken& taken);
  // Writes the record array: the file's read-only state cleared for the write and set after
  // it; a failed write leaves the former file as it was, read-only only if it was. The error
  // code.
  int WriteImage(const std::string& path);
  void Report(int code, int titleText);
  void SetTitle(const QString& suffix);
  // Writes one record of the second pass into its control.
  void WriteControl(int record, const SettingsSnapshot& s);
  // Every bar follows its box, widened to the box's value where its range grows.
  void BarsFollowBoxes();
  // The forward-mode captions and enables when switches set while loading left the reverse ones.
  void MatchLayoutToSwitch();

  Session& session_;
  MainView& view_;
  FileStore& store_;
  QString dialogFileName_;  // the file dialog keeps the name it last held
};

}  // namespace kavrel
