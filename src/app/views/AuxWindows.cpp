/*
 * Builds two top-level windows and gives them object names for lookup; Qt's parent ownership
 * deletes the button along with its window.
 */
#include "views/AuxWindows.h"

#include <QVBoxLayout>

namespace kavrel {

Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Form2");
  auto* layout = new QVBoxLayout(this);
  Command1 = new QPushButton(QString::fromUtf8("クリップボードへ"), this);
  Command1->setObjectName("Command1");
  layout->addWidget(Command1);
}

Form5::Form5(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName("Form5"); }

}  // namespace kavrel
