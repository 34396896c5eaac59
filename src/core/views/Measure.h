#pragma once
// Measuring on the picture with the mouse: the pointer's position, distance, angle and
// travel time from the drawing's origin and from an origin set by a right click (marked by a
// cross), and the length and angle of a left-button drag (drawn as a rubber band). Events
// come in with their positions in millimetres; the texts of the read-out labels come out,
// and the cross and the rubber band are drawn on the canvas with its exclusive-or pen, so
// drawing a mark a second time takes it off again.
#include <cstdint>
#include <optional>
#include <string>

#include "core/trace/Canvas.h"

namespace kavrel {

// The button mask of the picture's mouse events.
inline constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;

// The velocity a travel time is reckoned at when the chosen box holds none above 0.
inline constexpr double kFallbackVelocity = 5920;

// The time-base velocity: the lens velocity for list row 0, the couplant velocity for row 1,
// else the material's (transverse while transverse waves are shown, else longitudinal).
double TimeBaseVelocity(int list4Row, bool transverseShown, double lens, double couplant, double longitudinal,
                        double transverse);

// The read-out texts an event changes (a label without a text keeps its own), and whether
// it drew on the canvas.
struct MeasureTexts {
  std::optional<std::string> Label4, Label5, Label9;
  bool Drew = false;
};

struct Measurement {
  double OriginX = 0, OriginY = 0;
  std::int16_t OriginShown = 0;   // -1 while the cross is on the picture
  float DragX1 = 0, DragY1 = 0;   // where the left button went down
  float DragX2 = 0, DragY2 = 0;   // the pointer at the last move of the drag
  std::int16_t DragActive = 0;    // -1 from a left press to its release or the next redraw
  std::int16_t DragFirstMove = 0; // -1 until the first move of a drag (no line to erase yet)
  std::int16_t FirstMeasure = -1; // -1 until the first drag has been released

  // A right press sets the origin and moves the cross (in crossColor); a left press arms a drag.
  MeasureTexts MouseDown(int buttons, float x, float y, Canvas& canvas, Color crossColor);
  // During a drag moves the rubber band (in lineColor); otherwise gives the pointer read-out
  // and, while the cross is shown, the origin read-out, at the given velocity.
  MeasureTexts MouseMove(int buttons, float x, float y, double velocity, Canvas& canvas, Color lineColor);
  // A left release adds the drag's length and angle to the history in Label9.
  MeasureTexts MouseUp(int button, const std::string& label9);
  // A redraw has cleared the picture: the cross and a rubber band are gone.
  void PictureCleared();
};

// Label9 keeps the last this many characters of the drag history.
inline constexpr std::size_t kMeasureHistoryLength = 75;

}  // namespace kavrel
