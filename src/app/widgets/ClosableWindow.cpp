#include "app/widgets/ClosableWindow.h"

#include <QCloseEvent>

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

void ClosableWindow::closeEvent(QCloseEvent* e) {
  discarded_ = true;  // the window deletes itself on close
  e->accept();
}

}  // namespace kavrel
