#pragma once
// Panning and zooming the picture from the keyboard and the view bars: which key moves which
// bar, by how much, the trough step of the position bars at each zoom, and the centring.
#include <optional>

namespace kavrel {

enum class ViewBar { HScroll1, VScroll1, VScroll2 };  // horizontal position, vertical position, zoom
enum class BarEnd { Min, Max };

// A key and the bar end it moves towards, one unit at a time (sign: the direction of the
// value). Codes are the platform's virtual-key codes.
struct ViewKey {
  int keyCode;
  ViewBar bar;
  int sign;
  BarEnd end;
};

inline constexpr int kKeyPageUp = 33, kKeyPageDown = 34, kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40;

inline constexpr ViewKey kViewKeys[] = {
    {kKeyLeft, ViewBar::HScroll1, -1, BarEnd::Max},   // the drawing moves left
    {kKeyRight, ViewBar::HScroll1, +1, BarEnd::Min},  // right
    {kKeyUp, ViewBar::VScroll1, -1, BarEnd::Max},     // up
    {kKeyDown, ViewBar::VScroll1, +1, BarEnd::Min},   // down
    {kKeyPageUp, ViewBar::VScroll2, -1, BarEnd::Min},  // zooms in
    {kKeyPageDown, ViewBar::VScroll2, +1, BarEnd::Max},  // zooms out
};

// The binding of a key, or nothing for a key that moves no bar.
const ViewKey* FindViewKey(int keyCode);

// The step a key makes on a bar at `value` towards the end at `end`: 1 while the bar is short
// of that end; with Shift 10, made only while more than 10 units remain (so Shift never
// reaches the end). 0 when nothing moves; the step carries the key's sign.
int KeyStep(const ViewKey& key, int value, int end, bool shift);

// The trough step of the two position bars at a zoom value: zoom / 20 + 1, halves to even
// (3 at zoom 40, 8 at 150, 21 at 400).
int ZoomLargeChange(int zoom);

// The horizontal position bar's value that puts x (mm) in the middle of the view, by the
// same rule the picture's scale follows, rounded half to even and held to the bar's range.
int CentreBarValue(double x, int barMin, int barMax);

}  // namespace kavrel
