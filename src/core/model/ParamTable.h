#pragma once
// The seventeen parameter boxes of the main window, each with its scroll bar and caption:
// the caption's index in Label1, the bar's scale, its initial range and steps, the box's
// initial text, the parameter the box feeds with the way its text is read, and the rules by
// which box and bar keep in step. Every user of the boxes (the controls, GetData, the
// memories, the settings records, the box rules) walks this table.
#include <array>

#include "core/model/ParameterSet.h"

namespace kavrel {

// How the tracers take a box's number: as it stands, as its magnitude, or as degrees turned
// into radians (the lens-face tilt with its sign reversed).
enum class BoxReading { Plain, Magnitude, Degrees, NegatedDegrees };

// How a bar's range follows its box: not at all, or widening to a value typed beyond it
// upwards only or both ways. A bar that grows also re-centres its range on every value it
// takes (the position and radius bars).
enum class RangeGrowth { None, Upwards, Both };

struct ParamRow {
  int label;         // index of the caption in Label1
  int factor;        // bar value = box value x factor
  int min, max;      // initial bar range
  int largeChange;
  int smallChange;
  const char* text;  // initial box text
  bool enabled;
  int value;         // initial bar value
  double BoxValues::*field;
  BoxReading reading;
  RangeGrowth growth;
  double lowest;     // a value at or below 0 is raised to this; 0 where the box takes any value
  bool oddCount;     // the bar holds odd values only
  bool floorZero;    // a re-centred range starts at 0 rather than at its negative end
};

inline constexpr int kParamCount = 17;

inline constexpr std::array<ParamRow, kParamCount> kParamRows = {{
    {0, 10, -3000, 3000, 50, 1, "10", true, 100, &BoxValues::XtalPosY, BoxReading::Plain, RangeGrowth::Both, 0, false, false},  // 0 transducer height / focal position, vertical
    {1, 10, -32000, 32000, 100, 1, "50", true, 500, &BoxValues::XtalRadius, BoxReading::Plain, RangeGrowth::Both, 0, false, false},  // 1 curvature radius / propagation time
    {2, 1, 250, 32000, 10, 1, "2325", true, 2325, &BoxValues::VelocityDelay, BoxReading::Plain, RangeGrowth::None, 0, false, false},  // 2 lens velocity
    {15, 1, 250, 32000, 10, 1, "1500", true, 1500, &BoxValues::VelocityCouplant, BoxReading::Plain, RangeGrowth::None, 0, false, false},  // 3 couplant velocity
    {4, 1, 250, 32000, 10, 1, "5920", true, 5920, &BoxValues::VelocityMaterial, BoxReading::Plain, RangeGrowth::None, 0, false, false},  // 4 material longitudinal velocity
    {5, 1, 3, 1023, 10, 2, "13", true, 13, &BoxValues::RayCount, BoxReading::Plain, RangeGrowth::None, 0, true, false},  // 5 number of rays
    {6, 10, 1, 2000, 10, 1, "10", true, 100, &BoxValues::XtalDiameter, BoxReading::Magnitude, RangeGrowth::None, 0, false, false},  // 6 transducer diameter / view angle
    {7, 10, 1, 30000, 50, 1, "100", false, 1000, &BoxValues::PipeRadius, BoxReading::Plain, RangeGrowth::Upwards, 0.01, false, true},  // 7 cylinder entry radius
    {8, 1, 250, 32000, 10, 1, "3200", true, 3200, &BoxValues::VelocityTrans, BoxReading::Plain, RangeGrowth::None, 0, false, false},  // 8 material transverse velocity
    {9, 10, -900, 900, 10, 1, "0", true, 10, &BoxValues::Slope, BoxReading::Degrees, RangeGrowth::None, 0, false, false},  // 9 probe tilt / centre angle
    {10, 10, 1, 30000, 100, 1, "50", false, 500, &BoxValues::PipeInnerRadius, BoxReading::Plain, RangeGrowth::Upwards, 0, false, true},  // 10 second cylinder radius
    {11, 10, -10000, 10000, 5, 1, "0", false, 10, &BoxValues::Excentric, BoxReading::Plain, RangeGrowth::None, 0, false, false},  // 11 eccentricity
    {3, 10, 1, 2000, 10, 1, "4", true, 40, &BoxValues::DelayThickness, BoxReading::Plain, RangeGrowth::None, 0, false, false},  // 12 lens thickness
    {12, 10, 1, 10000, 5, 1, "10", true, 100, &BoxValues::RefPosition, BoxReading::Plain, RangeGrowth::None, 0, false, false},  // 13 plate thickness / delay position
    {13, 1, 0, 15, 2, 1, "2", true, 2, &BoxValues::RefNo, BoxReading::Plain, RangeGrowth::None, 0, false, false},  // 14 number of reflections
    {0, 10, -5000, 5000, 10, 1, "0", true, 0, &BoxValues::XtalPosX, BoxReading::Plain, RangeGrowth::Both, 0, false, false},  // 15 transducer horizontal position / focal position, horizontal
    {14, 10, -900, 900, 10, 1, "10", true, 100, &BoxValues::SlopeOfDelay, BoxReading::NegatedDegrees, RangeGrowth::None, 0, false, false},  // 16 lens-face tilt / tool diameter or start angle
}};

// Boxes whose bars hold the box's value itself (velocities and counts); the others hold ten
// times the value.
inline constexpr bool IsWholeNumberParam(int i) { return kParamRows[i].factor == 1; }
inline constexpr int ParamFactor(int i) { return kParamRows[i].factor; }

// The value the tracers take from a box whose text reads as `number`.
double ReadBox(const ParamRow& row, double number);
// The number a box shows for the value the tracers take: the inverse of ReadBox (angles go
// back to degrees; a magnitude comes back as it stands).
double BoxNumber(const ParamRow& row, double value);
// Fills every parameter of the table from the numbers of the seventeen boxes.
void ReadBoxes(const std::array<double, kParamCount>& numbers, BoxValues& values);

}  // namespace kavrel
