#pragma once
// The fixed reset of the main window: what the "Default" command, a foreign settings file and
// a first start without a defaults file give.
#include <array>

#include "core/files/SettingsSnapshot.h"

namespace kavrel {

struct DefaultBox {
  int box;
  const char* text;  // its bar takes the value times the box's scale
};

// In the order they are set; the lists take their rows between them.
inline constexpr std::array<DefaultBox, 16> kDefaultBoxes = {{
    {0, "10"}, {1, "25"}, {2, "2325"}, {3, "1500"}, {4, "5920"}, {8, "3200"}, {5, "9"}, {6, "10"},
    {7, "10"}, {9, "0"},  {10, "10"},  {11, "0"},   {12, "4"},   {13, "20"},  {14, "3"}, {15, "0"},
}};

// Applies the built-in values to a snapshot: the boxes above (box 16 keeps its text), the
// lens, couplant and test material rows, the wave and probe-type switches, the memory, mode,
// tilt-link, mode-conversion and echo switches off, each view bar in the middle of its range,
// the default colours with the memories' brightness, the tilt correction off, an extension
// rate of 2 and the tool inside. Whatever it does not name keeps its value.
void ApplyBuiltInDefaults(SettingsSnapshot& s);

}  // namespace kavrel
