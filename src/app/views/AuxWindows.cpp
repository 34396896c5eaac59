#include "views/AuxWindows.h"

namespace kavrel {

Form5::Form5(QWidget* parent) : QWidget(parent, Qt::Window) { setObjectName("Form5"); }

}  // namespace kavrel
