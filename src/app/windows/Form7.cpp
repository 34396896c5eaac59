/*
 * Shows a picture in a label sized once to the window, places the window relative to the main one
 * on request, and can swap in an image from disk.
 */
#include "app/windows/Form7.h"

#include <QImageReader>
#include <QPixmap>

namespace kavrel {

Form7::Form7(QWidget* main) : ClosableWindow("Form7", "Oval", main), main_(main) {
  Picture = new QLabel(this);
  Picture->setObjectName("Picture");
  Picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture->setPixmap(QPixmap(":/pictures/Dazedoval.jpg"));
  const Twips t = twips();
  resize(t.ToPx(7230), t.ToPx(2850));
  Picture->resize(size());
}

void Form7::Form_Load() {
  // The guarded pointer turns null once the main window is destroyed.
  if (!main_) return;
  const Twips t = twips();
  move(main_->x() + t.ToPx(1500), main_->y() + t.ToPx(1500));
}

bool Form7::LoadPicture(const QString& path) {
  QImageReader reader(path);
  const QImage image = reader.read();
  if (image.isNull()) return false;
  // The label is not resized or scaled here, so a larger image is cut at the right and bottom.
  Picture->setPixmap(QPixmap::fromImage(image));
  return true;
}

}  // namespace kavrel
