/*
 * Turns mouse events on the picture into calls to session_.State.Measure. The constructor's
 * connections convert each position with ToScale and pass it to the matching Picture1_ handler,
 * which calls Measure and gives the resulting texts to Show. This class keeps no state of its own
 * between press, move and release.
 */
#include "app/commands/PictureMeasure.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "app/session/MainView.h"
#include "app/session/Session.h"
#include "app/widgets/SwitchValue.h"
#include "app/widgets/PictureBox.h"
#include "app/widgets/UiText.h"

namespace kavrel {

namespace {
// Qt's values for these buttons are already 1, 2 and 4, so left with middle gives 5. Other buttons
// are masked out: a side button alone gives 0.
int Mask(Qt::MouseButtons buttons) {
  return static_cast<int>(buttons & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}
}  // namespace

PictureMeasure::PictureMeasure(Session& session, MainView& view)
    : QObject(&view.Window()), session_(session), view_(view) {
  PictureBox* p = &view.Picture();
  p->setCursor(Qt::CrossCursor);
  auto at = [this](QPointF pos, auto&& handler) {
    float x = 0, y = 0;
    ToScale(pos.x(), pos.y(), x, y);
    handler(x, y);
  };
  connect(p, &PictureBox::MouseDown, this, [this, at](Qt::MouseButton b, QPointF pos) {
    at(pos, [&](float x, float y) { Picture1_MouseDown(Mask(b), x, y); });
  });
  // A move passes a set of buttons, so its mask can be 0 or a sum such as 3; a press or release
  // passes a single button.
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
  const double ratio = view_.Picture().Canvas().PixelRatio();
  // At a ratio of 1.5, a mouse position of 100 is pixel 150 on the canvas.
  view_.Picture().Canvas().FromPixel(px * ratio, py * ratio, mx, my);
  x = static_cast<float>(mx);
  y = static_cast<float>(my);
}

// Read from the controls on each move, so a changed box or list row counts from the next one. The
// row is -1 when the list has no current row.
double PictureMeasure::Velocity() const {
  return TimeBaseVelocity(view_.List(ListId::List4)->currentRow(), Value(view_.Switch(SwitchId::Transverse)) == 1,
                          LN(view_.Box(2)), LN(view_.Box(3)), LN(view_.Box(4)), LN(view_.Box(8)));
}

void PictureMeasure::Picture1_MouseDown(int Button, float X, float Y) {
  // In reverse-ray mode any click brings the ray-mode window back, first.
  view_.ShowForm4InRevRay();
  Show(session_.State.Measure.MouseDown(Button, X, Y, view_.DrawTarget(), session_.State.Colors.ColorComment2));
}

void PictureMeasure::Picture1_MouseMove(int Button, float X, float Y) {
  Show(session_.State.Measure.MouseMove(Button, X, Y, Velocity(), view_.DrawTarget(),
                                        session_.State.Colors.ColorComment3));
}

// The release position is not used; the text now in the third row goes to Measure instead.
void PictureMeasure::Picture1_MouseUp(int Button, float, float) {
  Show(session_.State.Measure.MouseUp(Button, Std(view_.Readout(ReadoutId::ThirdRow)->text())));
}

// An absent text leaves its row as it is, while an empty one clears it.
void PictureMeasure::Show(const MeasureTexts& t) {
  auto put = [](QLabel* l, const std::optional<std::string>& s) {
    if (s && l->text() != Q(*s)) l->setText(Q(*s));
  };
  put(view_.Readout(ReadoutId::FirstRow), t.Label4);
  put(view_.Readout(ReadoutId::SecondRow), t.Label5);
  put(view_.Readout(ReadoutId::ThirdRow), t.Label9);
  // Marks drawn on the picture's canvas show at its next paint.
  if (t.Drew) view_.Picture().update();
}

}  // namespace kavrel
