/*
 * Runs the multi-echo item and the comment prompt, and supplies the echo window with its input and
 * colours. The item's check mark is what the toggle goes by, so Form6Closed has to clear it, or
 * the next click would hide the window instead of opening it.
 */
#include "app/commands/OptionMenu.h"

#include <QAction>
#include <QCheckBox>
#include <cmath>

#include "app/session/MainView.h"
#include "app/session/Session.h"
#include "app/widgets/SwitchValue.h"
#include "app/widgets/UiText.h"
#include "core/files/SettingsCommands.h"

namespace kavrel {

OptionMenu::OptionMenu(Session& session, MainView& view)
    : EchoHost(&view.Window()), session_(session), view_(view) {
  view_.ConnectMarkedItem(MenuId::OptionMultiEcho, [this] { OptionMultiEcho_Click(); });
  connect(view_.MenuItem(MenuId::MainComment), &QAction::triggered, this, [this] { MainComment_Click(); });
}

void OptionMenu::OptionMultiEcho_Click() {
  QAction* item = view_.MenuItem(MenuId::OptionMultiEcho);
  if (item->isChecked()) {
    item->setChecked(false);
    view_.EchoWindow().hide();
    return;
  }
  // The diagram leaves a tilted probe out; the window opens all the same.
  if (std::fabs(LN(view_.Box(9))) >= 10)
    session_.prompts().Message(&view_.Window(), U("角度が大きいので計算表示しません。"), QString(), MessageButtons::Ok);
  item->setChecked(true);
  Form6* w = &view_.EchoWindow();
  w->show();
  w->raise();
}

void OptionMenu::MainComment_Click() {
  // The read-out can differ from the stored comment, for instance while it shows a memory
  // restore's stage text, so CommentAfterPrompt gets both. An empty answer is not a cancel: it
  // goes on as an empty comment.
  const std::string shown = Std(view_.Readout(ReadoutId::Comment)->text());
  const std::optional<QString> answer = session_.prompts().Input(&view_.Window(), Res(1365), Res(1366), Q(shown));
  if (!answer) return;
  const std::string comment = Utf8Left(Std(*answer), kCommentLength);
  session_.State.Comment = CommentAfterPrompt(session_.State.Comment, shown, comment);
  view_.Readout(ReadoutId::Comment)->setText(Q(comment));
}

EchoInput OptionMenu::EchoSetting() const {
  const ParameterSet& p = session_.State.P;
  EchoInput in;
  in.ProbeType = p.ProbeType;
  in.XtalPosY = p.XtalPosY;
  in.RefPosition = p.RefPosition;
  in.VelocityCouplant = p.VelocityCouplant;
  in.VelocityMaterial = p.VelocityMaterial;
  in.ImpedanceCouplant = p.ImpedanceCouplant;
  in.ImpedanceLong = p.ImpedanceLong;
  // Tilt and the two wave switches are read from the controls at the time of the call, the values
  // above from the parameter set.
  in.Tilt = LN(view_.Box(9));
  in.ShowLong = Value(view_.Switch(SwitchId::Longitudinal)) == 1;
  in.ShowTrans = Value(view_.Switch(SwitchId::Transverse)) == 1;
  return in;
}

const ColorSet& OptionMenu::EchoColors() const { return session_.State.Colors; }

void OptionMenu::Form6Closed() { view_.MenuItem(MenuId::OptionMultiEcho)->setChecked(false); }

}  // namespace kavrel
