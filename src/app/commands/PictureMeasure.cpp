#include "app/commands/PictureMeasure.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/mainwindow/Form1.h"
#include "app/widgets/PictureBox.h"
#include "app/widgets/UiText.h"

namespace kavrel {

namespace {
int Mask(Qt::MouseButtons buttons) {
  return static_cast<int>(buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}
}  // namespace

PictureMeasure::PictureMeasure(Form1& f) : f_(f) {
  PictureBox* p = f.Picture1;
  p->setCursor(Qt::CrossCursor);
  auto at = [this](QPointF pos, auto&& handler) {
    float x = 0, y = 0;
    ToScale(pos.x(), pos.y(), x, y);
    handler(x, y);
  };
  connect(p, &PictureBox::MouseDown, this, [this, at](Qt::MouseButton b, QPointF pos) {
    at(pos, [&](float x, float y) { Picture1_MouseDown(Mask(b), x, y); });
  });
  connect(p, &PictureBox::MouseMove, this, [this, at](Qt::MouseButtons b, QPointF pos) {
    at(pos, [&](float x, float y) { Picture1_MouseMove(Mask(b), x, y); });
  });
  connect(p, &PictureBox::MouseUp, this, [this, at](Qt::MouseButton b, QPointF pos) {
    at(pos, [&](float x, float y) { Picture1_MouseUp(Mask(b), x, y); });
  });
}

void PictureMeasure::ToScale(double px, double py, float& x, float& y) {
  double mx = 0, my = 0;
  // Mouse positions are in logical pixels, the picture in device pixels.
  const double ratio = f_.Canvas().PixelRatio();
  f_.Canvas().FromPixel(px * ratio, py * ratio, mx, my);
  x = static_cast<float>(mx);
  y = static_cast<float>(my);
}

double PictureMeasure::Velocity() const {
  return TimeBaseVelocity(f_.List4->currentRow(), Value(f_.Check2) == 1, LN(f_.Text1[2]), LN(f_.Text1[3]),
                          LN(f_.Text1[4]), LN(f_.Text1[8]));
}

void PictureMeasure::Picture1_MouseDown(int Button, float X, float Y) {
  // In reverse-ray mode any click brings the ray-mode window back, first.
  f_.ShowForm4InRevRay();
  Show(f_.State.Measure.MouseDown(Button, X, Y, f_.DrawTarget(), f_.State.Colors.ColorComment2));
}

void PictureMeasure::Picture1_MouseMove(int Button, float X, float Y) {
  Show(f_.State.Measure.MouseMove(Button, X, Y, Velocity(), f_.DrawTarget(), f_.State.Colors.ColorComment3));
}

void PictureMeasure::Picture1_MouseUp(int Button, float, float) {
  Show(f_.State.Measure.MouseUp(Button, Std(f_.Label9->text())));
}

void PictureMeasure::Show(const MeasureTexts& t) {
  auto put = [](QLabel* l, const std::optional<std::string>& s) {
    if (s && l->text() != Q(*s)) l->setText(Q(*s));
  };
  put(f_.Label4, t.Label4);
  put(f_.Label5, t.Label5);
  put(f_.Label9, t.Label9);
  // Marks drawn on the picture's canvas show at its next paint.
  if (t.Drew) f_.Picture1->update();
}

}  // namespace kavrel
