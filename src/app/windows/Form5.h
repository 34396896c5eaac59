#pragma once
// The file-naming help window: how NC point and shape files are named. The help menu shows
// it, and so does the NC point export while it saves.
#include <QLabel>

#include "app/widgets/ClosableWindow.h"

namespace kavrel {

class Form5 : public ClosableWindow {
  Q_OBJECT
 public:
  explicit Form5(QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;

  // Fills the label with the naming help; the main window runs it when it makes the window.
  void Form_Load();
  // Closes the window; its next use makes a new one.
  void Unload() { close(); }
};

}  // namespace kavrel
