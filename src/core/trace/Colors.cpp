/*
 * Fills colour sets: one function dims nine entries of a ColorSet into the colours for the
 * tracers, and two others write the default values into a ColorSet. The defaults are undimmed, so
 * brightness enters only when the tracer colours are made, and these must be made again after the
 * set changes.
 */
#include "core/trace/Colors.h"

#include "core/trace/Angles.h"

namespace kavrel {

TracerColors MakeTracerColors(const ColorSet& s, double b) {
  TracerColors c;
  // Dimming works per channel: a pipe colour of 200, 200, 200 at 0.85 becomes 170, 170, 170.
  c.ColorCircle = lBrightness(s.ColorPipe, b);
  c.ColorML = lBrightness(s.ColorLongC, b);
  c.ColorMT = lBrightness(s.ColorTranC, b);
  c.ColorXtal = lBrightness(s.ColorXtalX, b);
  c.ColorDelay = lBrightness(s.ColorDelayX, b);
  c.ColorCoupling = lBrightness(s.ColorCouplingX, b);
  c.ColorMaterial = lBrightness(s.ColorMatLong, b);
  c.ColorMaterialT = lBrightness(s.ColorMatTrans, b);
  c.ColorThickness = lBrightness(s.ColorThicknessX, b);
  return c;
}

void ApplyDefaultColors(ColorSet& s, bool dark) {
  // Only the background depends on dark; the other colours are the same in both sets.
  s.ColorB = dark ? RGB(0, 0, 40) : RGB(240, 240, 240);
  s.ColorMatLong = RGB(0, 50, 255);
  s.ColorMatTrans = RGB(255, 50, 0);
  s.ColorDelayX = RGB(200, 100, 200);
  s.ColorThicknessX = RGB(90, 70, 70);
  s.ColorCouplingX = RGB(100, 100, 255);
  s.ColorLongC = RGB(100, 0, 255);
  s.ColorTranC = RGB(255, 255, 0);
  s.ColorToolPos = RGB(155, 155, 155);
  s.ColorComment = RGB(155, 155, 0);
  // Copies the value set above, so the source must be assigned first; the same holds for the
  // copies below.
  s.ColorComment1 = s.ColorToolPos;
  s.ColorComment2 = RGB(50, 50, 255);
  s.ColorComment3 = RGB(255, 50, 50);
  s.ColorComment4 = s.ColorTranC;
  s.ColorComment5 = s.ColorLongC;
  s.ColorComment6 = s.ColorMatLong;
  s.ColorCom12 = s.ColorTranC;
  s.ColorRevRay = RGB(255, 200, 200);
  s.ColorPipe = RGB(200, 200, 200);
  s.ColorXtalX = RGB(200, 100, 100);
}

void ApplyDefaultScaleColors(ColorSet& s) {
  s.ColorAxis = RGB(170, 170, 170);
  s.ColorScaleS = RGB(150, 150, 110);
  s.ColorScaleL = RGB(80, 150, 150);
  s.ColorScaleDot = RGB(150, 150, 150);
}

}  // namespace kavrel
