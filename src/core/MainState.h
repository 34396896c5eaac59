#pragma once
// The program's whole state beyond what its controls show: the session owns one of these and
// every subsystem works on it; what a settings file keeps of it is its SavedState. Nothing in
// the subsystem folders includes this header; it only gathers their types.
#include <cstdint>
#include <string>

#include "core/design/PicRevDraw.h"
#include "core/files/DialogFolder.h"
#include "core/model/ParameterSet.h"
#include "core/model/SavedState.h"
#include "core/trace/Colors.h"
#include "core/trace/PointArrays.h"
#include "core/views/Measure.h"
#include "core/model/MemoryRecord.h"

namespace kavrel {

struct MainState : SavedState {
  // -1 while the program sets controls itself: change handlers and redraws return at once.
  std::int16_t LoadingFlag = -1;
  std::string TitleBase;      // the base of every window title
  PointArrays Points;         // written by the tracers, read by the read-outs and the exports
  // Whether the last redraw traced the current setting into Points (not when it failed
  // validation or its tracer stopped before the fan: the arrays then hold whatever was traced
  // before, a memory's points or an earlier design's, say).
  bool PointsHoldCurrent = false;
  DesignState Design;
  // Box 0 holds the transducer height in forward mode and the focal position in reverse-ray
  // mode; each waits while the other mode is on (the focal position in the saved state).
  std::string SavedXtalPos;
  // 1 while the window shows the reverse-ray captions and enables.
  std::int16_t RevRayLayout = 0;
  // The path of the current settings file: shown in the title, offered by the save dialog.
  std::string SettingsFileName;
  // The file of each kind last chosen in a dialog, opened or dropped: the next dialog for that
  // kind opens in its folder.
  LastFiles LastFile;
  // Mouse measurement on the picture: the origin, the drag and their flags.
  Measurement Measure;
};

}  // namespace kavrel
