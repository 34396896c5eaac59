// Captions, tooltips and list rows from the string table, set once at start-up.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/windows/Form4.h"
#include "app/widgets/UiText.h"
#include "app/mainwindow/Form1.h"
#include "core/model/Presets.h"
#include "core/resources/BuiltinTexts.h"
#include "core/resources/StringTable.h"
#include "core/model/ColorCommands.h"
#include "app/windows/Form2.h"

namespace kavrel {

// Replaces the creation-time captions with string-table texts, then fills the preset lists and
// sizes controls to their new contents. The controls and menus must already exist, because their
// pointers are used unchecked. The list rows are appended, so a second call would duplicate them.
void Form1::InitForm() {
  setWindowTitle(Res(1001));

  // A row whose caption is 0 keeps the fixed caption CreateMenus gave it.
  for (const MenuRow& row : kMenuRows)
    if (row.caption) MenuItem(row.id)->setText(Res(row.caption));
  for (const ColorCommandRow& row : kColorCommands)
    if (row.caption) MenuItem(row)->setText(Res(row.caption));

  // The widget's type picks the setter; a tip of 0 leaves any tooltip from CreateControls in
  // place, as on Label1[9].
  auto caption = [](QWidget* w, int text, int tip) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(Res(text));
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(Res(text));
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(Res(text));
    if (tip) w->setToolTip(Res(tip));
  };
  for (const SwitchRow& row : kSwitchRows)
    if (row.caption) caption(Switch(row.id), row.caption, row.tooltip);
  caption(Command1, 1091, 1092);
  caption(Command4, 1097, 1098);
  // Caption and tooltip numbers alternate: frame 1 takes 1099 and 1100, frame 6 takes 1109 and
  // 1110. Frame[0] is null.
  for (int f = 1; f <= 6; ++f) caption(Frame[f], 1099 + 2 * (f - 1), 1100 + 2 * (f - 1));
  // Stops at 14, so Label1[15] keeps its built-in caption; 1126 belongs to Label2.
  for (int k = 0; k <= 14; ++k) caption(Label1[k], 1111 + k, 0);
  caption(Label2, 1126, 0);
  caption(Label3, 1127, 0);
  QLabel* readouts[6] = {Label4, Label5, Label6, Label7, Label8, Label9};
  for (int k = 0; k < 6; ++k) caption(readouts[k], 1128 + 2 * k, 1129 + 2 * k);
  caption(Label10, 1140, 0);
  for (int k = 2; k <= 16; ++k) Text1[k]->setToolTip(Res(1142 + k));
  // The height and radius boxes get the tooltips that describe them.
  Text1[0]->setToolTip(Res(1143));
  Text1[1]->setToolTip(U(builtin::kRadiusBoxTip));

  for (const auto& row : CouplantPresets) List3->addItem(Res(row.text));
  for (const auto& row : LensMaterialPresets) List1->addItem(Res(row.text));
  for (const auto& row : TestMaterialPresets) List2->addItem(Res(row.text));
  List1->setToolTip(Res(1223));
  List2->setToolTip(Res(1224));
  List3->setToolTip(Res(1225));
  List4->setToolTip(Res(1265));
  for (const auto& row : TimeBaseRows) List4->addItem(Res(row.text));
  // Both measure the texts now in place, so they must follow the writes above.
  FitListWidths();
  FitCaptionWidths();

  form2()->setWindowTitle(Res(1221));
  form2()->Command1->setText(Res(1222));
  form4()->setWindowTitle(Res(1226));
}

}  // namespace kavrel
