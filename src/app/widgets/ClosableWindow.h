#pragma once
// A window beside the main window: modeless (by default without minimise and maximise
// buttons), within the screen when it first shows, and gone once its close box is used, so
// that its next use makes and loads a new one.
#include <QWidget>

#include "app/widgets/WindowState.h"

namespace kavrel {

class ClosableWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr Qt::WindowFlags kSmallWindow =
      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  explicit ClosableWindow(const QString& name, const QString& caption, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = kSmallWindow);

  // Shows the window modeless; a visible window comes to the front.
  void Show();
  // True once the close box has discarded the window.
  bool Discarded() const { return discarded_; }
  Twips twips() const { return TwipsOf(this); }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool discarded_ = false;
  bool shown_ = false;
};

}  // namespace kavrel
