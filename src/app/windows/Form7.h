#pragma once
// The oval-cutter picture window: the profile of the 18 mm oval cutter with the dimensions
// of its tip. The tool-diameter dialog shows it when the oval cutter is chosen.
#include <QLabel>
#include <QPointer>

#include "app/widgets/ClosableWindow.h"

namespace kavrel {

class Form7 : public ClosableWindow {
  Q_OBJECT
 public:
  // `main` is the window beside which the picture is placed; it owns the picture window.
  explicit Form7(QWidget* main);

  QLabel* Picture = nullptr;  // starts with the built-in picture

  // Places the window 1500 twips right of and below the main window's top-left corner.
  void Form_Load();
  // Replaces the picture with the image file; false, with the picture unchanged, when the
  // file cannot be read as an image.
  bool LoadPicture(const QString& path);

 private:
  QPointer<QWidget> main_;
};

}  // namespace kavrel
