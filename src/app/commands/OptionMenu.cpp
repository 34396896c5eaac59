#include "app/commands/OptionMenu.h"

#include <QAction>
#include <QCheckBox>
#include <cmath>

#include "app/mainwindow/Form1.h"
#include "app/widgets/UiText.h"
#include "core/files/SettingsCommands.h"

namespace kavrel {

OptionMenu::OptionMenu(Form1& f) : f_(f) {
  f.ConnectMarkedItem("OptionMultiEcho", [this] { OptionMultiEcho_Click(); });
  connect(f.MenuItem("MainComment"), &QAction::triggered, this, [this] { MainComment_Click(); });
}

void OptionMenu::OptionMultiEcho_Click() {
  QAction* item = f_.MenuItem("OptionMultiEcho");
  if (item->isChecked()) {
    item->setChecked(false);
    f_.form6()->hide();
    return;
  }
  // The diagram leaves a tilted probe out; the window opens all the same.
  if (std::fabs(LN(f_.Text1[9])) >= 10)
    f_.prompts().Message(&f_, U("角度が大きいので計算表示しません。"), QString(), MessageButtons::Ok);
  item->setChecked(true);
  Form6* w = f_.form6();
  w->show();
  w->raise();
}

void OptionMenu::MainComment_Click() {
  const std::string shown = Std(f_.Label11->text());
  const std::optional<QString> answer = f_.prompts().Input(&f_, Res(1365), Res(1366), Q(shown));
  if (!answer) return;
  const std::string comment = Utf8Left(Std(*answer), kCommentLength);
  f_.State.Comment = CommentAfterPrompt(f_.State.Comment, shown, comment);
  f_.Label11->setText(Q(comment));
}

EchoInput OptionMenu::EchoSetting() const {
  const ParameterSet& p = f_.State.P;
  EchoInput in;
  in.ProbeType = p.ProbeType;
  in.XtalPosY = p.XtalPosY;
  in.RefPosition = p.RefPosition;
  in.VelocityCouplant = p.VelocityCouplant;
  in.VelocityMaterial = p.VelocityMaterial;
  in.ImpedanceCouplant = p.ImpedanceCouplant;
  in.ImpedanceLong = p.ImpedanceLong;
  in.Tilt = LN(f_.Text1[9]);
  in.ShowLong = Value(f_.Check8) == 1;
  in.ShowTrans = Value(f_.Check2) == 1;
  return in;
}

const ColorSet& OptionMenu::EchoColors() const { return f_.State.Colors; }

void OptionMenu::Form6Closed() { f_.MenuItem("OptionMultiEcho")->setChecked(false); }

}  // namespace kavrel
