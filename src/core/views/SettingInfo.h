#pragma once
// The stored-data text: memory A, memory B and the current setting as plain text, one key
// line a value, so that the three can be compared and copied elsewhere.
#include <string>

#include "core/model/ParameterSet.h"
#include "core/model/MemoryRecord.h"

namespace kavrel {

// The three blocks, lines ended by CR LF: "A", memory A's block, a separator, "B:", memory B's
// block, a separator, "Org:" and the block of the working set as the last redraw read it.
std::string SettingInfoText(const MemoryRecord& a, const MemoryRecord& b, const ParameterSet& org);

}  // namespace kavrel
