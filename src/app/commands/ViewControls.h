#pragma once
// Which part of the drawing the picture shows: the zoom bar, the two view-position bars, the
// centring button and the keys that move the bars. The main window previews every key before
// the control with the focus, which then handles it as well.
#include <QObject>

#include "core/views/ViewKeys.h"

namespace kavrel {

class MainView;
class Session;
class ScrollBar;

class ViewControls : public QObject {
  Q_OBJECT
 public:
  ViewControls(Session& session, MainView& view);

  // KeyCode: the virtual-key code; Shift: the modifier mask (1 Shift, 2 Ctrl, 4 Alt).
  void Form_KeyDown(int KeyCode, int Shift);
  void Command4_Click();
  void HScroll1_Change(int Index);
  void VScroll1_Change();
  void VScroll2_Change();

  ScrollBar* Bar(ViewBar bar) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Session& session_;
  MainView& view_;
};

}  // namespace kavrel
