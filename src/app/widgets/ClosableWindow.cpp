#include "app/widgets/ClosableWindow.h"

#include <QCloseEvent>

#include "app/widgets/ScreenFit.h"

namespace kavrel {

ClosableWindow::ClosableWindow(const QString& name, const QString& caption, QWidget* parent,
                               Qt::WindowFlags flags)
    : QWidget(parent, flags) {
  setObjectName(name);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(caption);
}

void ClosableWindow::Show() {
  show();
  raise();
  activateWindow();
}

void ClosableWindow::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Where it was placed, or where the platform put it, moved in (and shrunk) where that
  // reaches beyond the screen's available area; later shows leave it where the user has it.
  if (!shown_) FitWhereShown(this);
  shown_ = true;
}

void ClosableWindow::closeEvent(QCloseEvent* e) {
  discarded_ = true;  // the window deletes itself on close
  e->accept();
}

}  // namespace kavrel
