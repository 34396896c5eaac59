#include "app/widgets/FrameBox.h"

#include <QStyleOptionGroupBox>

namespace kavrel {

void FrameBox::SetTitleColor(const QColor& c) {
  if (c == titleColor_) return;
  titleColor_ = c;
  update();
}

void FrameBox::initStyleOption(QStyleOptionGroupBox* option) const {
  QGroupBox::initStyleOption(option);
  if (!titleColor_.isValid()) return;
  // Styles take the title's colour from the option's text colour or its window text.
  option->textColor = titleColor_;
  option->palette.setColor(QPalette::WindowText, titleColor_);
}

}  // namespace kavrel
