#include "views/AuxWindows.h"

#include <QFormLayout>
#include <QVBoxLayout>

namespace kavrel {

Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("Form2");
  auto* layout = new QVBoxLayout(this);
  Command1 = new QPushButton(QString::fromUtf8("クリップボードへ"), this);
  Command1->setObjectName("Command1");
  layout->addWidget(Command1);
}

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
