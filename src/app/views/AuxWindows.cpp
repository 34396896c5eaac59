#include "views/AuxWindows.h"

#include <QFormLayout>

namespace kavrel {

Form5::Form5(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName("Form5"); }

Form6::Form6(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Form6");
  auto* layout = new QFormLayout(this);
  const char* initial[3] = {"1.2", "1.0", "7"};
  for (int i = 0; i < 3; ++i) {
    Text1[i] = new QLineEdit(QString::fromLatin1(initial[i]), this);
    Text1[i]->setObjectName(QString("Text1(%1)").arg(i));
    layout->addRow(Text1[i]);
  }
  Command1 = new QPushButton(this);
  Command1->setObjectName("Command1");
  layout->addRow(Command1);
}

}  // namespace kavrel
