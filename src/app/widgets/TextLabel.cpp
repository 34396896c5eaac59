#include "app/widgets/TextLabel.h"

#include <QEvent>

namespace kavrel {
namespace {

// A label's new text asks the widget it stands on to lay it out again (the picture has no
// layout of its own): the label then takes the height of its text.
class HeightToText : public QObject {
 public:
  explicit HeightToText(QLabel* label) : QObject(label), label_(label) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::LayoutRequest) FitHeightToText(label_);
    return false;
  }

 private:
  QLabel* label_;
};

}  // namespace

void FitHeightToText(QLabel* label) {
  const int h = label->heightForWidth(label->width());
  if (h > 0 && h != label->height()) label->resize(label->width(), h);
}

void WrapToWidth(QLabel* label) {
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (QWidget* under = label->parentWidget()) under->installEventFilter(new HeightToText(label));
}

}  // namespace kavrel
