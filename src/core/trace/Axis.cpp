/*
 * Turns the bar positions into a millimetre view, sets it on the canvas and draws the axes, dot
 * grid and ticks for it. Axis derives the view with ScaleFromBars, lets the canvas accept it,
 * picks pitches from the resulting width and passes each row of dots or ticks through Steps. The
 * canvas's scale is the state that carries over, and its previous value sizes the ticks.
 */
#include "core/trace/Axis.h"

#include <cmath>

#include "core/model/Numbers.h"

namespace kavrel {

AxisPitch AxisPitchFor(double w) {
  // Bounds must stay in descending order because the first one not above the width wins. A width
  // of 150 skips 200 and takes the row for 100: dots every 10, small ticks every 2, large ticks
  // every 10.
  static const struct { double bound; AxisPitch p; } rows[] = {
      {2000, {200, 50, 100}}, {1000, {100, 20, 100}}, {500, {50, 10, 100}}, {200, {20, 5, 10}},
      {100, {10, 2, 10}},     {50, {5, 1, 10}},       {20, {2, 0.5, 1}},    {10, {1, 0.2, 1}},
      {5, {0.5, 0.1, 1}},     {2, {0.2, 0.05, 0.1}},  {1, {0.1, 0.02, 0.1}}, {0.5, {0.05, 0.01, 0.1}},
  };
  for (const auto& r : rows)
    if (w >= r.bound) return r.p;
  return {0.02, 0.005, 0.1};
}

namespace {

// Loops from a start by a step up (step > 0) or down (step < 0) to an end, end included
// when a step lands on it; bounded so that a degenerate scale cannot stall a redraw.
template <typename F>
void Steps(double from, double to, double step, F&& f) {
  if (!(step != 0) || !std::isfinite(from) || !std::isfinite(to)) return;
  // The small addend keeps the last step when rounding leaves the quotient just under a whole
  // number, such as 9.9999999999 instead of 10.
  double n = std::floor((to - from) / step + 1e-9);
  // The step points away from the end, so nothing is drawn.
  if (n < 0) return;
  if (n > 100000) n = 100000;
  for (long k = 0; k <= static_cast<long>(n); ++k) f(from + step * static_cast<double>(k));
}

}  // namespace

ViewScale ScaleFromBars(int vScroll2, int vScroll1, int hScroll1, int pixelWidth, int pixelHeight) {
  // Every 100 on the zoom bar is a factor of ten: 200 gives 10 mm. On 800 x 400 pixels with both
  // position bars at 0, the width is then 20, left -10 and top 5.
  const double span = 0.1 * std::pow(10.0, vScroll2 / 100.0);
  // A picture without height (a minimised or collapsed window) keeps a square view.
  double ratio = pixelHeight > 0 ? static_cast<double>(pixelWidth) / pixelHeight : 1.0;
  if (!(ratio > 0)) ratio = 1.0;
  ViewScale v;
  v.height = -span;
  v.width = ratio * span;
  v.top = vScroll1 / 5.0 + span / 2;
  v.left = -v.width / 2 - hScroll1 / 5.0;
  return v;
}

std::string Axis(Canvas& c, const ColorSet& colors, const AxisInput& in) {
  // Tick lengths come from the scale in force before this call.
  double hOld = c.ScaleHeight(), wOld = c.ScaleWidth();
  // A tick reaches this far to both sides of its axis, so a large one spans 1/32 of the old view
  // height.
  double xLarge = std::fabs(hOld) / 64, xSmall = std::fabs(hOld) / 96;
  double yLarge = std::fabs(wOld) / 64, ySmall = std::fabs(wOld) / 96;

  const ViewScale v = ScaleFromBars(in.VScroll2, in.VScroll1, in.HScroll1, c.PixelWidth(), c.PixelHeight());
  c.SetScale(v.left, v.top, v.width, v.height);
  // Read back from the canvas rather than from v, because SetScale keeps the old scale when it is
  // given a zero or non-finite value.
  const double left = c.ScaleLeft(), top = c.ScaleTop(), width = c.ScaleWidth(), height = c.ScaleHeight();

  c.Line(0, top, 0, top + height, colors.ColorAxis);
  c.Line(left, 0, left + width, 0, colors.ColorAxis);

  AxisPitch p = AxisPitchFor(width);
  std::string head = Trim(Utf8Left(in.Label5, 24));
  std::string label = head + "  Scale=" + FormatNumber(p.small, "000.000") + " Dot pitch=" +
                      FormatNumber(p.dot, "000.000") + "mm";

  // Rounding the start down to a multiple of the pitch ties the dots to the origin, so they move
  // with the picture when the view shifts. The first column may fall just left of the view.
  Steps(std::floor(left / p.dot) * p.dot, left + width, p.dot, [&](double x) {
    Steps(std::floor(top / p.dot) * p.dot, top + height, -p.dot, [&](double y) { c.Point(x, y, colors.ColorScaleDot); });
  });
  Steps(std::floor(left / p.small) * p.small, left + width, p.small,
        [&](double x) { c.Line(x, xSmall, x, -xSmall, colors.ColorScaleS); });
  // Drawn after the small ticks, so the large colour lies on top where both fall on the same
  // place.
  Steps(std::floor(left / p.large) * p.large, left + width, p.large,
        [&](double x) { c.Line(x, xLarge, x, -xLarge, colors.ColorScaleL); });
  Steps(std::floor(top / p.small) * p.small, top + height, -p.small,
        [&](double y) { c.Line(-ySmall, y, ySmall, y, colors.ColorScaleS); });
  Steps(std::floor(top / p.large) * p.large, top + height, -p.large,
        [&](double y) { c.Line(-yLarge, y, yLarge, y, colors.ColorScaleL); });
  return label;
}

}  // namespace kavrel
