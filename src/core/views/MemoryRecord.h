#pragma once
// A stored setting for comparison: the working parameters without the probe-type text and
// the impedances, with the tool and wavefront settings in use and the memory's brightness.
#include "model/ParameterSet.h"

namespace kavrel {

struct MemoryRecord {
  ParameterSet Params;          // ProbeType and the impedances are not used
  double MemBrightness = 0.85;  // 0..2
};

}  // namespace kavrel
