#pragma once
// A switch's value as the settings and the handlers read and write it: 0 off, 1 on, 2 greyed.
#include <QCheckBox>

namespace kavrel {

inline int Value(const QCheckBox* c) {
  switch (c->checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

// A write of another value raises the switch's click handler at once.
inline void SetValue(QCheckBox* c, int v) {
  if (v == 2) c->setTristate(true);
  c->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

}  // namespace kavrel
