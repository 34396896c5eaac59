#pragma once
// What the NC point, shape and tool commands need of windows and files that live elsewhere:
// the file-naming help window, the oval-cutter picture window and the settings-file save.
#include <string>

namespace kavrel {

class ExportHost {
 public:
  virtual ~ExportHost() = default;
  // The file-naming help window, shown without waiting while an NC point file is saved and
  // closed when the save ends (completed or failed).
  virtual void ShowFileNamingHelp() = 0;
  virtual void CloseFileNamingHelp() = 0;
  // The oval-cutter window, shown without waiting, with its picture "Dazedoval.jpg" from the
  // program folder.
  virtual void ShowOvalCutter() = 0;
  // The settings-file save command with its own dialog; a new NC point file saves the
  // settings first.
  virtual void SaveSettingsFile() = 0;
  // The path of the current settings file (empty while there is none).
  virtual std::string SettingsFileName() = 0;
};

// A host that shows nothing and saves nothing: the export's own until the main window sets one,
// and a base for the tests' hosts.
class NoExportHost : public ExportHost {
 public:
  void ShowFileNamingHelp() override {}
  void CloseFileNamingHelp() override {}
  void ShowOvalCutter() override {}
  void SaveSettingsFile() override {}
  std::string SettingsFileName() override { return {}; }
};

}  // namespace kavrel
