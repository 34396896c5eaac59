/*
 * Builds a separate top-level window with four line edits in one column, each starting at 0;
 * closing it deletes it.
 */
#include "design/Form4.h"

#include <QFormLayout>

namespace kavrel {

Form4::Form4(Form1* main, QWidget* parent) : QWidget(parent, Qt::Window), main_(main) {
  setObjectName("Form4");
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QFormLayout(this);
  for (int i = 0; i < 4; ++i) {
    Text1[i] = new QLineEdit("0", this);
    Text1[i]->setObjectName(QString("Text1(%1)").arg(i));
    layout->addRow(Text1[i]);
  }
}

}  // namespace kavrel
