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

void Form1::InitForm() {
  setWindowTitle(Res(1001));

  static const struct { const char* name; int id; } menus[] = {
      {"MainFile", 1003},           {"FileOpen", 1004},           {"FileSave", 1005},
      {"FileSavePoints", 1006},     {"FileDef", 1007},            {"FileExit", 1008},
      {"MainColors", 1009},         {"MainColorsBrightnessA", 1029}, {"MainColorsBrightnessB", 1030},
      {"MainColorsDef", 1031},      {"MainScale", 1032},          {"ScaleColorDef", 1037},
      {"MainOption", 1038},
      {"MainForm4Show", 1039},      {"MainComment", 1040},        {"MainOptionS", 1041},
      {"MainOptionToolDia", 1042},  {"MainOptionToolPos", 1043},  {"MainOptionExtend", 1044},
      {"OptionA", 1045},            {"OptionB", 1046},            {"OptionMultiEcho", 1405},
      {"MainHelp", 1047},           {"HelpHelp", 1049},           {"HelpVAD", 1050},
      {"HelpVersion", 1053},        {"MainQel", 1054},
  };
  for (const auto& m : menus)
    if (QAction* a = MenuItem(m.name)) a->setText(Res(m.id));
  for (const ColorCommandRow& row : kColorCommands)
    if (row.caption) MenuItem(row.item)->setText(Res(row.caption));

  auto caption = [](QWidget* w, int text, int tip) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(Res(text));
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(Res(text));
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(Res(text));
    if (tip) w->setToolTip(Res(tip));
  };
  caption(Check1[0], 1055, 1056);
  caption(Check1[1], 1057, 1058);
  caption(Check1[2], 1059, 1060);
  caption(Check2, 1061, 1062);
  caption(Check3, 1063, 1064);
  caption(Check4, 1065, 1066);
  caption(Check5, 1067, 1068);
  caption(Check6[0], 1069, 1070);
  caption(Check7[0], 1071, 1072);
  caption(Check6[1], 1391, 1392);
  caption(Check7[1], 1393, 1394);
  caption(Check8, 1073, 1074);
  caption(Check9, 1075, 1076);
  caption(Check10, 1077, 1078);
  caption(Check11, 1079, 1080);
  caption(Check12, 1081, 1082);
  caption(Check13, 1083, 1084);
  caption(Check14, 1085, 1086);
  caption(Check15, 1087, 1088);
  caption(Check16, 1089, 1090);
  caption(Command1, 1091, 1092);
  caption(Command4, 1097, 1098);
  for (int f = 1; f <= 6; ++f) caption(Frame[f], 1099 + 2 * (f - 1), 1100 + 2 * (f - 1));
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
  FitListWidths();
  FitCaptionWidths();

  form2()->setWindowTitle(Res(1221));
  form2()->Command1->setText(Res(1222));
  form4()->setWindowTitle(Res(1226));
}

}  // namespace kavrel
