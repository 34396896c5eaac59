#pragma once
// The program's state and its ways out: the dialogs, the files, the program folder and the
// command line. The main window owns one; the command objects work on it and ask it for a
// redraw, which the window makes.
#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "app/seams/Prompts.h"
#include "core/MainState.h"
#include "core/files/FileStore.h"

namespace kavrel {

struct SessionOptions {
  Prompts* prompts = nullptr;   // defaults to the real dialogs
  QString programFolder;        // defaults to the folder of the program file
  // The arguments after the program name, as the system gives them: a file name in the
  // bytes it has on the disk, whatever the locale makes of them.
  std::vector<std::string> commandLine;
  FileStore* files = nullptr;   // defaults to the disk
};

class Session : public QObject {
  Q_OBJECT
 public:
  explicit Session(const SessionOptions& options = {});
  ~Session() override;

  MainState State;

  Prompts& prompts() { return *prompts_; }
  // Where every file of the program is read and written.
  FileStore& Files() { return *files_; }
  const QString& ProgramFolder() const { return programFolder_; }
  const std::vector<std::string>& CommandLine() const { return commandLine_; }

  // Draws the picture again from the controls, at once; nothing while settings load.
  void Redraw() { emit RedrawWanted(); }

 signals:
  void RedrawWanted();

 private:
  std::unique_ptr<Prompts> ownPrompts_;
  Prompts* prompts_ = nullptr;
  std::unique_ptr<FileStore> ownFiles_;
  FileStore* files_ = nullptr;
  QString programFolder_;
  std::vector<std::string> commandLine_;
};

}  // namespace kavrel
