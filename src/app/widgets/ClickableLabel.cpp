#include "app/widgets/ClickableLabel.h"

#include <QEvent>
#include <QMouseEvent>

namespace kavrel {

namespace {
class LabelClickFilter : public QObject {
 public:
  LabelClickFilter(QLabel* label, std::function<void()> handler)
      : QObject(label), label_(label), handler_(std::move(handler)) {}

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != label_) return false;
    switch (e->type()) {
      case QEvent::MouseButtonPress:
        pressed_ = static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton;
        break;
      case QEvent::MouseButtonDblClick:
        break;
      case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        bool click = pressed_ && m->button() == Qt::LeftButton && label_->isEnabled() &&
                     label_->rect().contains(m->position().toPoint());
        pressed_ = false;
        if (click) handler_();
        break;
      }
      default:
        return false;  // moves go on to the widget below, the picture say
    }
    // The label keeps its presses and releases: a label over the picture would otherwise hand
    // them on to it, which measures or sets an origin there.
    e->accept();
    return true;
  }

 private:
  QLabel* label_;
  std::function<void()> handler_;
  bool pressed_ = false;
};
}  // namespace

void OnLabelClick(QLabel* label, std::function<void()> handler) {
  label->installEventFilter(new LabelClickFilter(label, std::move(handler)));
}

}  // namespace kavrel
