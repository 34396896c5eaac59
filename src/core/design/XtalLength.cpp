/*
 * Yields an empty string whatever parameters, points or switches are passed.
 */
#include "design/XtalLength.h"

namespace kavrel {

std::string CalcXtalLength(const ParameterSet&, const PointArrays&, const LiveSwitches&) { return {}; }

}  // namespace kavrel
