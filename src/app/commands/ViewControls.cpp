#include "app/commands/ViewControls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "app/session/MainView.h"
#include "app/session/Session.h"
#include "app/widgets/ScrollBar.h"

namespace kavrel {

namespace {

// The virtual-key codes of the keys that move the bars.
int VirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_PageUp: return kKeyPageUp;
    case Qt::Key_PageDown: return kKeyPageDown;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    default: return 0;
  }
}

int ModifierMask(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

}  // namespace

ViewControls::ViewControls(Session& session, MainView& view)
    : QObject(&view.Window()), session_(session), view_(view) {
  connect(view.ViewBar(ViewBarId::HScroll1), &ScrollBar::Change, this, [this] { HScroll1_Change(0); });
  connect(view.ViewBar(ViewBarId::VScroll1), &ScrollBar::Change, this, [this] { VScroll1_Change(); });
  connect(view.ViewBar(ViewBarId::VScroll2), &ScrollBar::Change, this, [this] { VScroll2_Change(); });
  connect(view.CentreButton(), &QPushButton::clicked, this, [this] { Command4_Click(); });
  qApp->installEventFilter(this);
}

bool ViewControls::eventFilter(QObject* watched, QEvent* event) {
  // A key reaches the control with the focus first, then its parents while none takes it:
  // the window sees it once, at the control it was meant for, and leaves it to that control.
  if (event->type() == QEvent::KeyPress) {
    QWidget* target = view_.Window().focusWidget() ? view_.Window().focusWidget() : &view_.Window();
    if (watched == target) {
      const auto* key = static_cast<QKeyEvent*>(event);
      Form_KeyDown(VirtualKey(key->key()), ModifierMask(key->modifiers()));
    }
  }
  return false;
}

ScrollBar* ViewControls::Bar(ViewBar bar) const {
  switch (bar) {
    case ViewBar::HScroll1: return view_.ViewBar(ViewBarId::HScroll1);
    case ViewBar::VScroll1: return view_.ViewBar(ViewBarId::VScroll1);
    case ViewBar::VScroll2: return view_.ViewBar(ViewBarId::VScroll2);
  }
  return nullptr;
}

void ViewControls::Form_KeyDown(int KeyCode, int Shift) {
  const ViewKey* key = FindViewKey(KeyCode);
  if (!key) return;
  ScrollBar* bar = Bar(key->bar);
  const int end = key->end == BarEnd::Min ? bar->Min() : bar->Max();
  const int step = KeyStep(*key, bar->Value(), end, (Shift & 1) != 0);
  if (step != 0) bar->SetValue(bar->Value() + step);
}

void ViewControls::Command4_Click() {
  // The transducer to the middle of the view (as far as the bar reaches), the material
  // surface to mid-height; each bar that moves redraws.
  ScrollBar* h = view_.ViewBar(ViewBarId::HScroll1);
  h->SetValue(CentreBarValue(session_.State.P.XtalPosX, h->Min(), h->Max()));
  view_.ViewBar(ViewBarId::VScroll1)->SetValue(0);
}

void ViewControls::HScroll1_Change(int) {
  if (session_.State.LoadingFlag != -1) session_.Redraw();
}

void ViewControls::VScroll1_Change() {
  if (session_.State.LoadingFlag != -1) session_.Redraw();
}

void ViewControls::VScroll2_Change() {
  if (session_.State.LoadingFlag == -1) return;
  session_.Redraw();
  // The trough step of the position bars follows the zoom.
  view_.ViewBar(ViewBarId::VScroll1)->SetLargeChange(ZoomLargeChange(view_.ViewBar(ViewBarId::VScroll2)->Value()));
  view_.ViewBar(ViewBarId::HScroll1)->SetLargeChange(view_.ViewBar(ViewBarId::VScroll1)->LargeChange());
}

}  // namespace kavrel
