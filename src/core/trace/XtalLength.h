#pragma once
// Length of the designed or traced transducer polyline and the end points of the tool path.
#include <string>

#include "core/model/ParameterSet.h"
#include "core/trace/PointArrays.h"
#include "core/trace/Readouts.h"

namespace kavrel {

// The caption of Label9 after a drawing of p (the switches as the controls stand).
std::string CalcXtalLength(const ParameterSet& p, const PointArrays& pts, const LiveSwitches& live);

}  // namespace kavrel
