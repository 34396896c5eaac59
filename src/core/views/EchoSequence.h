#pragma once
// The multi-echo diagram of a curved transducer: the initial pulse, the echoes between the
// transducer and the part surface in the couplant and, behind each of them, the back-wall
// echoes of a plate, as vertical sticks over time (microseconds across, amplitude up).
#include <string>
#include <vector>

#include "core/trace/Canvas.h"
#include "core/trace/Colors.h"

namespace kavrel {

struct EchoInput {
  // From the working parameter set as the last redraw read it.
  std::string ProbeType;          // only "Curve" has a diagram
  double XtalPosY = 0;            // transducer height, mm
  double RefPosition = 0;         // plate thickness, mm
  double VelocityCouplant = 0;    // m/s
  double VelocityMaterial = 0;    // m/s (longitudinal)
  double ImpedanceCouplant = 0;   // couplant density x couplant velocity
  double ImpedanceLong = 0;       // material density x longitudinal velocity
  // From the main window at the moment of drawing.
  double Tilt = 0;                // probe tilt, degrees
  bool ShowLong = false;          // longitudinal back-wall echoes
  bool ShowTrans = false;         // transverse back-wall echoes
  // From the echo window.
  int Gain = 100;                 // dB
  double Variation = 0;           // mm; each echo gets a copy this far earlier and later
};

struct EchoStick {
  double time = 0;    // us
  double height = 0;  // amplitude; negative below the time axis
  Color color = 0;
  int width = 1;
  LineStyle style = LineStyle::Solid;
};

struct EchoDiagram {
  bool drawn = false;     // false: nothing to draw, the picture keeps what it shows
  bool axesOnly = false;  // the probe is tilted too far for the diagram
  double G = 0;           // gain factor
  double R = 0, T = 0;    // reflection at the part surface, transmission into the part
  double A = 0, B = 0;    // couplant and material travel times, us
  double F = 0;           // variation time, us
  std::vector<EchoStick> sticks;  // in drawing order; every value finite
};

inline constexpr int kEchoCount = 10;  // couplant echoes, and back-wall echoes behind each

// The diagram's sticks. Draws nothing for another probe type, an impedance sum or a
// velocity that is not positive; a stick whose time or height cannot be represented is
// left out.
EchoDiagram EchoSequence(const EchoInput& in, const ColorSet& colors);

// The picture's corners from the two time bars: the window starts at timeOffset / 10 us and
// is 2^(timeWidth / 20) us wide; amplitude 100 at the top, -5 at the bottom.
void SetEchoScale(Canvas& c, int timeWidth, int timeOffset);

// Clears the picture and draws the axes and the sticks; leaves the picture alone when the
// diagram has nothing to draw. Ends with width 1 and solid lines.
EchoDiagram AScope(Canvas& c, const EchoInput& in, const ColorSet& colors);

}  // namespace kavrel
