#pragma once
// A frame whose title can take a colour of its own. The colour goes only to the painting of
// the title: the frame's palette, font and style stay as they are, so the controls inside the
// frame keep their colours and fonts.
#include <QColor>
#include <QGroupBox>

class QStyleOptionGroupBox;

namespace kavrel {

class FrameBox : public QGroupBox {
  Q_OBJECT
 public:
  using QGroupBox::QGroupBox;
  void SetTitleColor(const QColor& c);
  // Invalid until a colour is set: the title then follows the palette.
  QColor TitleColor() const { return titleColor_; }

 protected:
  void initStyleOption(QStyleOptionGroupBox* option) const override;

 private:
  QColor titleColor_;
};

}  // namespace kavrel
