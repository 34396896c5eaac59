#pragma once
// Measuring on the picture with the mouse: the picture's events in pixels become positions
// in the picture's millimetres for the measuring rules, whose texts go to the read-out labels
// and whose marks go onto the picture's canvas.
#include <QObject>

#include "core/views/Measure.h"

namespace kavrel {

class MainView;
class Session;

class PictureMeasure : public QObject {
  Q_OBJECT
 public:
  PictureMeasure(Session& session, MainView& view);

  // Button: the mask of the buttons (1 left, 2 right, 4 middle); X and Y in millimetres.
  void Picture1_MouseDown(int Button, float X, float Y);
  void Picture1_MouseMove(int Button, float X, float Y);
  void Picture1_MouseUp(int Button, float X, float Y);

  // The millimetres under a pixel position of the picture.
  void ToScale(double px, double py, float& x, float& y);

 private:
  void Show(const MeasureTexts& t);
  double Velocity() const;

  Session& session_;
  MainView& view_;
};

}  // namespace kavrel
