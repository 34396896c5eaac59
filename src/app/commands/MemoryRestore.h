#pragma once
// Putting memory A or B back into the controls of the main window and the ray-mode window:
// three stages, each announced over the picture with a beep and a short pause, while the
// change handlers stand still; one redraw at the end. The pauses run on the event loop, so
// the window stays live; meanwhile the restore items, the file commands and the window's
// close wait for the restore to end.
#include <QObject>
#include <utility>
#include <vector>

#include "core/views/RestorePlan.h"

class QAction;

namespace kavrel {

class MainView;
class Session;

class MemoryRestore : public QObject {
  Q_OBJECT
 public:
  MemoryRestore(Session& session, MainView& view);

  void OptionA_Click();
  void OptionB_Click();
  void LoadA();
  void LoadB();

  // The stage under way, 1 to 3 (its text shown, its pause running), 0 when no restore runs.
  int Stage() const { return stage_; }
  bool Running() const { return stage_ != 0; }
  // A close asked for during a restore: the window closes once the restore has ended.
  void CloseWhenDone() { closeWhenDone_ = true; }

 private:
  void Load(Slot slot);
  void Announce(int stage);
  void AfterPause();
  void WriteBoxes();
  // The switches the table writes back at that stage.
  void WriteSwitchesOf(RestoreStage stage);
  void WriteSwitches();
  void WriteTail();
  void WriteTools();
  void Finish();
  // Holds the commands that must not start during a restore, and gives them back.
  void HoldCommands();
  void ReleaseCommands();

  Session& session_;
  MainView& view_;
  Slot slot_ = Slot::A;
  RestorePlan plan_;
  int stage_ = 0;
  bool closeWhenDone_ = false;
  std::vector<std::pair<QAction*, bool>> held_;
};

}  // namespace kavrel
