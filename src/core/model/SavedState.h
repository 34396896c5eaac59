#pragma once
// The part of the program's state that a settings file keeps: the working parameter set, the
// memories, the colours, the comment and the setting copies of the tool, extension and
// wavefront settings. The program's state and a settings snapshot each hold one, so that
// taking a snapshot and applying one copy it whole.
#include <string>

#include "core/model/ColorSet.h"
#include "core/model/MemoryRecord.h"
#include "core/model/ParameterSet.h"

namespace kavrel {

struct SavedState {
  ParameterSet P;  // the working parameter set
  MemoryRecord MemoryA, MemoryB;
  ColorSet Colors;
  // The prefix of the pitch read-out: the comment of the last settings file read.
  std::string CommentText;
  // The comment the user set, or the one the last settings file read brought: what a
  // settings file keeps. The comment line may show a read-out in its place.
  std::string Comment;
  // Setting copies of the tool and extension settings; GetData hands them to the tracers.
  std::string ToolPosSet = "I";
  double ToolDiaSet = 0;
  double ExtRateSet = 2.0;
  // The wavefront kind as set in the ray-mode window; empty until that window first loads.
  std::string LayModeSet;
  // The focal position box 0 holds in reverse-ray mode, waiting here while forward mode is on.
  std::string SavedFocalPos;
};

}  // namespace kavrel
