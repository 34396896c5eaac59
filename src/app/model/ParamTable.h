#pragma once
// The seventeen pairs of parameter box and scroll bar: scale factor, initial range, steps
// and texts.
namespace kavrel {

struct ParamRow {
  int label;        // index of the caption in Label1
  int factor;       // bar value = box value x factor
  int min, max;     // initial bar range
  int largeChange;
  int smallChange;
  const char* text; // initial box text
  bool enabled;
  int value;        // initial bar value
};

inline constexpr ParamRow kParamRows[17] = {
    {0, 10, -3000, 3000, 50, 1, "10", true, 100},       // 0 transducer height / focal position, vertical
    {1, 10, -32000, 32000, 100, 1, "50", true, 500},    // 1 curvature radius / propagation time
    {2, 1, 250, 32000, 10, 1, "2325", true, 2325},       // 2 lens velocity
    {15, 1, 250, 32000, 10, 1, "1500", true, 1500},      // 3 couplant velocity
    {4, 1, 250, 32000, 10, 1, "5920", true, 5920},       // 4 material longitudinal velocity
    {5, 1, 3, 1023, 10, 2, "13", true, 13},            // 5 number of rays
    {6, 10, 1, 2000, 10, 1, "10", true, 100},           // 6 transducer diameter / view angle
    {7, 10, 1, 30000, 50, 1, "100", false, 1000},        // 7 cylinder entry radius
    {8, 1, 250, 32000, 10, 1, "3200", true, 3200},       // 8 material transverse velocity
    {9, 10, -900, 900, 10, 1, "0", true, 10},          // 9 probe tilt / centre angle
    {10, 10, 1, 30000, 100, 1, "50", false, 500},       // 10 second cylinder radius
    {11, 10, -10000, 10000, 5, 1, "0", false, 10},     // 11 eccentricity
    {3, 10, 1, 2000, 10, 1, "4", true, 40},            // 12 lens thickness
    {12, 10, 1, 10000, 5, 1, "10", true, 100},          // 13 plate thickness / delay position
    {13, 1, 0, 15, 2, 1, "2", true, 2},               // 14 number of reflections
    {0, 10, -5000, 5000, 10, 1, "0", true, 0},        // 15 transducer horizontal position / focal position, horizontal
    {14, 10, -900, 900, 10, 1, "10", true, 100},        // 16 lens-face tilt / tool diameter or start angle
};

inline bool IsWholeNumberParam(int i) { return i == 2 || i == 3 || i == 4 || i == 5 || i == 8 || i == 14; }
inline int ParamFactor(int i) { return IsWholeNumberParam(i) ? 1 : 10; }

}  // namespace kavrel
