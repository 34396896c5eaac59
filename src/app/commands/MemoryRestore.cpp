/*
 * Writes a stored memory slot back into the controls as a small state machine driven by timer
 * callbacks. Load builds plan_ and starts stage 1; Announce records the stage and shows its text,
 * and after the pause AfterPause writes that stage's controls and announces the next. The stages
 * take their values from plan_, so it and slot_ must not change before Finish. LoadingFlag stays
 * at -1 from Load to Finish, across all the pauses.
 */
#include "app/commands/MemoryRestore.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include "app/windows/Form4.h"
#include "app/session/MainView.h"
#include "app/session/Session.h"
#include "app/widgets/SwitchValue.h"
#include "app/widgets/UiText.h"

namespace kavrel {

MemoryRestore::MemoryRestore(Session& session, MainView& view)
    : QObject(&view.Window()), session_(session), view_(view) {
  connect(view_.MenuItem(MenuId::OptionA), &QAction::triggered, this, [this] { OptionA_Click(); });
  connect(view_.MenuItem(MenuId::OptionB), &QAction::triggered, this, [this] { OptionB_Click(); });
}

void MemoryRestore::OptionA_Click() { LoadA(); }
void MemoryRestore::OptionB_Click() { LoadB(); }
void MemoryRestore::LoadA() { Load(Slot::A); }
void MemoryRestore::LoadB() { Load(Slot::B); }

// Does nothing while a restore is running, since a second Load would replace slot_ and plan_
// between two stages. Announce comes last because it makes Running() true and starts the first
// pause.
void MemoryRestore::Load(Slot slot) {
  // A slot whose store box is unchecked holds no snapshot.
  QCheckBox* store = slot == Slot::A ? view_.Switch(SwitchId::StoreMemoryA) : view_.Switch(SwitchId::StoreMemoryB);
  if (Value(store) != 1 || Running()) return;
  slot_ = slot;
  plan_ = PlanRestore(slot == Slot::A ? session_.State.MemoryA : session_.State.MemoryB);
  session_.State.LoadingFlag = -1;
  HoldCommands();
  Announce(1);
}

void MemoryRestore::Announce(int stage) {
  stage_ = stage;
  view_.Readout(ReadoutId::Comment)->setText(Q(RestoreStageText(slot_, stage)));
  session_.prompts().Beep();
  // The pause runs on the event loop; the window may be gone when it ends.
  QPointer<MemoryRestore> self(this);
  session_.prompts().After(PauseMilliseconds(kRestorePause), [self] {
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
      // The tail's stage depends on the slot: a TailStage of 2 writes it before the third
      // announcement, a TailStage of 3 leaves it until the third pause is over, ahead of the tool
      // switches.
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
  if (plan_.reverse) SetValue(view_.Switch(SwitchId::ReverseMode), 1);
  // The bars take the boxes below: box 6's range must be the one of the slot's mode, or a
  // view angle would be cut to a diameter's range.
  view_.SetViewAngleRange(plan_.reverse);
  for (const auto& [box, text] : plan_.boxes) view_.SetBoxText(box, Q(text));
  view_.HScroll2Adjust();
}

void MemoryRestore::WriteSwitchesOf(RestoreStage stage) {
  for (const SwitchRow& row : kSwitchRows)
    if (row.restore == stage) SetValue(view_.Switch(row.id), plan_.Switch(row.id));
}

void MemoryRestore::WriteSwitches() {
  WriteSwitchesOf(RestoreStage::Switches);
  if (!plan_.reverse) return;
  // The ray-mode window is fetched afresh: its close box may have discarded it in a pause.
  Form4* f4 = &view_.RayModeWindow();
  f4->Show();
  for (int k = 0; k < 4; ++k) {
    const QString text = Q(plan_.rayModeBoxes[k]);
    if (f4->Text1[k]->text() != text) f4->Text1[k]->setText(text);
  }
  // SelectOption runs the option's click, so both values are set before it.
  session_.State.P.LayMode = plan_.LayMode;
  session_.State.LayModeSet = plan_.optionKind;
  f4->SelectOption(plan_.option);
}

void MemoryRestore::WriteTail() {
  WriteSwitchesOf(RestoreStage::Tail);
  session_.State.P.TiltLink = plan_.Switch(SwitchId::TiltLink);
  session_.State.P.TiltLinkOffset = plan_.TiltLinkOffset;
  view_.MenuItem(MenuId::MainOptionS)->setChecked(plan_.slopeCompMark);
  view_.SetBoxText(16, Q(plan_.box16));
}

void MemoryRestore::WriteTools() {
  WriteSwitchesOf(RestoreStage::Tools);
  session_.State.ToolPosSet = plan_.ToolPos;
  session_.State.P.ToolPos = plan_.ToolPos;
}

void MemoryRestore::Finish() {
  view_.Window().setWindowTitle(Q(session_.State.TitleBase + RestoreTitleSuffix(slot_)));
  session_.State.LoadingFlag = 0;
  view_.SyncModeCaptions();
  stage_ = 0;
  ReleaseCommands();
  session_.Redraw();
  // The flag is cleared before close(), so a close that is refused does not carry over to the next
  // restore. By now stage_ is 0, so Running() is false when the window is asked to close.
  if (closeWhenDone_) {
    closeWhenDone_ = false;
    view_.Window().close();
  }
}

void MemoryRestore::HoldCommands() {
  held_.clear();
  std::vector<QAction*> commands = {view_.MenuItem(MenuId::OptionA), view_.MenuItem(MenuId::OptionB)};
  if (QMenu* file = view_.MenuItem(MenuId::MainFile)->menu())
    for (QAction* a : file->actions())
      if (!a->isSeparator()) commands.push_back(a);
  // Each command's enabled state is noted before it is disabled, so one that was already disabled
  // stays so after ReleaseCommands. An action must be listed once: a second entry would note false
  // and leave it disabled.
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
