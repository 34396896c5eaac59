// Memories A and B: storing the working set, showing it dimmed under the current setting,
// and listing both with the current setting in the stored-data window.
#include <QCheckBox>

#include "app/mainwindow/Form1.h"
#include "app/widgets/UiText.h"
#include "app/windows/Form2.h"
#include "core/views/SettingInfo.h"

namespace kavrel {

void Form1::GetOldA(ParameterSet& target) {
  if (On(SwitchId::ShowMemoryA)) CopySnapshot(State.MemoryA, target);
}

void Form1::GetOldB(ParameterSet& target) {
  if (On(SwitchId::ShowMemoryB)) CopySnapshot(State.MemoryB, target);
}

void Form1::Check6_Click(int Index) {
  if (State.LoadingFlag == -1) return;
  // The stored-data text shows memory A as it was before this click.
  form2datashow();
  MemoryBoxClick(Index, State.MemoryA, SwitchId::ShowMemoryA, SwitchId::StoreMemoryA);
}

void Form1::Check7_Click(int Index) {
  if (State.LoadingFlag == -1) return;
  MemoryBoxClick(Index, State.MemoryB, SwitchId::ShowMemoryB, SwitchId::StoreMemoryB);
}

// Index 1 is the store box, 0 the show box.
void Form1::MemoryBoxClick(int Index, MemoryRecord& slot, SwitchId show, SwitchId store) {
  if (Index == 0) {
    Command1_Click();
    return;
  }
  if (On(store)) {
    // The working set is what the last redraw read from the controls.
    TakeSnapshot(slot, State.P);
    Switch(show)->setEnabled(true);
  } else {
    // The slot keeps its values; unchecking a checked show box redraws without it.
    Switch(show)->setEnabled(false);
    SetValue(Switch(show), 0);
  }
  Command1_Click();
}

// ---- stored-data window ------------------------------------------------------------------

// The text is prepared in the window whether or not it is shown.
void Form1::form2datashow() {
  Form2* w = form2();
  w->setWindowTitle(Res(1403));
  w->SetText(Q(SettingInfoText(State.MemoryA, State.MemoryB, State.P)));
}

void Form1::Check11_Click() {
  if (State.LoadingFlag == -1) return;
  if (On(SwitchId::StoredDataWindow)) {
    form2()->Show();
    form2datashow();
  } else {
    form2()->close();
  }
}

}  // namespace kavrel
