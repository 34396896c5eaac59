#pragma once
// The read-out labels over the picture as the tracers see them: the redraw driver fills
// this from the labels, the tracers change what they write (appending where a read-out
// appends to the caption it finds), and the driver shows the result.
#include <string>

#include "core/trace/Canvas.h"

namespace kavrel {

struct Readouts {
  std::string Label6, Label7, Label8, Label9, Label11, Label12;
  Color Label6Fore = 0, Label7Fore = 0, Label8Fore = 0;
  // Set by the forward tracer when it stops on a cylinder radius of 0: the boxes Text1(7)
  // and Text1(10) are then to be coloured pure red. The tracer never clears it.
  bool MarkRadiusBoxes = false;
};

}  // namespace kavrel

namespace kavrel {

// Switch states as the controls stand at the moment of a drawing (the read-outs follow the
// controls even while a memory is drawn), and whether settings are being loaded.
struct LiveSwitches {
  int ReverseMode = 0;   // Check10
  int Longitudinal = 1;  // Check8: longitudinal waves shown
  int Transverse = 0;    // Check2: transverse waves shown
  bool Loading = false;
};

}  // namespace kavrel
