#include "app/commands/MemoryRestore.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include "app/windows/Form4.h"
#include "app/mainwindow/Form1.h"
#include "app/widgets/UiText.h"

namespace kavrel {

MemoryRestore::MemoryRestore(Form1& f) : f_(f) {
  connect(f.MenuItem("OptionA"), &QAction::triggered, this, [this] { OptionA_Click(); });
  connect(f.MenuItem("OptionB"), &QAction::triggered, this, [this] { OptionB_Click(); });
}

void MemoryRestore::OptionA_Click() { LoadA(); }
void MemoryRestore::OptionB_Click() { LoadB(); }
void MemoryRestore::LoadA() { Load(Slot::A); }
void MemoryRestore::LoadB() { Load(Slot::B); }

void MemoryRestore::Load(Slot slot) {
  // A slot whose store box is unchecked holds no snapshot.
  QCheckBox* store = slot == Slot::A ? f_.Check6[1] : f_.Check7[1];
  if (Value(store) != 1 || Running()) return;
  slot_ = slot;
  plan_ = PlanRestore(slot == Slot::A ? f_.State.MemoryA : f_.State.MemoryB);
  f_.State.LoadingFlag = -1;
  HoldCommands();
  Announce(1);
}

void MemoryRestore::Announce(int stage) {
  stage_ = stage;
  f_.Label11->setText(Q(RestoreStageText(slot_, stage)));
  f_.prompts().Beep();
  // The pause runs on the event loop; the window may be gone when it ends.
  QPointer<MemoryRestore> self(this);
  f_.prompts().After(PauseMilliseconds(kRestorePause), [self] {
    if (self) self->AfterPause();
  });
}

void MemoryRestore::AfterPause() {
  switch (stage_) {
    case 1:
      WriteBoxes();
      Announce(2);
      break;
    case 2:
      WriteSwitches();
      if (TailStage(slot_) == 2) WriteTail();
      Announce(3);
      break;
    case 3:
      if (TailStage(slot_) == 3) WriteTail();
      WriteTools();
      Finish();
      break;
    default: break;
  }
}

void MemoryRestore::WriteBoxes() {
  if (plan_.reverse) SetValue(f_.Check10, 1);
  // The bars take the boxes below: box 6's range must be the one of the slot's mode, or a
  // view angle would be cut to a diameter's range.
  f_.SetViewAngleRange(plan_.reverse);
  for (const auto& [box, text] : plan_.boxes) f_.SetText(box, Q(text));
  f_.HScroll2Adjust();
}

void MemoryRestore::WriteSwitches() {
  for (int k = 0; k < 3; ++k) SetValue(f_.Check1[k], plan_.Check1[k]);
  SetValue(f_.Check2, plan_.Check2);
  SetValue(f_.Check8, plan_.Check8);
  SetValue(f_.Check3, plan_.Check3);
  SetValue(f_.Check4, plan_.Check4);
  SetValue(f_.Check5, plan_.Check5);
  SetValue(f_.Check10, plan_.Check10);
  if (!plan_.reverse) return;
  // The ray-mode window is fetched afresh: its close box may have discarded it in a pause.
  Form4* f4 = f_.form4();
  f4->Show();
  for (int k = 0; k < 4; ++k) {
    const QString text = Q(plan_.rayModeBoxes[k]);
    if (f4->Text1[k]->text() != text) f4->Text1[k]->setText(text);
  }
  f_.State.P.LayMode = plan_.LayMode;
  f_.State.LayModeSet = plan_.optionKind;
  f4->SelectOption(plan_.option);
}

void MemoryRestore::WriteTail() {
  SetValue(f_.Check12, plan_.Check12);
  f_.State.P.TiltLink = plan_.Check12;
  f_.State.P.TiltLinkOffset = plan_.TiltLinkOffset;
  SetValue(f_.Check13, plan_.Check13);
  SetValue(f_.Check14, plan_.Check14);
  f_.MenuItem("MainOptionS")->setChecked(plan_.slopeCompMark);
  f_.SetText(16, Q(plan_.box16));
}

void MemoryRestore::WriteTools() {
  SetValue(f_.Check15, plan_.Check15);
  SetValue(f_.Check16, plan_.Check16);
  f_.State.ToolPosSet = plan_.ToolPos;
  f_.State.P.ToolPos = plan_.ToolPos;
}

void MemoryRestore::Finish() {
  f_.setWindowTitle(Q(f_.State.TitleBase + RestoreTitleSuffix(slot_)));
  f_.State.LoadingFlag = 0;
  f_.SyncModeCaptions();
  stage_ = 0;
  ReleaseCommands();
  f_.Command1_Click();
  if (closeWhenDone_) {
    closeWhenDone_ = false;
    f_.close();
  }
}

void MemoryRestore::HoldCommands() {
  held_.clear();
  std::vector<QAction*> commands = {f_.MenuItem("OptionA"), f_.MenuItem("OptionB")};
  if (QMenu* file = f_.MenuItem("MainFile")->menu())
    for (QAction* a : file->actions())
      if (!a->isSeparator()) commands.push_back(a);
  for (QAction* a : commands) {
    held_.emplace_back(a, a->isEnabled());
    a->setEnabled(false);
  }
}

void MemoryRestore::ReleaseCommands() {
  for (const auto& [a, enabled] : held_) a->setEnabled(enabled);
  held_.clear();
}

}  // namespace kavrel
