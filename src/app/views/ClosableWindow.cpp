/*
 * Provides a window that deletes itself when closed, so pointers to it must not be used
 * afterwards. Show also brings an already open window to the front.
 */
#include "views/ClosableWindow.h"

#include <QCloseEvent>

namespace kavrel {

ClosableWindow::ClosableWindow(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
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
