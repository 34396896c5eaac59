// The material presets and the time-base list.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/mainwindow/Form1.h"
#include "core/model/Presets.h"
#include "app/windows/Form6.h"

namespace kavrel {

namespace {
// The selected row of a list when it is a row of the table, else nothing.
template <typename Table>
const typename Table::value_type* SelectedRow(const QListWidget* list, const Table& table) {
  int row = list->currentRow();
  return row >= 0 && row < static_cast<int>(table.size()) ? &table[static_cast<size_t>(row)] : nullptr;
}
void Put(QLineEdit* box, const char* text) { box->setText(QString::fromLatin1(text)); }
}  // namespace

// Lens material: no redraw of its own, the written boxes redraw through their handlers.
void Form1::List1_Click() {
  if (State.LoadingFlag == -1) return;
  if (const LensMaterialPreset* r = SelectedRow(List1, LensMaterialPresets)) {
    SetText(2, QString::fromLatin1(r->velocity));
    Put(form6()->Text1[0], r->density);
  }
  // A couplant of the lens material follows the lens velocity (not its density).
  if (List3->currentRow() == 0) SetText(3, Text1[2]->text());
}

void Form1::List2_Click() {
  if (State.LoadingFlag == -1) return;
  if (const TestMaterialPreset* r = SelectedRow(List2, TestMaterialPresets)) {
    SetText(4, QString::fromLatin1(r->longitudinal));
    SetText(8, QString::fromLatin1(r->transverse));
    Put(form6()->Text1[2], r->density);
  }
  Command1_Click();
}

void Form1::List3_Click() {
  if (State.LoadingFlag == -1) return;
  if (const CouplantPreset* r = SelectedRow(List3, CouplantPresets)) {
    Form6* f6 = form6();
    switch (r->source) {
      case CouplantSource::Lens:
        SetText(3, Text1[2]->text());
        f6->Text1[1]->setText(f6->Text1[0]->text());
        break;
      case CouplantSource::Material:
        SetText(3, Text1[4]->text());
        f6->Text1[1]->setText(f6->Text1[2]->text());
        break;
      case CouplantSource::Own:
        SetText(3, QString::fromLatin1(r->velocity));
        if (r->density) Put(f6->Text1[1], r->density);
        break;
    }
  }
  Command1_Click();
}

// Time base of the cursor read-outs: they are cleared until the mouse moves again.
void Form1::List4_Click() {
  if (State.LoadingFlag == -1) return;
  Label4->setText(QString());
  Label5->setText(QString());
}

}  // namespace kavrel
