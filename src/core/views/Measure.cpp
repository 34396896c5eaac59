/*
 * Turns mouse events into read-out texts and exclusive-or marks on the picture. A right press
 * fixes an origin that later moves measure from, while a left press, its moves and its release
 * form one drag. The flags hold -1 for set and 0 for clear, and they record which marks are on the
 * picture, so that a mark is erased only if it was drawn. PictureCleared has to follow each
 * clearing of the picture to keep them true.
 */
#include "core/views/Measure.h"

#include <cmath>

#include "core/model/Numbers.h"
#include "core/model/Presets.h"

namespace kavrel {

namespace {

constexpr double kDegrees = 180 / kPi;

// The angle from the vertical of a line with these offsets, in degrees; 0 for a level line
// (dy = 0), where the arc tangent has no value.
double AngleFromVertical(double dx, double dy) { return dy != 0 ? std::fabs(std::atan(dx / dy) * kDegrees) : 0; }

// Draws the origin cross with the exclusive-or pen: the vertical arm, then the horizontal.
void Cross(Canvas& c, double x, double y, float h, Color color) {
  c.Line(x, y - h, x, y + h, color);
  c.Line(x - h, y, x + h, y, color);
}

}  // namespace

double TimeBaseVelocity(int list4Row, bool transverseShown, double lens, double couplant, double longitudinal,
                        double transverse) {
  double v = 0;
  switch (TimeBaseOf(list4Row)) {
    case TimeBase::Lens: v = lens; break;
    case TimeBase::Couplant: v = couplant; break;
    case TimeBase::Material: v = transverseShown ? transverse : longitudinal; break;
  }
  // Zero, negative and NaN velocities all fall back, so a caller can divide by the result.
  return v > 0 ? v : kFallbackVelocity;
}

MeasureTexts Measurement::MouseDown(int buttons, float x, float y, Canvas& canvas, Color crossColor) {
  MeasureTexts out;
  // Each arm reaches an eighth of the picture's width to either side.
  const float h = static_cast<float>(canvas.ScaleWidth() / 8);
  // The buttons are tested as bits, so a mask of 3 sets the origin and arms a drag in one call.
  if (buttons & kRightButton) {
    out.Label5 = " X0=" + FormatNumber(x, "000.000") + "  Y=0" + FormatNumber(y, "000.000");
    canvas.SetDrawMode(DrawMode::Xor);
    // The old cross has to be erased before OriginX and OriginY change. Erasing works only if the
    // colour and arm length match those it was drawn with.
    if (OriginShown == -1) Cross(canvas, OriginX, OriginY, h, crossColor);
    OriginX = x;
    OriginY = y;
    Cross(canvas, OriginX, OriginY, h, crossColor);
    canvas.SetDrawMode(DrawMode::Copy);
    OriginShown = -1;
    out.Drew = true;
  }
  if (buttons & kLeftButton) {
    DragX1 = x;
    DragY1 = y;
    // A release without a move measures from the press point to itself.
    DragX2 = x;
    DragY2 = y;
    DragActive = -1;
    DragFirstMove = -1;
  }
  return out;
}

MeasureTexts Measurement::MouseMove(int buttons, float x, float y, double velocity, Canvas& canvas, Color lineColor) {
  MeasureTexts out;
  // A held button alone isn't enough: once PictureCleared has ended the drag, further moves give
  // the pointer read-out until the next press.
  if ((buttons & kLeftButton) && DragActive == -1) {
    canvas.SetDrawMode(DrawMode::Xor);
    if (DragFirstMove == -1)
      DragFirstMove = 0;
    else
      canvas.Line(DragX1, DragY1, DragX2, DragY2, lineColor);
    // The band just drawn is remembered in DragX2 and DragY2, which the next move uses to erase
    // it. They may change only after the old line has been removed.
    canvas.Line(DragX1, DragY1, x, y, lineColor);
    DragX2 = x;
    DragY2 = y;
    canvas.SetDrawMode(DrawMode::Copy);
    out.Drew = true;
    return out;
  }
  const double X = x, Y = y;
  const std::string v = FormatNumber(velocity, "00000");
  if (OriginShown == -1) {
    const double dX = std::fabs(X - OriginX), dY = std::fabs(Y - OriginY);
    const double dR = std::sqrt((OriginX - X) * (OriginX - X) + (OriginY - Y) * (OriginY - Y));
    // Distance in mm over m/s, times 1000, gives microseconds: 59.2 mm at 5920 m/s is 10 us. The
    // velocity must not be 0.
    const double dt = dR / velocity * 1000;
    out.Label5 = " X0=" + FormatNumber(OriginX, "000.000") + " Y=0" + FormatNumber(OriginY, "000.000") + "dX=" +
                 FormatNumber(dX, "000.00") + "dY=" + FormatNumber(dY, "000.00") + "dR=" + FormatNumber(dR, "000.00") +
                 "|\xCE\xB8|=" + FormatNumber(AngleFromVertical(dX, dY), "000.00") + "dt(uS)=" +
                 FormatNumber(dt, "000.0") + "@" + v + "m/S";
  }
  const double R = std::sqrt(X * X + Y * Y);
  const double dt = R / velocity * 1000;
  out.Label4 = "X=(" + FormatNumber(X, "000.00") + " Y=" + FormatNumber(Y, "000.00") + " R=" +
               FormatNumber(R, "000.00") + " A=" + FormatNumber(AngleFromVertical(X, Y), "000.00") + " dt(uS)=" +
               FormatNumber(dt, "000.00") + "@" + v + "m/S";
  return out;
}

MeasureTexts Measurement::MouseUp(int button, const std::string& label9) {
  MeasureTexts out;
  if (!(button & kLeftButton)) return out;
  DragActive = 0;
  DragFirstMove = 0;
  const float dx = DragX1 - DragX2, dy = DragY1 - DragY2;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Angle from the vertical: offsets of 3 and 4 give length 5 and 90 - 53.13 = 36.87 degrees. A
  // level drag gives 90; dx = 0 is handled apart to avoid the division and gives 0.
  const float angle = dx == 0 ? 0.0f : static_cast<float>(90 - std::atan(std::fabs(dy / dx)) * kDegrees);
  const std::string measured = FormatNumber(length, "#000.00") + " \xCE\xB8=" + FormatNumber(std::fabs(angle), "#000.00");
  std::string text;
  // The first measurement replaces whatever the label held, and later ones are appended to it.
  if (FirstMeasure == -1) {
    FirstMeasure = 0;
    text = measured;
  } else {
    text = label9 + "  R=" + measured;
  }
  // Keeping the right-hand end drops the oldest measurements first.
  out.Label9 = Utf8Right(text, kMeasureHistoryLength);
  return out;
}

// Without clearing OriginShown, the next right press would try to erase a missing cross and so
// draw one. FirstMeasure is left alone, so the drag history carries on after a redraw.
void Measurement::PictureCleared() {
  DragActive = 0;
  DragFirstMove = 0;
  OriginShown = 0;
}

}  // namespace kavrel
